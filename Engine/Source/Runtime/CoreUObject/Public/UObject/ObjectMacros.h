// Reflection markup and the flag sets of the object system.
#pragma once

#include "CoreTypes.h"

class UObject;
class UClass;
class FObjectInitializer;
class FReferenceCollector;
struct FFrame;

/** Flags of objects (EObjectFlags). */
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_AllFlags = 0x0fffffff,
};
constexpr inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
constexpr inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
constexpr inline EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A) & RF_AllFlags); }
constexpr inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
constexpr inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

/** Flags the garbage collector and the object array keep apart from the object's own flags. */
enum class EInternalObjectFlags : uint32
{
	None = 0,
	Native = 1 << 25,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
};

/** Flags of classes (EClassFlags). */
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_ReplicationDataIsSetUp = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_LayoutChanging = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,

	/** Flags a class passes on to the classes derived from it. */
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable
		| CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig,
};
constexpr inline EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
constexpr inline EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }
constexpr inline EClassFlags operator~(EClassFlags A) { return EClassFlags(~uint32(A)); }
constexpr inline EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }
constexpr inline EClassFlags& operator&=(EClassFlags& A, EClassFlags B) { return A = A & B; }

/**
 * Cast flags of classes: one bit for each of the object system's own classes that code often
 * tests objects against. A class carries its own bit and those of its base classes, so that
 * "is this a property of that kind" is one AND instead of a walk up the class chain.
 */
enum EClassCastFlags : uint64
{
	CASTCLASS_None = 0x0000000000000000ull,
	CASTCLASS_UInt8Property = 0x0000000000000002ull,
	CASTCLASS_UByteProperty = 0x0000000000000040ull,
	CASTCLASS_UIntProperty = 0x0000000000000080ull,
	CASTCLASS_UFloatProperty = 0x0000000000000100ull,
	CASTCLASS_UUInt64Property = 0x0000000000000200ull,
	CASTCLASS_UClassProperty = 0x0000000000000400ull,
	CASTCLASS_UUInt32Property = 0x0000000000000800ull,
	CASTCLASS_UNameProperty = 0x0000000000002000ull,
	CASTCLASS_UStrProperty = 0x0000000000004000ull,
	CASTCLASS_UProperty = 0x0000000000008000ull,
	CASTCLASS_UObjectProperty = 0x0000000000010000ull,
	CASTCLASS_UBoolProperty = 0x0000000000020000ull,
	CASTCLASS_UUInt16Property = 0x0000000000040000ull,
	CASTCLASS_UStructProperty = 0x0000000000100000ull,
	CASTCLASS_UArrayProperty = 0x0000000000200000ull,
	CASTCLASS_UInt64Property = 0x0000000000400000ull,
	CASTCLASS_UNumericProperty = 0x0000000001000000ull,
	CASTCLASS_UObjectPropertyBase = 0x0000000004000000ull,
	CASTCLASS_UTextProperty = 0x0000000040000000ull,
	CASTCLASS_UInt16Property = 0x0000000080000000ull,
	CASTCLASS_UDoubleProperty = 0x0000000100000000ull,
	CASTCLASS_UMapProperty = 0x0000400000000000ull,
	CASTCLASS_USetProperty = 0x0000800000000000ull,
	CASTCLASS_UEnumProperty = 0x0001000000000000ull,
};
constexpr inline EClassCastFlags operator|(EClassCastFlags A, EClassCastFlags B) { return EClassCastFlags(uint64(A) | uint64(B)); }
constexpr inline EClassCastFlags operator&(EClassCastFlags A, EClassCastFlags B) { return EClassCastFlags(uint64(A) & uint64(B)); }
constexpr inline EClassCastFlags& operator|=(EClassCastFlags& A, EClassCastFlags B) { return A = A | B; }

/** Flags of properties (EPropertyFlags). */
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SubobjectReference = 0x0000000000400000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
	CPF_SkipSerialization = 0x0080000000000000ull,
};
constexpr inline EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) | uint64(B)); }
constexpr inline EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) & uint64(B)); }
constexpr inline EPropertyFlags operator~(EPropertyFlags A) { return EPropertyFlags(~uint64(A)); }
constexpr inline EPropertyFlags& operator|=(EPropertyFlags& A, EPropertyFlags B) { return A = A | B; }
constexpr inline EPropertyFlags& operator&=(EPropertyFlags& A, EPropertyFlags B) { return A = A & B; }

/** Flags of functions (EFunctionFlags). */
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_UbergraphFunction = 0x00008000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_EditorOnly = 0x20000000,
	FUNC_Const = 0x40000000,
	FUNC_NetValidate = 0x80000000,
	FUNC_AllFlags = 0xFFFFFFFF,
};
constexpr inline EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) | uint32(B)); }
constexpr inline EFunctionFlags operator&(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) & uint32(B)); }
constexpr inline EFunctionFlags& operator|=(EFunctionFlags& A, EFunctionFlags B) { return A = A | B; }

/** Flags of script structures (EStructFlags). */
enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_NoExport = 0x00000008,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	STRUCT_RequiredAPI = 0x00000200,
	STRUCT_NetSerializeNative = 0x00000400,
	STRUCT_SerializeNative = 0x00000800,
	STRUCT_CopyNative = 0x00001000,
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
	STRUCT_ExportTextItemNative = 0x00010000,
	STRUCT_ImportTextItemNative = 0x00020000,
	STRUCT_PostSerializeNative = 0x00040000,
	STRUCT_SerializeFromMismatchedTag = 0x00080000,
	STRUCT_NetDeltaSerializeNative = 0x00100000,
	STRUCT_PostScriptConstruct = 0x00200000,
	STRUCT_NetSharedSerialization = 0x00400000,
	STRUCT_Inherit = STRUCT_HasInstancedReference | STRUCT_Atomic,
};
constexpr inline EStructFlags operator|(EStructFlags A, EStructFlags B) { return EStructFlags(uint32(A) | uint32(B)); }
constexpr inline EStructFlags& operator|=(EStructFlags& A, EStructFlags B) { return A = A | B; }

/** Flags of packages (EPackageFlags). */
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000,
	PKG_NewlyCreated = 0x00000001,
	PKG_ClientOptional = 0x00000002,
	PKG_ServerSideOnly = 0x00000004,
	PKG_CompiledIn = 0x00000010,
	PKG_ForDiffing = 0x00000020,
	PKG_EditorOnly = 0x00000040,
	PKG_Developer = 0x00000080,
	PKG_ContainsMapData = 0x00004000,
	PKG_Compiling = 0x00010000,
	PKG_ContainsMap = 0x00020000,
	PKG_RequiresLocalizationGather = 0x00040000,
	PKG_PlayInEditor = 0x00100000,
	PKG_ContainsScript = 0x00200000,
	PKG_DisallowExport = 0x00400000,
	PKG_ReloadingForCooker = 0x40000000,
	PKG_FilterEditorOnly = 0x80000000,
};
constexpr inline EPackageFlags operator|(EPackageFlags A, EPackageFlags B) { return EPackageFlags(uint32(A) | uint32(B)); }

/** Tag type that selects the object system's own placement forms. */
enum EInternal { EC_InternalUseOnlyConstructor };

// Markup read by the header tool; the compiler sees nothing of it.
#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UFUNCTION(...)
#define UPROPERTY(...)
#define UPARAM(...)
#define UMETA(...)
#define UDELEGATE(...)

// GENERATED_BODY() expands to the macro that the header tool wrote for this line of this
// file; CURRENT_FILE_ID is defined by the generated header included last.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

/** The result pointer of an exec thunk. */
#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM

/** An exec thunk: the native entry that the VM calls with the context object and the frame. */
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

/** Declares the members every reflected class has; written by the header tool into GENERATED_BODY(). */
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI) \
private: \
	TClass& operator=(TClass&&) = delete; \
	TClass& operator=(const TClass&) = delete; \
	TRequiredAPI static UClass* GetPrivateStaticClass(); \
public: \
	/** Flags this class declares; flags of its bases are added when the class is built. */ \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); } \
	inline static const TCHAR* StaticPackage() { return TPackage; } \
	inline static EClassCastFlags StaticClassCastFlags() { return EClassCastFlags(TStaticCastFlags); } \
	inline void* operator new(const size_t InSize, EInternal* InMem) { (void)InSize; return (void*)InMem; } \
	inline void operator delete(void* InMem, EInternal*) { (void)InMem; } \
	inline void operator delete(void* InMem) { ::operator delete(InMem); }

/** Objects of a class may live within objects of WithinClass (the default: any object). */
#define DECLARE_WITHIN(TWithinClass) \
	typedef class TWithinClass WithinClass;

/** The class-construction call for a class whose constructor takes the object initializer. */
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new((EInternal*)X.GetObj()) TClass(X); }

/** The class-construction call for a class whose constructor takes no argument. */
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new((EInternal*)X.GetObj()) TClass; }

/**
 * Defines StaticClass() of a class without queueing the class: generated code queues the
 * classes of a module in one place, in the module's registration order.
 */
#define IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass) \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			GetPrivateStaticClassBody( \
				StaticPackage(), \
				&TEXT(#TClass)[1], \
				PrivateStaticClass, \
				StaticRegisterNatives##TClass, \
				sizeof(TClass), \
				alignof(TClass), \
				TClass::StaticClassFlags, \
				TClass::StaticClassCastFlags(), \
				TClass::StaticConfigName(), \
				(UClass::ClassConstructorType)InternalConstructor<TClass>, \
				&TClass::AddReferencedObjects, \
				&TClass::Super::StaticClass, \
				&TClass::WithinClass::StaticClass); \
		} \
		return PrivateStaticClass; \
	}

/** Defines StaticClass() of a class and queues the class for registration at start-up. */
#define IMPLEMENT_CLASS(TClass, TClassCrc) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TClassCrc); \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)

/** Compiled-in flags of a class, as the header tool writes them. */
#define COMPILED_IN_FLAGS(TStaticFlags) (TStaticFlags | CLASS_Native | CLASS_MatchedSerializers)

/**
 * The object system's own classes (objects, fields, properties) are declared by hand, not
 * by the header tool: their class objects carry no reflected members of their own.
 */
#define DECLARE_INTRINSIC_CLASS(TClass, TSuperClass, TStaticFlags) \
	DECLARE_CASTED_CLASS_INTRINSIC(TClass, TSuperClass, TStaticFlags, CASTCLASS_None)

/** An intrinsic class with a cast flag of its own (see EClassCastFlags). */
#define DECLARE_CASTED_CLASS_INTRINSIC(TClass, TSuperClass, TStaticFlags, TStaticCastFlags) \
	DECLARE_CLASS(TClass, TSuperClass, (TStaticFlags) | CLASS_Intrinsic | CLASS_Native | CLASS_MatchedSerializers, TStaticCastFlags, TEXT("/Script/CoreUObject"), COREUOBJECT_API) \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void StaticRegisterNatives##TClass() {} \
public: \
	TClass(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

/** Defines StaticClass() of an intrinsic class and the construction functions generated code refers to. */
#define IMPLEMENT_CORE_INTRINSIC_CLASS(TClass) \
	IMPLEMENT_CLASS(TClass, 0) \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() { return TClass::StaticClass(); } \
	UClass* Z_Construct_UClass_##TClass() { return TClass::StaticClass(); }
