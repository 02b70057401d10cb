/*
 * Implements the reflected types: structs, classes, functions and enums that describe memory and
 * calls at run time. A struct's fields are appended to a child list, Link gives them offsets and
 * chains them, and the initialise, destroy and copy routines then walk them to handle memory by
 * description alone. Native structures hand those routines their C++ operations instead, which
 * have to be taken over before Link because a size already set suppresses the computed layout.
 * Native classes are built by GetPrivateStaticClassBody, and their function tables must be filled
 * before Bind looks up a function's entry point.
 */
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/GCObject.h"
#include "Templates/Casts.h"
#include "ObjectPrivate.h"

IMPLEMENT_CORE_INTRINSIC_CLASS(UField)
IMPLEMENT_CORE_INTRINSIC_CLASS(UStruct)
IMPLEMENT_CORE_INTRINSIC_CLASS(UScriptStruct)
IMPLEMENT_CORE_INTRINSIC_CLASS(UClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UFunction)
IMPLEMENT_CORE_INTRINSIC_CLASS(UEnum)
IMPLEMENT_CORE_INTRINSIC_CLASS(UPackage)

UClass* UField::GetOwnerClass() const
{
	// The search begins at the outer, so a class asked for its owner never answers itself.
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (UClass* Class = Cast<UClass>(Outer))
		{
			return Class;
		}
	}
	return nullptr;
}

// Stops at the nearest struct of any kind. For a property whose outer is a function this gives the
// function, where GetOwnerClass goes on to the class around it.
UStruct* UField::GetOwnerStruct() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (UStruct* Struct = Cast<UStruct>(Outer))
		{
			return Struct;
		}
	}
	return nullptr;
}

// A struct counts as a child of itself. A null SomeBase gives false, because the loop ends before
// null is compared.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// Appends at the end, so Link lays fields out in the order they were added. Tail points at the
// link to be filled, which makes the empty list the same case as any other.
void UStruct::AddChild(UField* Field)
{
	UField** Tail = &Children;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Field;
	Field->Next = nullptr;
}

// Gives an offset to each property that has none and threads PropertyLink through this struct's
// properties and on into the super's chain. The super must be linked first, since its size,
// alignment and chain head are read here.
void UStruct::Link()
{
	// A size set beforehand, by a native class or by PrepareCppStructOps, is kept; only a zero
	// size is computed from the fields. It has to be tested before the end of this method fills it
	// in.
	const bool bNeedsLayout = PropertiesSize == 0;
	int32 Offset = SuperStruct ? SuperStruct->GetPropertiesSize() : 0;
	int32 Alignment = SuperStruct ? SuperStruct->GetMinAlignment() : 1;
	UProperty** LinkTail = &PropertyLink;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		UProperty* Property = Cast<UProperty>(Field);
		if (!Property)
		{
			continue;
		}
		Property->LinkInternal();
		if (Property->Offset_Internal == INDEX_NONE)
		{
			// After a one-byte property at 0 the running offset is 1, so a property of size and
			// alignment 4 lands at 4 and the next may start at 8.
			Offset = AlignUp(Offset, Property->GetMinAlignment());
			Property->Offset_Internal = Offset;
		}
		// Taking the larger end keeps the running offset from moving back when a property with a
		// preset offset lies before fields already seen.
		Offset = Property->Offset_Internal + Property->GetSize() > Offset ? Property->Offset_Internal + Property->GetSize() : Offset;
		Alignment = Property->GetMinAlignment() > Alignment ? Property->GetMinAlignment() : Alignment;
		*LinkTail = Property;
		LinkTail = &Property->PropertyLinkNext;
	}
	*LinkTail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	// The alignment only grows, so a stricter one set beforehand survives fields that need less.
	MinAlignment = Alignment > MinAlignment ? Alignment : MinAlignment;
	if (bNeedsLayout)
	{
		// A type defined by content: as large as its fields, and never empty, so that arrays of it work.
		PropertiesSize = AlignUp(Offset > 0 ? Offset : 1, MinAlignment);
	}
	bLinked = true;
}

// Walks Children and not PropertyLink, because that chain runs on into the super's properties,
// which InitializeStruct handles by its call to the super.
void UStruct::InitializeOwnProperties(void* Dest) const
{
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (UProperty* Property = Cast<UProperty>(Field))
		{
			Property->InitializeValue_InContainer(Dest);
		}
	}
}

void UStruct::DestroyOwnProperties(void* Dest) const
{
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (UProperty* Property = Cast<UProperty>(Field))
		{
			Property->DestroyValue_InContainer(Dest);
		}
	}
}

void UStruct::CopyOwnProperties(void* Dest, const void* Src) const
{
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (UProperty* Property = Cast<UProperty>(Field))
		{
			Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest), Property->ContainerPtrToValuePtr<void>(Src));
		}
	}
}

// Zeroes the whole element first, so bytes that no property covers are zero too, then initialises
// the super's part before its own, in the order of C++ constructors. Zeroing any later would wipe
// initialised values.
void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * PropertiesSize;
		FMemory::Memzero(Element, PropertiesSize);
		if (SuperStruct)
		{
			SuperStruct->InitializeStruct(Element);
		}
		InitializeOwnProperties(Element);
	}
}

// Runs in the reverse order of InitializeStruct, own properties before the super's. The memory
// itself stays with the caller.
void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Element = static_cast<uint8*>(Dest) + Index * PropertiesSize;
		DestroyOwnProperties(Element);
		if (SuperStruct)
		{
			SuperStruct->DestroyStruct(Element);
		}
	}
}

// Copies property by property, so padding and other bytes that no property describes keep their
// old content in Dest.
void UStruct::CopyStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* DestElement = static_cast<uint8*>(Dest) + Index * PropertiesSize;
		const uint8* SrcElement = static_cast<const uint8*>(Src) + Index * PropertiesSize;
		if (SuperStruct)
		{
			SuperStruct->CopyStruct(DestElement, SrcElement);
		}
		CopyOwnProperties(DestElement, SrcElement);
	}
}

void UStruct::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UStruct* This = static_cast<UStruct*>(InThis);
	Collector.AddReferencedObject(This->SuperStruct, This);
	for (UField* Field = This->Children; Field; Field = Field->Next)
	{
		// The collector is given a copy, so nothing written to that variable can disturb the walk
		// through the list.
		UField* Referenced = Field;
		Collector.AddReferencedObject(Referenced, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

namespace
{
	/** Owns the type operations that native structures register until their structure takes them. */
	struct FDeferredCppStructOps
	{
		// An entry leaves the map when PrepareCppStructOps takes its pointer, so the destructor
		// deletes just the operations that no structure took.
		TMap<FName, UScriptStruct::ICppStructOps*> OpsByName;

		~FDeferredCppStructOps()
		{
			for (const TPair<FName, UScriptStruct::ICppStructOps*>& Pair : OpsByName)
			{
				delete Pair.Value;
			}
		}
	};

	TMap<FName, UScriptStruct::ICppStructOps*>& GetDeferredCppStructOps()
	{
		// Built on the first call, so native structures can register during static initialisation
		// in whatever order their files run.
		static FDeferredCppStructOps DeferredOps;
		return DeferredOps.OpsByName;
	}
}

// Takes ownership of InCppStructOps. A second registration under the same name deletes the first
// object before its pointer is replaced.
void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
	TMap<FName, ICppStructOps*>& DeferredOps = GetDeferredCppStructOps();
	if (ICppStructOps** Existing = DeferredOps.Find(Target))
	{
		delete *Existing;
	}
	DeferredOps.Add(Target, InCppStructOps);
}

// Takes over the registered operations with the C++ type's size and alignment. Call it before
// Link, which then keeps that size; with nothing registered the struct stays as it was and is laid
// out from its fields.
void UScriptStruct::PrepareCppStructOps()
{
	TMap<FName, ICppStructOps*>& DeferredOps = GetDeferredCppStructOps();
	if (ICppStructOps** Found = DeferredOps.Find(GetFName()))
	{
		delete CppStructOps;
		// Found points into the map, so the pointer is read out before the entry is removed.
		CppStructOps = *Found;
		DeferredOps.Remove(GetFName());
		PropertiesSize = CppStructOps->GetSize();
		MinAlignment = CppStructOps->GetAlignment();
	}
}

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// The C++ type's own operation builds the whole element, so neither the zeroing nor the
		// walk over super and fields is done here.
		CppStructOps->Construct(static_cast<uint8*>(Dest) + Index * PropertiesSize);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * PropertiesSize);
	}
}

void UScriptStruct::CopyStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::CopyStruct(Dest, Src, ArrayDim);
		return;
	}
	// Copy takes the element count itself, unlike Construct and Destruct, which are called per
	// element.
	CppStructOps->Copy(Dest, Src, ArrayDim);
}

// Keeps one entry per name: registering a name again replaces its pointer. Names compare without
// regard to case.
void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == Name)
		{
			Entry.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
}

// Looks in this class alone; UFunction::Bind does the climb through the super classes.
FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == InName)
		{
			return Entry.Pointer;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	checkf(!FuncMap.Contains(FuncName), TEXT("A class cannot have two functions of the same name"));
	FuncMap.Add(FuncName, Function);
}

// The nearest class wins, so a function here hides one of the same name in a super class. Without
// bIncludeSuper the loop ends after this class.
UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
	}
	return nullptr;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		// The super's default object is made first, so by recursion the chain is created from the
		// root class down.
		if (UClass* SuperClass = GetSuperClass())
		{
			SuperClass->GetDefaultObject();
		}
		// A class named Foo gets a default object named Default__Foo, placed in the same outer as
		// the class.
		const FName DefaultName(*(FString(TEXT("Default__")) + GetName()));
		ClassDefaultObject = StaticConstructObject_Internal(const_cast<UClass*>(this), GetOuter(), DefaultName,
			RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	return ClassDefaultObject;
}

void UClass::CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) const
{
	// Content classes add no native references; their nearest native base knows its own.
	const UClass* Class = this;
	// One call is enough: the function found passes on to its bases through
	// Super::AddReferencedObjects, as those of UStruct and UClass do.
	while (Class && !Class->ClassAddReferencedObjects)
	{
		Class = Class->GetSuperClass();
	}
	if (Class)
	{
		Class->ClassAddReferencedObjects(Object, Collector);
	}
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = static_cast<UClass*>(InThis);
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	Collector.AddReferencedObject(This->ClassWithin, This);
	// The map is reported besides the child list, because AddFunctionToFunctionMap can add a
	// function that is not among Children.
	for (TPair<FName, UFunction*>& Pair : This->FuncMap)
	{
		Collector.AddReferencedObject(Pair.Value, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

void UClass::Link()
{
	UStruct::Link();
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (UFunction* Function = Cast<UFunction>(Field))
		{
			// Skips names already in the map, so linking again, or after a function was added by
			// hand, does not trip the duplicate check.
			if (!FuncMap.Contains(Function->GetFName()))
			{
				AddFunctionToFunctionMap(Function, Function->GetFName());
			}
		}
	}
}

UProperty* UFunction::GetReturnProperty() const
{
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		UProperty* Property = Cast<UProperty>(Field);
		if (Property && Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

// Looks at the direct outer only, unlike GetOwnerClass; null when that is not a class.
UClass* UFunction::GetOuterUClass() const
{
	return Cast<UClass>(GetOuter());
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	checkf(Func, TEXT("A reflected function without a native entry was called"));
	Func(Obj, Stack, RESULT_PARAM);
}

// Chooses what Invoke calls: the script interpreter's entry for a non-native function, otherwise
// the pointer registered under this name in the owner class or its nearest super that has one.
void UFunction::Bind()
{
	if (!HasAnyFunctionFlags(FUNC_Native))
	{
		Func = &UObject::ProcessInternal;
		return;
	}
	// Cleared first because the loop runs only while Func is null; an earlier binding would
	// otherwise be kept.
	Func = nullptr;
	for (UClass* Class = GetOwnerClass(); Class && !Func; Class = Class->GetSuperClass())
	{
		Func = Class->FindNativeFunction(GetFName());
	}
	checkf(Func, TEXT("A native function has no exec thunk in its class's native-function table"));
}

void UFunction::Link()
{
	// Must be read before UStruct::Link, which turns a zero size into a computed one.
	const bool bNativeBlock = PropertiesSize != 0;
	UStruct::Link();
	NumParms = 0;
	// MAX_uint16 stands for a function without a return value.
	ReturnValueOffset = MAX_uint16;
	int32 EndOfParms = 0;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		UProperty* Property = Cast<UProperty>(Field);
		if (!Property || !Property->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		++NumParms;
		EndOfParms = Property->Offset_Internal + Property->GetSize() > EndOfParms ? Property->Offset_Internal + Property->GetSize() : EndOfParms;
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = uint16(Property->Offset_Internal);
		}
	}
	// A native function's block keeps its given size. Otherwise only parameters count, not other
	// properties: parameters ending at 5 with alignment 4 give 8.
	ParmsSize = uint16(bNativeBlock ? PropertiesSize : AlignUp(EndOfParms, MinAlignment));
	if (NumParms == 0 && bNativeBlock == false)
	{
		ParmsSize = 0;
	}
}

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm)
{
	Names = InNames;
	CppForm = InCppForm;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	// When several names share a value, the first in the list is answered.
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Value == Value)
		{
			return Entry.Key;
		}
	}
	return NAME_None;
}

int64 UEnum::GetValueByName(FName Name) const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Key == Name)
		{
			return Entry.Value;
		}
	}
	// An unknown name gives -1, the same answer as an entry whose value is -1.
	return INDEX_NONE;
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}

// Builds the class object of a native class by hand in zeroed memory and stores it in ReturnClass,
// then fills in what the C++ type supplies.
void GetPrivateStaticClassBody(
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
	UClass* (*InWithinClassFn)())
{
	void* Memory = FMemory::Malloc(sizeof(UClass), alignof(UClass));
	FMemory::Memzero(Memory, sizeof(UClass));
	FObjectInitializer Initializer(static_cast<UObject*>(Memory), nullptr, nullptr, FName(Name), RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative);
	RunClassConstructor(Initializer, &UClass::__DefaultConstructor);

	// Published before anything else is asked for, so that the class chain can refer back to it.
	ReturnClass = static_cast<UClass*>(Memory);
	ReturnClass->AddToRoot();
	ReturnClass->SetInternalFlags(EInternalObjectFlags::Native);
	ReturnClass->ClassFlags = InClassFlags | CLASS_Native;
	ReturnClass->ClassCastFlags = InClassCastFlags;
	ReturnClass->ClassConfigName = FName(InConfigName);
	ReturnClass->ClassConstructor = InClassConstructor;
	ReturnClass->ClassAddReferencedObjects = InClassAddReferencedObjects;
	// With the C++ size set here, UStruct::Link does not compute one from the properties.
	ReturnClass->SetPropertiesSize(int32(InSize));
	ReturnClass->SetMinAlignment(int32(InAlignment));

	ReturnClass->SetClassInternal(UClass::StaticClass());
	UClass* SuperClass = InSuperClassFn();
	// A root class names itself as its super. It gets no super struct, which is what ends the
	// walks up the chain.
	if (SuperClass != ReturnClass)
	{
		ReturnClass->SetSuperStruct(SuperClass);
		// Only the flags in CLASS_Inherit pass down, whereas all of the super's cast flags do.
		ReturnClass->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
		ReturnClass->ClassCastFlags |= SuperClass->ClassCastFlags;
	}
	ReturnClass->ClassWithin = InWithinClassFn();
	ReturnClass->SetOuterInternal(CreatePackage(nullptr, PackageName));
	RegisterNativeFunc();
}
