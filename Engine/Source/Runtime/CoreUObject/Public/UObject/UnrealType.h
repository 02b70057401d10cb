// Properties: the reflected description of one value (a member, a parameter, a local).
#pragma once

#include "UObject/Class.h"
#include "Templates/Casts.h"
#include "Containers/Set.h"
#include "Containers/Map.h"
#include "Internationalization/Text.h"

class UScriptStruct;
class UEnum;

/** A reflected value: where it lies in its container, how large it is and how it lives. */
class COREUOBJECT_API UProperty : public UField
{
	DECLARE_CASTED_CLASS_INTRINSIC(UProperty, UField, CLASS_Abstract, CASTCLASS_UProperty)

	int32 ArrayDim = 1;
	// Bytes taken by one element. It stays 0 until a TProperty constructor or LinkInternal sets
	// it, so sizes and element addresses mean nothing before then.
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	/** Offset within the container; INDEX_NONE until the owner lays the property out. */
	int32 Offset_Internal = INDEX_NONE;
	/** Next in the owner's chain of all properties (UStruct::PropertyLink). */
	UProperty* PropertyLinkNext = nullptr;

	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	// Covers the whole fixed-size array, not one element: an int32 member declared with 3 elements
	// has ArrayDim 3 and ElementSize 4, giving 12 bytes.
	int32 GetSize() const { return ArrayDim * ElementSize; }
	// The base knows nothing of its value's type and so asks for no alignment; typed properties
	// override this with the alignment of what they hold.
	virtual int32 GetMinAlignment() const { return 1; }

	// With several flags one match is enough. An empty mask gives false here but true from
	// HasAllPropertyFlags.
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	// Only adds flags; those already set are kept.
	void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }

	// Turns the address of a container into the address of this value inside it. ArrayIndex picks
	// an element of a fixed-size array, not an element of a TArray, whose storage lies elsewhere.
	template<typename ValueType = void>
	ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// An offset of INDEX_NONE would point one byte before the container, so the property must
		// have been laid out first. ArrayIndex equal to ArrayDim is already out of range.
		check(Offset_Internal != INDEX_NONE && ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		// The sum is done in bytes: with offset 16 and ElementSize 4, index 2 lies at 16 + 4 * 2 =
		// 24 bytes from the start of the container.
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(ContainerPtr) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<typename ValueType = void>
	const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// Casting const away lets both overloads share one range check and one address
		// calculation; the return type puts const back.
		return ContainerPtrToValuePtr<ValueType>(const_cast<void*>(ContainerPtr), ArrayIndex);
	}

	/** Constructs all ArrayDim elements in zeroed memory. */
	void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	// Ends the life of the value but does not free Dest, which still belongs to whoever allocated
	// the container.
	void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	// Copies one element whatever ArrayDim is, which suits values that live inside a TArray or a
	// single slot. Dest must already hold a constructed value, since typed properties copy by
	// assignment.
	void CopySingleValue(void* Dest, const void* Src) const { if (Dest != Src) { CopyValuesInternal(Dest, Src, 1); } }
	// Copies all ArrayDim elements. Copying a value onto itself is skipped, so the copy routines
	// need not cope with Dest and Src being the same address.
	void CopyCompleteValue(void* Dest, const void* Src) const { if (Dest != Src) { CopyValuesInternal(Dest, Src, ArrayDim); } }
	/** The VM's copy into an argument or result slot; a bool writes a single byte. */
	virtual void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }
	virtual void CopyCompleteValueFromScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }
	// Takes the start of the container and adds the offset itself, so an address that already
	// points at the value must go to InitializeValue instead. Only element 0 is located, because
	// the initialisation walks on through the rest.
	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr<void>(Container)); }
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }

	/** Does a value of this property hold references the garbage collector must follow? */
	virtual bool ContainsObjectReference() const { return false; }
	/** Reports the objects one element holds. */
	virtual void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const { (void)Value; (void)Collector; }

	/** Finishes the property once its type is complete (containers compute their layout here). */
	virtual void LinkInternal() {}

protected:
	virtual void InitializeValueInternal(void* Dest) const;
	// The default suits values with nothing to release; properties whose values own memory must
	// override it.
	virtual void DestroyValueInternal(void* Dest) const { (void)Dest; }
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const;
};

/** A property whose value is a plain C++ type T. */
template<typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;
	typedef TInPropertyBaseClass Super;

	// The size is known from the C++ type at construction, so these properties do not depend on
	// LinkInternal for it. Members of a dependent base are reached through this->.
	TProperty(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) { this->ElementSize = sizeof(TCppType); }

	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	// A must point at a live, suitably aligned TCppType: nothing is checked or converted, and the
	// reference is valid only as long as that value is.
	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	// Assigns over an existing value, so A must already be constructed; for an FString, raw memory
	// would be taken for an old buffer to release.
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	int32 GetMinAlignment() const override { return alignof(TCppType); }

protected:
	void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			// The empty parentheses matter: they value-initialise, so numbers and pointers become
			// zero rather than being left as they were, while class types run their default
			// constructor.
			new (static_cast<TCppType*>(Dest) + Index) TCppType();
		}
	}
	void DestroyValueInternal(void* Dest) const override
	{
		// Destroys as many elements as InitializeValueInternal constructs. The memory must be
		// initialised again before it is used as a value.
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			(static_cast<TCppType*>(Dest) + Index)->~TCppType();
		}
	}
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Assignment rather than a raw memory copy lets types such as FString duplicate what
			// they own, so that source and destination can later be destroyed separately.
			static_cast<TCppType*>(Dest)[Index] = static_cast<const TCppType*>(Src)[Index];
		}
	}
};

// Common base of the number properties, which lets UEnumProperty hold its underlying type without
// knowing its width or sign.
class COREUOBJECT_API UNumericProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UNumericProperty, UProperty, CLASS_Abstract, CASTCLASS_UNumericProperty)
};

// Puts UNumericProperty beneath the typed implementation, so a number property gets its size,
// alignment and value operations from TProperty and can still be handled as a UNumericProperty.
template<typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, UNumericProperty>
{
public:
	TProperty_Numeric(const FObjectInitializer& ObjectInitializer) : TProperty<InTCppType, UNumericProperty>(ObjectInitializer) {}
};

class COREUOBJECT_API UByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UByteProperty, TProperty_Numeric<uint8>, 0, CASTCLASS_UByteProperty)
	/** The enumeration a TEnumAsByte holds, or null for a plain byte. */
	UEnum* Enum = nullptr;
};

class COREUOBJECT_API UInt8Property : public TProperty_Numeric<int8>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UInt8Property, TProperty_Numeric<int8>, 0, CASTCLASS_UInt8Property)
};

class COREUOBJECT_API UInt16Property : public TProperty_Numeric<int16>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UInt16Property, TProperty_Numeric<int16>, 0, CASTCLASS_UInt16Property)
};

class COREUOBJECT_API UIntProperty : public TProperty_Numeric<int32>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UIntProperty, TProperty_Numeric<int32>, 0, CASTCLASS_UIntProperty)
};

class COREUOBJECT_API UInt64Property : public TProperty_Numeric<int64>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UInt64Property, TProperty_Numeric<int64>, 0, CASTCLASS_UInt64Property)
};

class COREUOBJECT_API UUInt16Property : public TProperty_Numeric<uint16>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UUInt16Property, TProperty_Numeric<uint16>, 0, CASTCLASS_UUInt16Property)
};

class COREUOBJECT_API UUInt32Property : public TProperty_Numeric<uint32>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UUInt32Property, TProperty_Numeric<uint32>, 0, CASTCLASS_UUInt32Property)
};

class COREUOBJECT_API UUInt64Property : public TProperty_Numeric<uint64>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UUInt64Property, TProperty_Numeric<uint64>, 0, CASTCLASS_UUInt64Property)
};

class COREUOBJECT_API UFloatProperty : public TProperty_Numeric<float>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UFloatProperty, TProperty_Numeric<float>, 0, CASTCLASS_UFloatProperty)
};

class COREUOBJECT_API UDoubleProperty : public TProperty_Numeric<double>
{
	DECLARE_CASTED_CLASS_INTRINSIC(UDoubleProperty, TProperty_Numeric<double>, 0, CASTCLASS_UDoubleProperty)
};

/** A native bool (one byte); any non-zero byte reads as true. */
class COREUOBJECT_API UBoolProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UBoolProperty, UProperty, 0, CASTCLASS_UBoolProperty)
	typedef bool TCppType;

	static bool GetDefaultPropertyValue() { return false; }
	/** Reads the byte rather than a bool, so that a stray non-zero byte is simply true. */
	static bool GetPropertyValue(const void* A) { return *static_cast<const uint8*>(A) != 0; }
	// Writes exactly 0 or 1, so a value stored here is also valid when compiled code reads it as a
	// bool.
	static void SetPropertyValue(void* A, bool Value) { *static_cast<uint8*>(A) = Value ? 1 : 0; }
	bool IsNativeBool() const { return true; }
	int32 GetMinAlignment() const override { return alignof(bool); }
	// This class does not derive from TProperty, so its size is set here; until it is linked,
	// GetSize returns 0.
	void LinkInternal() override { ElementSize = sizeof(bool); }

protected:
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

typedef TProperty<FString, UProperty> UStrPropertyBase;
class COREUOBJECT_API UStrProperty : public UStrPropertyBase
{
	DECLARE_CASTED_CLASS_INTRINSIC(UStrProperty, UStrPropertyBase, 0, CASTCLASS_UStrProperty)
};

// The alias keeps the comma between the template arguments out of the class macro, which would
// otherwise read it as separating two macro arguments.
typedef TProperty<FName, UProperty> UNamePropertyBase;
class COREUOBJECT_API UNameProperty : public UNamePropertyBase
{
	DECLARE_CASTED_CLASS_INTRINSIC(UNameProperty, UNamePropertyBase, 0, CASTCLASS_UNameProperty)
};

typedef TProperty<FText, UProperty> UTextPropertyBase;
class COREUOBJECT_API UTextProperty : public UTextPropertyBase
{
	DECLARE_CASTED_CLASS_INTRINSIC(UTextProperty, UTextPropertyBase, 0, CASTCLASS_UTextProperty)
};

/** A reference to an object of PropertyClass (or a class derived from it). */
typedef TProperty<UObject*, UProperty> UObjectPropertyBaseSuper;
class COREUOBJECT_API UObjectPropertyBase : public UObjectPropertyBaseSuper
{
	DECLARE_CASTED_CLASS_INTRINSIC(UObjectPropertyBase, UObjectPropertyBaseSuper, CLASS_Abstract, CASTCLASS_UObjectPropertyBase)
	UClass* PropertyClass = nullptr;

	// Answers for the type, not for the present value: it is true even while the pointer described
	// is null.
	bool ContainsObjectReference() const override { return true; }
	void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const override;
	// Concerns the property object's own references, such as PropertyClass.
	// AddReferencedObjectsInValue instead reports what a described value points to; the two must
	// not be confused.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

class COREUOBJECT_API UObjectProperty : public UObjectPropertyBase
{
	DECLARE_CASTED_CLASS_INTRINSIC(UObjectProperty, UObjectPropertyBase, 0, CASTCLASS_UObjectProperty)
};

/** A reference to a class derived from MetaClass. */
class COREUOBJECT_API UClassProperty : public UObjectProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UClassProperty, UObjectProperty, 0, CASTCLASS_UClassProperty)
	UClass* MetaClass = nullptr;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

/** A value of a reflected structure. */
class COREUOBJECT_API UStructProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UStructProperty, UProperty, 0, CASTCLASS_UStructProperty)
	UScriptStruct* Struct = nullptr;

	// Alignment, lifetime, copying and reference reporting all depend on which Struct is set at
	// run time, so they are overridden here instead of coming from TProperty with a fixed C++
	// type.
	int32 GetMinAlignment() const override;
	bool ContainsObjectReference() const override;
	void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const override;
	void LinkInternal() override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** An enumeration value held in an underlying numeric property. */
class COREUOBJECT_API UEnumProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UEnumProperty, UProperty, 0, CASTCLASS_UEnumProperty)
	UEnum* Enum = nullptr;
	// Says how the value is stored, while Enum says which names it may take. Both are null until
	// set from outside.
	UNumericProperty* UnderlyingProp = nullptr;

	int32 GetMinAlignment() const override;
	void LinkInternal() override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

/** A TArray of Inner's type. */
class COREUOBJECT_API UArrayProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UArrayProperty, UProperty, 0, CASTCLASS_UArrayProperty)
	typedef FScriptArray TCppType;
	// Describes one element of the array. Element addresses come from the array's own storage, so
	// Inner is used with CopySingleValue and its like on those addresses directly.
	UProperty* Inner = nullptr;

	int32 GetMinAlignment() const override { return alignof(FScriptArray); }
	bool ContainsObjectReference() const override;
	void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const override;
	void LinkInternal() override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	// The storage is type-erased and cannot destroy or copy its own elements, so both operations
	// are overridden to take the element type into account.
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** A TMap from KeyProp's type to ValueProp's type. */
class COREUOBJECT_API UMapProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(UMapProperty, UProperty, 0, CASTCLASS_UMapProperty)
	typedef FScriptMap TCppType;
	UProperty* KeyProp = nullptr;
	UProperty* ValueProp = nullptr;
	// Where key and value lie within a stored pair. It is empty until linking, which must come
	// after KeyProp and ValueProp are complete because it depends on their sizes and alignments.
	FScriptMapLayout MapLayout = {};

	int32 GetMinAlignment() const override { return alignof(FScriptMap); }
	bool ContainsObjectReference() const override;
	void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const override;
	void LinkInternal() override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** A TSet of ElementProp's type. */
class COREUOBJECT_API USetProperty : public UProperty
{
	DECLARE_CASTED_CLASS_INTRINSIC(USetProperty, UProperty, 0, CASTCLASS_USetProperty)
	typedef FScriptSet TCppType;
	UProperty* ElementProp = nullptr;

	int32 GetMinAlignment() const override { return alignof(FScriptSet); }
	bool ContainsObjectReference() const override;
	void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const override;
	void LinkInternal() override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	void DestroyValueInternal(void* Dest) const override;
	void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
};

/** Type-erased access to a TArray described by an array property. */
class COREUOBJECT_API FScriptArrayHelper
{
public:
	// The helper is a short-lived view that frees nothing: the property and the array must both
	// outlive it. Although InArray is const, the helper offers operations that change the array.
	FScriptArrayHelper(const UArrayProperty* InProperty, const void* InArray);

	int32 Num() const { return Array->Num(); }
	// Index equal to Num() is invalid: an array of 3 accepts 0 to 2, and an empty array accepts
	// nothing. Use it before GetRawPtr when the index comes from content.
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	uint8* GetRawPtr(int32 Index = 0) const;
	/** Appends one value, constructed; returns its index. */
	int32 AddValue() { return AddValues(1); }
	int32 AddValues(int32 Count);
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues();
	void Resize(int32 NewNum);

private:
	const UProperty* Inner;
	FScriptArray* Array;
	int32 ElementSize;
	uint32 ElementAlignment;
};

/** Type-erased access to a TMap described by a map property. */
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const UMapProperty* InProperty, const void* InMap);

	int32 Num() const { return Map->Num(); }
	uint8* GetPairPtr(int32 Index) const;
	// Key and value share one stored pair, so both addresses are the pair's address plus an
	// offset: with a ValueOffset of 8, the value begins 8 bytes into the pair.
	uint8* GetKeyPtr(int32 Index) const { return GetPairPtr(Index) + Layout.KeyOffset; }
	uint8* GetValuePtr(int32 Index) const { return GetPairPtr(Index) + Layout.ValueOffset; }
	/** Appends a pair with constructed key and value; the index is rebuilt on the next typed look-up. */
	int32 AddDefaultValue_Invalid_NeedsRehash();
	// Only marks the index as stale. Call it after changing keys through raw pointers, or look-ups
	// would still go by the old ones.
	void Rehash() { Map->InvalidateHash(); }
	void EmptyValues();

	const UProperty* KeyProp;
	const UProperty* ValueProp;

private:
	FScriptMap* Map;
	FScriptMapLayout Layout;
};

/** Type-erased access to a TSet described by a set property. */
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const USetProperty* InProperty, const void* InSet);

	int32 Num() const { return Set->Num(); }
	uint8* GetElementPtr(int32 Index) const;
	int32 AddDefaultValue_Invalid_NeedsRehash();
	// As with a map, elements edited in place leave the index out of date until this marks it for
	// rebuilding.
	void Rehash() { Set->InvalidateHash(); }
	void EmptyValues();

	const UProperty* ElementProp;

private:
	FScriptSet* Set;
	int32 ElementSize;
	uint32 ElementAlignment;
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags { ExcludeSuper = 0, IncludeSuper };
	enum DeprecatedPropertyFlags { ExcludeDeprecated = 0, IncludeDeprecated };
	enum InterfaceClassFlags { ExcludeInterfaces = 0, IncludeInterfaces };
}

/**
 * Visits the fields of type T of a structure: its own in declaration order, then (with
 * IncludeSuper) those of its super structure, and so on up the chain.
 */
template<class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct)
		, Field(InStruct ? InStruct->Children : nullptr)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
		, bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		(void)InInterfaceFieldFlags;
		// The first child may be of another kind or unwanted, so the iterator moves to a match
		// before it is first read. A null structure leaves it at the end at once.
		SkipUnwanted();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	TFieldIterator& operator++()
	{
		// Reads Next from the current field, so the iterator must not be at its end, and the
		// current field must still be linked when the loop advances.
		Field = Field->Next;
		SkipUnwanted();
		return *this;
	}
	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	// The structure whose chain is being walked now, not always the one passed in: once the
	// iterator reaches inherited fields, this is the super structure that declares them.
	const UStruct* GetStruct() const { return Struct; }

private:
	bool IsWanted(UField* Candidate) const
	{
		if (!UE4Casts_Private::IsA<T>(Candidate))
		{
			return false;
		}
		if (!bIncludeDeprecated)
		{
			const UProperty* Property = Cast<UProperty>(Candidate);
			// Only properties can be dropped as deprecated; a function or other field passes this
			// filter.
			return !Property || !Property->HasAnyPropertyFlags(CPF_Deprecated);
		}
		return true;
	}

	// Stops at the next wanted field or at the end of the last chain. If a class holds function F
	// and property A, and its super holds property B, a UProperty iterator skips F, gives A, then
	// moves up and gives B.
	void SkipUnwanted()
	{
		for (;;)
		{
			while (Field && !IsWanted(Field))
			{
				Field = Field->Next;
			}
			// The second half of the test is reached only when the chain has run out. Without
			// IncludeSuper, or at the topmost structure, Field stays null, which marks the end.
			if (Field || !bIncludeSuper || !Struct || !Struct->GetSuperStruct())
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			// A super structure may have no children or none that match, so the outer loop filters
			// again instead of returning here.
			Field = Struct->Children;
		}
	}

	const UStruct* Struct;
	UField* Field;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

/** A range-for form of TFieldIterator. */
template<class T>
struct TFieldRange
{
	// Uses the iterator's defaults: inherited and deprecated fields are both included.
	explicit TFieldRange(const UStruct* InStruct) : Struct(InStruct) {}

	struct FIterator
	{
		TFieldIterator<T> It;
		// The other side is ignored: the loop ends when this iterator runs out, so it serves
		// range-for only and does not compare two positions.
		bool operator!=(const FIterator&) const { return (bool)It; }
		void operator++() { ++It; }
		T* operator*() const { return *It; }
	};
	FIterator begin() const { return FIterator{TFieldIterator<T>(Struct)}; }
	FIterator end() const { return FIterator{TFieldIterator<T>(nullptr)}; }

private:
	const UStruct* Struct;
};
