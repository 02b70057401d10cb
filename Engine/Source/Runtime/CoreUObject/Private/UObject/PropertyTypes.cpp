/*
 * Handles property values without knowing their C++ types: sizing, initializing, copying and
 * destroying them, and reporting the objects they refer to. The base class treats a value as plain
 * memory, structure properties pass the work to their structure type, and containers use
 * short-lived helpers that combine an untyped FScriptArray, FScriptMap or FScriptSet with the
 * properties of its elements. LinkInternal has to run before container or structure values are
 * touched, because it settles the sizes that pointer steps depend on.
 */
#include "UObject/UnrealType.h"
#include "UObject/GCObject.h"
#include "Templates/Casts.h"

IMPLEMENT_CORE_INTRINSIC_CLASS(UProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UNumericProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UByteProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UInt8Property)
IMPLEMENT_CORE_INTRINSIC_CLASS(UInt16Property)
IMPLEMENT_CORE_INTRINSIC_CLASS(UIntProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UInt64Property)
IMPLEMENT_CORE_INTRINSIC_CLASS(UUInt16Property)
IMPLEMENT_CORE_INTRINSIC_CLASS(UUInt32Property)
IMPLEMENT_CORE_INTRINSIC_CLASS(UUInt64Property)
IMPLEMENT_CORE_INTRINSIC_CLASS(UFloatProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UDoubleProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UBoolProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UStrProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UNameProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UTextProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UObjectPropertyBase)
IMPLEMENT_CORE_INTRINSIC_CLASS(UObjectProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UClassProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UStructProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UEnumProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UArrayProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(UMapProperty)
IMPLEMENT_CORE_INTRINSIC_CLASS(USetProperty)

void UProperty::InitializeValueInternal(void* Dest) const
{
	// Zeroes the whole value. Types for which zero bytes are not a valid start must override this,
	// as UStructProperty does.
	FMemory::Memzero(Dest, GetSize());
}

void UProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	// A bitwise copy: three elements of 4 bytes copy 12 bytes. It would make two containers share
	// one allocation, which is why the container properties override it. The cast widens Count
	// before the multiplication.
	FMemory::Memcpy(Dest, Src, SIZE_T(Count) * ElementSize);
}

void UBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Elements are read and written through the accessors, one byte apart, rather than copied
		// as raw bytes.
		SetPropertyValue(static_cast<uint8*>(Dest) + Index, GetPropertyValue(static_cast<const uint8*>(Src) + Index));
	}
}

void UObjectPropertyBase::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const
{
	// Passes the slot itself by reference, not a copy of the pointer, as the collector's interface
	// takes a UObject*&.
	Collector.AddReferencedObject(*static_cast<UObject**>(Value), nullptr, this);
}

// Reports what the property object itself points to, so that its type stays alive as long as the
// property does. References inside values are reported by AddReferencedObjectsInValue instead.
void UObjectPropertyBase::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(static_cast<UObjectPropertyBase*>(InThis)->PropertyClass, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

void UClassProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(static_cast<UClassProperty*>(InThis)->MetaClass, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

int32 UStructProperty::GetMinAlignment() const
{
	return Struct->GetMinAlignment();
}

void UStructProperty::LinkInternal()
{
	// The size read below is final only once the structure is linked. An earlier value would
	// misplace whatever is laid out after this property.
	checkf(Struct && Struct->IsLinked(), TEXT("A structure property needs a complete structure type"));
	ElementSize = Struct->GetPropertiesSize();
}

bool UStructProperty::ContainsObjectReference() const
{
	// Recurses through nested structures and containers and stops at the first member that can
	// hold a reference. The collector uses the answer to skip whole properties.
	for (UProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

void UStructProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const
{
	for (UProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->ContainsObjectReference())
		{
			// A member may be a fixed-size array, so each of its ArrayDim elements is visited.
			// Value is the start of the structure, and the member's offset is applied to it.
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				Property->AddReferencedObjectsInValue(Property->ContainerPtrToValuePtr<void>(Value, Index), Collector);
			}
		}
	}
}

void UStructProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(static_cast<UStructProperty*>(InThis)->Struct, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

void UStructProperty::InitializeValueInternal(void* Dest) const
{
	// Covers the whole fixed-size array in one call, so callers pass the address of the first
	// element.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void UStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void UStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	Struct->CopyStruct(Dest, Src, Count);
}

int32 UEnumProperty::GetMinAlignment() const
{
	return UnderlyingProp->GetMinAlignment();
}

void UEnumProperty::LinkInternal()
{
	// An enum value is stored exactly like its underlying integer. UnderlyingProp is not linked
	// here, so its ElementSize must already be set.
	ElementSize = UnderlyingProp->ElementSize;
}

void UEnumProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UEnumProperty* This = static_cast<UEnumProperty*>(InThis);
	Collector.AddReferencedObject(This->Enum, InThis);
	Collector.AddReferencedObject(This->UnderlyingProp, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

// Arrays ----------------------------------------------------------------------------------

void UArrayProperty::LinkInternal()
{
	// Inner is linked first because the helpers take their stride from its size. The property's
	// own ElementSize covers only the array header, however many elements it holds.
	Inner->LinkInternal();
	ElementSize = sizeof(FScriptArray);
}

bool UArrayProperty::ContainsObjectReference() const
{
	return Inner->ContainsObjectReference();
}

void UArrayProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const
{
	FScriptArrayHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Inner->AddReferencedObjectsInValue(Helper.GetRawPtr(Index), Collector);
	}
}

void UArrayProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(static_cast<UArrayProperty*>(InThis)->Inner, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

void UArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// ElementSize here is the header size, so with ArrayDim 3 and a 16-byte header the arrays
		// at offsets 0, 16 and 32 are emptied.
		FScriptArrayHelper(this, static_cast<uint8*>(Dest) + Index * ElementSize).EmptyValues();
	}
}

void UArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FScriptArrayHelper DestHelper(this, static_cast<uint8*>(Dest) + Index * ElementSize);
		FScriptArrayHelper SrcHelper(this, static_cast<const uint8*>(Src) + Index * ElementSize);
		// The old elements are destroyed, then new ones are initialized, so that the element copy
		// writes into valid values. Dest and Src must be different arrays, since emptying one
		// would empty the other.
		DestHelper.EmptyValues();
		DestHelper.AddValues(SrcHelper.Num());
		for (int32 Element = 0; Element < SrcHelper.Num(); ++Element)
		{
			Inner->CopyCompleteValue(DestHelper.GetRawPtr(Element), SrcHelper.GetRawPtr(Element));
		}
	}
}

FScriptArrayHelper::FScriptArrayHelper(const UArrayProperty* InProperty, const void* InArray)
	: Inner(InProperty->Inner)
	, Array(static_cast<FScriptArray*>(const_cast<void*>(InArray)))
	, ElementSize(InProperty->Inner->GetSize())
	, ElementAlignment(uint32(InProperty->Inner->GetMinAlignment()))
{
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index) const
{
	// Index 0 is accepted even for an empty array. The result is then just the data pointer and
	// must not be read.
	check(Index == 0 || IsValidIndex(Index));
	return static_cast<uint8*>(Array->GetData()) + SIZE_T(Index) * ElementSize;
}

int32 FScriptArrayHelper::AddValues(int32 Count)
{
	// Add only makes room and may move the storage, so element pointers are fetched after it and
	// any taken earlier are stale.
	const int32 FirstIndex = Array->Add(Count, ElementSize, ElementAlignment);
	for (int32 Index = FirstIndex; Index < FirstIndex + Count; ++Index)
	{
		uint8* Element = GetRawPtr(Index);
		// The new memory has undefined contents, so it is cleared before the inner property sets
		// its start value.
		FMemory::Memzero(Element, ElementSize);
		Inner->InitializeValue(Element);
	}
	return FirstIndex;
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	// The untyped array only moves bytes, so the elements have to release what they own before
	// Remove closes the gap. The whole range from Index to Index + Count must exist.
	for (int32 Element = Index; Element < Index + Count; ++Element)
	{
		Inner->DestroyValue(GetRawPtr(Element));
	}
	Array->Remove(Index, Count, ElementSize, ElementAlignment);
}

void FScriptArrayHelper::EmptyValues()
{
	for (int32 Element = 0; Element < Num(); ++Element)
	{
		Inner->DestroyValue(GetRawPtr(Element));
	}
	// A slack of 0 asks the array to keep no spare room.
	Array->Empty(0, ElementSize, ElementAlignment);
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	// Growing from 5 to 8 adds 3 initialized values, while shrinking from 5 to 3 removes 2
	// starting at index 3. An equal size changes nothing.
	if (NewNum > Num())
	{
		AddValues(NewNum - Num());
	}
	else if (NewNum < Num())
	{
		RemoveValues(NewNum, Num() - NewNum);
	}
}

// Maps ------------------------------------------------------------------------------------

void UMapProperty::LinkInternal()
{
	KeyProp->LinkInternal();
	ValueProp->LinkInternal();
	ElementSize = sizeof(FScriptMap);
	// The layout depends on the sizes and alignments of key and value, so both must be linked
	// before it is computed. It is kept on the property, and each helper reads it from there.
	MapLayout = FScriptMap::GetScriptLayout(KeyProp->GetSize(), KeyProp->GetMinAlignment(), ValueProp->GetSize(), ValueProp->GetMinAlignment());
}

bool UMapProperty::ContainsObjectReference() const
{
	return KeyProp->ContainsObjectReference() || ValueProp->ContainsObjectReference();
}

void UMapProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const
{
	FScriptMapHelper Helper(this, Value);
	// Relies on the pairs occupying indices 0 to Num() - 1 without gaps, as do the other loops
	// over maps in this property.
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		KeyProp->AddReferencedObjectsInValue(Helper.GetKeyPtr(Index), Collector);
		ValueProp->AddReferencedObjectsInValue(Helper.GetValuePtr(Index), Collector);
	}
}

void UMapProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UMapProperty* This = static_cast<UMapProperty*>(InThis);
	Collector.AddReferencedObject(This->KeyProp, InThis);
	Collector.AddReferencedObject(This->ValueProp, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

void UMapProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		FScriptMapHelper(this, static_cast<uint8*>(Dest) + Index * ElementSize).EmptyValues();
	}
}

void UMapProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FScriptMapHelper DestHelper(this, static_cast<uint8*>(Dest) + Index * ElementSize);
		FScriptMapHelper SrcHelper(this, static_cast<const uint8*>(Src) + Index * ElementSize);
		DestHelper.EmptyValues();
		for (int32 Pair = 0; Pair < SrcHelper.Num(); ++Pair)
		{
			// Pairs are appended without comparing keys, which is enough because the keys of the
			// source map are already distinct. Lookup by key is not dependable until the single
			// Rehash after the loop.
			const int32 NewPair = DestHelper.AddDefaultValue_Invalid_NeedsRehash();
			KeyProp->CopyCompleteValue(DestHelper.GetKeyPtr(NewPair), SrcHelper.GetKeyPtr(Pair));
			ValueProp->CopyCompleteValue(DestHelper.GetValuePtr(NewPair), SrcHelper.GetValuePtr(Pair));
		}
		DestHelper.Rehash();
	}
}

FScriptMapHelper::FScriptMapHelper(const UMapProperty* InProperty, const void* InMap)
	: KeyProp(InProperty->KeyProp)
	, ValueProp(InProperty->ValueProp)
	, Map(static_cast<FScriptMap*>(const_cast<void*>(InMap)))
	, Layout(InProperty->MapLayout)
{
}

uint8* FScriptMapHelper::GetPairPtr(int32 Index) const
{
	// Yields the start of the slot. Key and value lie at the layout's offsets from it, and the
	// stride is the full slot size.
	return static_cast<uint8*>(Map->GetData(Index, Layout.SetElementSize));
}

int32 FScriptMapHelper::AddDefaultValue_Invalid_NeedsRehash()
{
	const int32 Index = Map->AddUninitialized(Layout.SetElementSize, uint32(Layout.SetElementAlignment));
	uint8* Pair = GetPairPtr(Index);
	// Clears the entire slot, not just the key and value, before both are initialized. The caller
	// must then write the key and call Rehash, since nothing here hashes it.
	FMemory::Memzero(Pair, Layout.SetElementSize);
	KeyProp->InitializeValue(Pair + Layout.KeyOffset);
	ValueProp->InitializeValue(Pair + Layout.ValueOffset);
	return Index;
}

void FScriptMapHelper::EmptyValues()
{
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		// Keys and values may own memory that the untyped map knows nothing about, so they are
		// destroyed before the storage is dropped.
		KeyProp->DestroyValue(GetKeyPtr(Index));
		ValueProp->DestroyValue(GetValuePtr(Index));
	}
	Map->Empty(Layout.SetElementSize, uint32(Layout.SetElementAlignment));
}

// Sets ------------------------------------------------------------------------------------

void USetProperty::LinkInternal()
{
	ElementProp->LinkInternal();
	// No layout is stored for sets. FScriptSetHelper works it out from ElementProp each time one
	// is constructed, so ElementProp has to be linked by then.
	ElementSize = sizeof(FScriptSet);
}

bool USetProperty::ContainsObjectReference() const
{
	return ElementProp->ContainsObjectReference();
}

void USetProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector) const
{
	FScriptSetHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		ElementProp->AddReferencedObjectsInValue(Helper.GetElementPtr(Index), Collector);
	}
}

void USetProperty::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(static_cast<USetProperty*>(InThis)->ElementProp, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}

void USetProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Steps from one set header to the next, since ElementSize here is the property's and not
		// that of the elements inside the set.
		FScriptSetHelper(this, static_cast<uint8*>(Dest) + Index * ElementSize).EmptyValues();
	}
}

void USetProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FScriptSetHelper DestHelper(this, static_cast<uint8*>(Dest) + Index * ElementSize);
		FScriptSetHelper SrcHelper(this, static_cast<const uint8*>(Src) + Index * ElementSize);
		// Dest is emptied before Src is read, so the two must be different sets.
		DestHelper.EmptyValues();
		for (int32 Element = 0; Element < SrcHelper.Num(); ++Element)
		{
			const int32 NewElement = DestHelper.AddDefaultValue_Invalid_NeedsRehash();
			ElementProp->CopyCompleteValue(DestHelper.GetElementPtr(NewElement), SrcHelper.GetElementPtr(Element));
		}
		// One rehash after the loop makes the copied elements findable, which avoids rebuilding
		// the hash for every element.
		DestHelper.Rehash();
	}
}

FScriptSetHelper::FScriptSetHelper(const USetProperty* InProperty, const void* InSet)
	: ElementProp(InProperty->ElementProp)
	, Set(static_cast<FScriptSet*>(const_cast<void*>(InSet)))
{
	const FScriptSetLayout Layout = FScriptSet::GetScriptLayout(ElementProp->GetSize(), ElementProp->GetMinAlignment());
	// This is the size of a whole set slot, which can exceed that of the bare element, so it
	// serves as the stride and not as the size of a value.
	ElementSize = Layout.Size;
	ElementAlignment = uint32(Layout.Alignment);
}

uint8* FScriptSetHelper::GetElementPtr(int32 Index) const
{
	return static_cast<uint8*>(Set->GetData(Index, ElementSize));
}

int32 FScriptSetHelper::AddDefaultValue_Invalid_NeedsRehash()
{
	// Adding may move the storage, so the element pointer is looked up afterwards by index.
	const int32 Index = Set->AddUninitialized(ElementSize, ElementAlignment);
	uint8* Element = GetElementPtr(Index);
	FMemory::Memzero(Element, ElementSize);
	ElementProp->InitializeValue(Element);
	return Index;
}

void FScriptSetHelper::EmptyValues()
{
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		// Elements release what they own first, because Empty receives only a size and an
		// alignment and cannot run their cleanup.
		ElementProp->DestroyValue(GetElementPtr(Index));
	}
	Set->Empty(ElementSize, ElementAlignment);
}
