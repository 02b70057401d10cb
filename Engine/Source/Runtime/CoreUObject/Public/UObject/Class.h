// Reflected types: fields, structures, classes, functions and enumerations.
#pragma once

#include "UObject/Object.h"

class UProperty;
class UFunction;
class UClass;
struct FFrame;

/** A member of a structure, class or function: a property or a function. */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_INTRINSIC_CLASS(UField, UObject, CLASS_Abstract)

	/** The next field of the same owner, in declaration order. */
	UField* Next = nullptr;

	/** Called once the field's owner is complete (a function finds its native entry here). */
	virtual void Bind() {}

	UClass* GetOwnerClass() const;
	class UStruct* GetOwnerStruct() const;
};

/** A type with fields: the base of structures, classes and functions. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_INTRINSIC_CLASS(UStruct, UField, 0)

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;

	/** The own fields, in declaration order; those of the super structure are not in it. */
	UField* Children = nullptr;
	/** Appends a field to Children. */
	void AddChild(UField* Field);

	/**
	 * Completes the type once its fields exist: lays out fields that have no offset yet after
	 * those of the super structure, and computes size, alignment and the property chain.
	 */
	virtual void Link();
	bool IsLinked() const { return bLinked; }

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	/** Every property of the type, its own first, then those of the super structure. */
	UProperty* PropertyLink = nullptr;

	/** Script code of a function defined by content (empty for native types). */
	TArray<uint8> Script;

	/** Constructs ArrayDim values of this type in zeroed memory. */
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void CopyStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	/** Initialises, destroys or copies only the properties declared by this type itself. */
	void InitializeOwnProperties(void* Dest) const;
	void DestroyOwnProperties(void* Dest) const;
	void CopyOwnProperties(void* Dest, const void* Src) const;

protected:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	bool bLinked = false;
};

/** A reflected structure, native or defined by content. */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UScriptStruct, UStruct, 0)

	/** How the engine constructs, destroys and copies values of a native structure. */
	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;
		virtual void Construct(void* Dest) = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual void Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template<class CPPSTRUCT>
	struct TCppStructOps final : public ICppStructOps
	{
		TCppStructOps() : ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT)) {}
		void Construct(void* Dest) override { new (Dest) CPPSTRUCT(); }
		void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		void Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				static_cast<CPPSTRUCT*>(Dest)[Index] = static_cast<const CPPSTRUCT*>(Src)[Index];
			}
		}
	};

	/** Queues a native structure's operations under its reflected name (static initialisation). */
	static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);

	/**
	 * Takes the operations queued under this structure's name, if any: from then on they are
	 * the structure's own and end with it, whenever that is (a native structure outlives
	 * static destruction, as every reflected object does).
	 */
	void PrepareCppStructOps();
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	EStructFlags StructFlags = STRUCT_NoFlags;
	bool HasAnyStructFlags(EStructFlags Flags) const { return (StructFlags & Flags) != 0; }

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	void CopyStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const override;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const { CopyStruct(Dest, Src, ArrayDim); }

	~UScriptStruct() override;

private:
	/** Owned. */
	ICppStructOps* CppStructOps = nullptr;
};

/** One entry of a class's native-function table. */
struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

/** A reflected class. */
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UClass, UStruct, 0)

	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	/** Exec thunks by function name, installed when the class object is made. */
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	/** Is this class, or one of its bases, one of the classes whose cast flags are given? */
	FORCEINLINE bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	/** The name of the configuration file the class's configuration values belong to. */
	FName GetConfigName() const { return ClassConfigName; }
	/** Is this class native code (as opposed to one defined by content)? */
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;

	/** Adds a function to the class (its Children and its function map). */
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	int32 GetFunctionCount() const { return FuncMap.Num(); }

	/** The default object, created on first request after those of the base classes. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<class T>
	T* GetDefaultObject() const { return static_cast<T*>(GetDefaultObject()); }

	void CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) const;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	void Link() override;

private:
	TMap<FName, UFunction*> FuncMap;
	mutable UObject* ClassDefaultObject = nullptr;
};

/** A reflected function: its parameters and locals are its property children. */
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UFunction, UStruct, 0)

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	/** Offset of "ReturnValue" in the parameter block, MAX_uint16 without a result. */
	uint16 ReturnValueOffset = MAX_uint16;

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }

	UProperty* GetReturnProperty() const;
	UClass* GetOuterUClass() const;

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	/** Runs the function on Obj with the arguments Stack delivers. */
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);

	/** Finds the native entry in the owning class's table; content functions run the interpreter. */
	void Bind() override;
	void Link() override;

private:
	FNativeFuncPtr Func = nullptr;
};

/** A reflected enumeration. */
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_INTRINSIC_CLASS(UEnum, UField, 0)

	enum class ECppForm : uint8
	{
		Namespaced,
		Regular,
		EnumClass,
	};

	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm);
	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const { return Names[Index].Key; }
	int64 GetValueByIndex(int32 Index) const { return Names[Index].Value; }
	FName GetNameByValue(int64 Value) const;
	int64 GetValueByName(FName Name) const;
	ECppForm GetCppForm() const { return CppForm; }
	FString CppType;

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::EnumClass;
};

template<class T>
UEnum* StaticEnum();
