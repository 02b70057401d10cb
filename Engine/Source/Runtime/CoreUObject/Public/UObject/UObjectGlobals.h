// Object creation, look-up, registration of compiled-in types and garbage collection.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UStruct;
class UScriptStruct;
class UFunction;
class UEnum;
class UPackage;
class UProperty;
class FReferenceCollector;

/**
 * The marker behind ANY_PACKAGE: an address that is no object's, aligned as a package is, so
 * that it converts to UObject* and compares like any package pointer. (A marker like -1 is
 * misaligned, and converting it is undefined.)
 */
COREUOBJECT_API UPackage* GetAnyPackageMarker();

/** Stands for "any package" in look-ups by name. */
#define ANY_PACKAGE (GetAnyPackageMarker())

/**
 * What the constructor of an object under construction can ask for: the object, its class,
 * outer, name and flags. The object system keeps a stack of them per thread, so that a
 * constructor without arguments reaches its own through Get().
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	/** An initializer for the object currently under construction (a copy of the innermost one). */
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }

	/** The initializer of the object under construction on this thread; checked to exist. */
	static FObjectInitializer& Get();
	/** The same, or null outside construction. */
	static FObjectInitializer* GetCurrent();

private:
	friend class FScopedObjectConstruction;
	UObject* Obj = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
};

/** Creates an object of Class (or a class derived from it) in Outer. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None, EObjectFlags SetFlags = RF_NoFlags);

/** The package that holds objects nothing else owns. */
COREUOBJECT_API UPackage* GetTransientPackage();

/** Finds or creates the package of the given name ("/Script/MySQL"). */
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);

/**
 * Finds an object by name: in InOuter (a package or any object), or with ANY_PACKAGE in every
 * package; a name of the form "Package.Object" (e.g. "/Script/MySQL.MySQLConnectionObj") names
 * its package itself. With a class, only objects of that class (or derived) are found.
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false);

/** Every object whose outer is InOuter (with bIncludeNestedObjects, their inners too). */
COREUOBJECT_API void GetObjectsWithOuter(const UObject* InOuter, TArray<UObject*>& OutObjects, bool bIncludeNestedObjects = true);

/** A unique name "<ClassName>_<N>" for a new object of Class in Outer. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, UClass* Class);

template<class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, NAME_None, RF_NoFlags));
}

template<class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template<class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, bExactClass);
	check(Result);
	return Result;
}

/** The class-construction function of a native class: runs its constructor in prepared memory. */
template<class T>
void InternalConstructor(const FObjectInitializer& X)
{
	T::__DefaultConstructor(X);
}

/** Native entry of a reflected function: the context object, the frame, the result address. */
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, RESULT_DECL);

/** One entry of a class's native-function table. */
struct FNameNativePtrPair
{
	const ANSICHAR* NameUTF8;
	FNativeFuncPtr Pointer;
};

struct COREUOBJECT_API FNativeFunctionRegistrar
{
	/** Installs a class's exec thunks under their function names. */
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

/** Builds a native class's class object; called from StaticClass() (IMPLEMENT_CLASS). */
COREUOBJECT_API void GetPrivateStaticClassBody(
	const TCHAR* PackageName,
	const TCHAR* Name,
	UClass*& ReturnClass,
	void (*RegisterNativeFunc)(),
	uint32 InSize,
	uint32 InAlignment,
	EClassFlags InClassFlags,
	EClassCastFlags InClassCastFlags,
	const TCHAR* InConfigName,
	void (*InClassConstructor)(const FObjectInitializer&),
	void (*InClassAddReferencedObjects)(UObject*, FReferenceCollector&),
	UClass* (*InSuperClassFn)(),
	UClass* (*InWithinClassFn)());

/** Deferred registration of a compiled-in class, queued during static initialisation. */
struct COREUOBJECT_API FFieldCompiledInInfo
{
	FFieldCompiledInInfo(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc);
	virtual ~FFieldCompiledInInfo() = default;
	virtual UClass* Register() const = 0;

	const TCHAR* Name;
	SIZE_T Size;
	uint32 Crc;
};

/** The registered entries, in the order static initialisation queued them. */
COREUOBJECT_API const TArray<FFieldCompiledInInfo*>& GetDeferredClassRegistrations();

template<class TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
		: FFieldCompiledInInfo(InName, InClassSize, InCrc)
	{
	}
	UClass* Register() const override { return TClass::StaticClass(); }
};

/** Deferred construction of a class's full reflection record (properties, functions). */
struct COREUOBJECT_API FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr, void (*InInitSearchableValues)(TMap<FName, FName>&) = nullptr);
};

/** Deferred construction of a compiled-in structure's reflection record. */
struct COREUOBJECT_API FCompiledInDeferStruct
{
	FCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr);
};

/** Deferred construction of a compiled-in enumeration's reflection record. */
struct COREUOBJECT_API FCompiledInDeferEnum
{
	FCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic,
		const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr);
};

/**
 * Registers everything compiled-in that is still queued: classes (with their native-function
 * tables), structures, enumerations, then the full reflection records, then default objects,
 * bases first. The object system's module binds it to the module manager's loaded-objects
 * event when it starts up, so it runs at engine start-up and again whenever a module is loaded.
 */
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

/** Destroys every object that is neither rooted nor reachable from a rooted object or a referencer. */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);

/**
 * The records that the header tool writes for each reflected type, and the functions that turn
 * them into reflected objects. Metadata is data: one function per kind builds from the records.
 */
namespace UE4CodeGen_Private
{
	enum class EPropertyGenFlags : uint8
	{
		Byte,
		Int8,
		Int16,
		Int,
		Int64,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Bool,
		Str,
		Name,
		Text,
		Object,
		Class,
		Struct,
		Array,
		Map,
		Set,
		Enum,
	};

	/** What every property record holds. Container records are followed by their inner records. */
	struct FPropertyParamsBase
	{
		const char* NameUTF8;
		const char* RepNotifyFuncUTF8;
		EPropertyFlags PropertyFlags;
		EPropertyGenFlags Flags;
		EObjectFlags ObjectFlags;
		int32 ArrayDim;
		/** Offset in the owner (structure, class, parameter block); 0 for inner records. */
		int32 Offset;
	};

	/** Numeric, string, name and text properties. */
	struct FGenericPropertyParams : FPropertyParamsBase
	{
	};

	/** A native bool (never a bit field). */
	struct FBoolPropertyParams : FPropertyParamsBase
	{
		uint32 ElementSize;
	};

	struct FBytePropertyParams : FPropertyParamsBase
	{
		UEnum* (*EnumFunc)();
	};

	struct FObjectPropertyParams : FPropertyParamsBase
	{
		UClass* (*ClassFunc)();
	};

	struct FClassPropertyParams : FPropertyParamsBase
	{
		UClass* (*ClassFunc)();
		UClass* (*MetaClassFunc)();
	};

	struct FStructPropertyParams : FPropertyParamsBase
	{
		UScriptStruct* (*ScriptStructFunc)();
	};

	/** Followed by the record of its underlying numeric property. */
	struct FEnumPropertyParams : FPropertyParamsBase
	{
		UEnum* (*EnumFunc)();
	};

	/** Followed by the record of its inner property. */
	struct FArrayPropertyParams : FPropertyParamsBase
	{
	};

	/** Followed by the records of its key property and of its value property. */
	struct FMapPropertyParams : FPropertyParamsBase
	{
	};

	/** Followed by the record of its element property. */
	struct FSetPropertyParams : FPropertyParamsBase
	{
	};

	struct FFunctionParams
	{
		UObject* (*OuterFunc)();
		const char* NameUTF8;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		/** Size of the parameter block (the function's Parms struct), 0 without parameters. */
		uint16 StructureSize;
		uint16 StructureAlignment;
		EFunctionFlags FunctionFlags;
	};

	struct FClassFunctionLinkInfo
	{
		UFunction* (*CreateFuncPtr)();
		const char* FuncNameUTF8;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		/** The super class's and the package's construction functions: built first. */
		UObject* (*const* DependencySingletonFuncArray)();
		int32 NumDependencySingletons;
		uint32 ClassFlags;
		const FClassFunctionLinkInfo* FunctionLinkArray;
		int32 NumFunctions;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		const char* ClassConfigNameUTF8;
	};

	struct FStructParams
	{
		UObject* (*OuterFunc)();
		UScriptStruct* (*SuperFunc)();
		const char* NameUTF8;
		SIZE_T SizeOf;
		SIZE_T AlignOf;
		const FPropertyParamsBase* const* PropertyArray;
		int32 NumProperties;
		EObjectFlags ObjectFlags;
		uint32 StructFlags;
	};

	struct FEnumeratorParam
	{
		const char* NameUTF8;
		int64 Value;
	};

	struct FEnumParams
	{
		UObject* (*OuterFunc)();
		const char* NameUTF8;
		const char* CppTypeUTF8;
		const FEnumeratorParam* EnumeratorParams;
		int32 NumEnumerators;
		EObjectFlags ObjectFlags;
		/** 0: namespaced (namespace E { enum Type }), 1: regular, 2: enum class. */
		uint8 CppForm;
	};

	struct FPackageParams
	{
		const char* NameUTF8;
		UObject* (*const* SingletonFuncArray)();
		int32 NumSingletons;
		uint32 PackageFlags;
		uint32 BodyCRC;
		uint32 DeclarationsCRC;
	};

	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
}
