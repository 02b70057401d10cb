/*
 * Core object services: creating and freeing objects, finding them by name or path, and walking
 * their outer and class chains. A name must be unique within its outer, which
 * StaticConstructObject_Internal checks before it allocates. Construction zeroes the memory, runs
 * the class constructor and then sets up the properties that content classes added.
 * DestroyObjectInternal takes these steps back in the opposite order.
 */
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "ObjectPrivate.h"

IMPLEMENT_CORE_INTRINSIC_CLASS(UObject)

void UObject::StaticRegisterNativesUObject()
{
}

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	(void)ObjectInitializer;
}

UObject::~UObject()
{
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	const UObject* Outer = GetOuter();
	if (!Outer || Outer == StopOuter)
	{
		return GetName();
	}
	// A sub-object of a package's object is separated by ':', every other level by '.'.
	const UObject* OuterOuter = Outer->GetOuter();
	// With A in package /Game/Map, B in A and C in B, the path of C is "/Game/Map.A:B.C": only B
	// has an outer that sits directly in a package.
	const bool bSubobjectOfTopLevel = !Outer->IsA<UPackage>() && OuterOuter && OuterOuter->IsA<UPackage>();
	return Outer->GetPathName(StopOuter) + (bSubobjectOfTopLevel ? TEXT(":") : TEXT(".")) + GetName();
}

FString UObject::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The cast relies on the rule checked at construction that only a package may lack an outer.
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
	for (const UClass* Class = GetClass(); Class; Class = Class->GetSuperClass())
	{
		if (Class == SomeBase)
		{
			return true;
		}
	}
	return false;
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, TEXT("Failed to find a reflected function by name"));
	return Function;
}

namespace
{
	/** Splits "Outer.Name" or "Outer:Name" at its last delimiter. */
	bool SplitObjectPath(const FString& Path, FString& OuterPath, FString& ObjectName)
	{
		// Scanning from the end leaves the longest outer path: "P.A:B" gives "P.A" and "B". Index
		// 0 is not examined, so a leading delimiter never yields an empty outer path.
		for (int32 Index = Path.Len() - 1; Index > 0; --Index)
		{
			if (Path[Index] == TEXT('.') || Path[Index] == TEXT(':'))
			{
				OuterPath = Path.Left(Index);
				ObjectName = Path.Mid(Index + 1);
				return true;
			}
		}
		return false;
	}

	bool MatchesClass(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		// A null Class accepts any object.
		return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass)
{
	const TArray<UObjectBase*>* SameName = FUObjectArray::Get().FindByName(InName);
	if (!SameName)
	{
		return nullptr;
	}
	for (UObjectBase* Base : *SameName)
	{
		UObject* Object = static_cast<UObject*>(Base);
		// ANY_PACKAGE matches objects that sit directly in some package, not sub-objects or
		// outermost packages. A null InOuter matches only objects without an outer.
		const bool bOuterMatches = InOuter == ANY_PACKAGE
			? Object->GetOuter() && Object->GetOuter()->IsA<UPackage>()
			: Object->GetOuter() == InOuter;
		if (bOuterMatches && MatchesClass(Object, Class, bExactClass))
		{
			return Object;
		}
	}
	return nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	FString OuterPath;
	FString ObjectName;
	if (SplitObjectPath(FString(Name), OuterPath, ObjectName))
	{
		// The outer path is resolved recursively with no class filter. ANY_PACKAGE becomes null
		// here, so the first part of a full path has to name an object without an outer.
		UObject* NamedOuter = StaticFindObject(nullptr, InOuter == ANY_PACKAGE ? nullptr : InOuter, *OuterPath);
		return NamedOuter ? StaticFindObjectFast(Class, NamedOuter, FName(*ObjectName, FNAME_Find), bExactClass) : nullptr;
	}
	// FNAME_Find does not register a new name, so a name nobody has used comes back as None and
	// the search can stop.
	const FName ShortName(Name, FNAME_Find);
	return ShortName.IsNone() ? nullptr : StaticFindObjectFast(Class, InOuter, ShortName, bExactClass);
}

void GetObjectsWithOuter(const UObject* InOuter, TArray<UObject*>& OutObjects, bool bIncludeNestedObjects)
{
	FUObjectArray& Array = FUObjectArray::Get();
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		UObject* Object = static_cast<UObject*>(Array.GetObject(Index));
		if (!Object)
		{
			continue;
		}
		// Without nested objects the step yields null, so only the immediate outer is compared.
		for (UObject* Outer = Object->GetOuter(); Outer; Outer = bIncludeNestedObjects ? Outer->GetOuter() : nullptr)
		{
			if (Outer == InOuter)
			{
				OutObjects.Add(Object);
				break;
			}
		}
	}
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
	static TMap<FName, int32> NextSuffixByClass;
	// The counter is shared by all outers of a class name and only goes up, so later calls do not
	// retry suffixes already handed out. The search below still skips names that were taken
	// explicitly.
	int32& Suffix = NextSuffixByClass.FindOrAdd(Class->GetFName());
	for (;;)
	{
		const FName Candidate(*(Class->GetName() + TEXT("_") + FString::FromInt(Suffix++)));
		if (!StaticFindObjectFast(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags)
{
	checkf(Class && Class->ClassConstructor, TEXT("NewObject needs a class that has been registered"));
	checkf(!Class->HasAnyClassFlags(CLASS_Abstract) || (SetFlags & RF_ClassDefaultObject), TEXT("Objects of an abstract class cannot be created"));
	checkf(InOuter || Class->IsChildOf(UPackage::StaticClass()), TEXT("Every object but a package needs an outer"));
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	checkf(!StaticFindObjectFast(nullptr, InOuter, Name), TEXT("An object of that name already exists in that outer"));

	// At least 16 bytes: a class aligned to 8 gets 16, one aligned to 32 keeps 32.
	const int32 Alignment = Class->GetMinAlignment() > 16 ? Class->GetMinAlignment() : 16;
	void* Memory = FMemory::Malloc(Class->GetPropertiesSize(), Alignment);
	FMemory::Memzero(Memory, Class->GetPropertiesSize());
	UObject* Object = static_cast<UObject*>(Memory);

	FObjectInitializer Initializer(Object, Class, InOuter, Name, SetFlags);
	RunClassConstructor(Initializer, Class->ClassConstructor);

	// Properties that content added to native classes are not known to any C++ constructor;
	// an instance starts with the values its class's default object holds, as content set them.
	UObject* Defaults = (SetFlags & RF_ClassDefaultObject) ? nullptr : Class->GetDefaultObject(false);
	// Climbs from the most derived class and stops at the first native one. Without a default
	// object to copy from, as when the default object itself is being built, the properties keep
	// their initialized values.
	for (UClass* ContentClass = Class; ContentClass && !ContentClass->IsNative(); ContentClass = ContentClass->GetSuperClass())
	{
		ContentClass->InitializeOwnProperties(Object);
		for (TFieldIterator<UProperty> It(ContentClass, EFieldIteratorFlags::ExcludeSuper); Defaults && It; ++It)
		{
			It->CopyCompleteValue(It->ContainerPtrToValuePtr<void>(Object), It->ContainerPtrToValuePtr<void>(Defaults));
		}
	}
	if (SetFlags & (RF_MarkAsRootSet | RF_MarkAsNative))
	{
		Object->AddToRoot();
	}
	if (SetFlags & RF_MarkAsNative)
	{
		Object->SetInternalFlags(EInternalObjectFlags::Native);
	}
	Object->PostInitProperties();
	return Object;
}

void DestroyObjectInternal(UObject* Object)
{
	// Content properties are destroyed first, while the object still has its class pointer and its
	// memory.
	for (UClass* ContentClass = Object->GetClass(); ContentClass && !ContentClass->IsNative(); ContentClass = ContentClass->GetSuperClass())
	{
		ContentClass->DestroyOwnProperties(Object);
	}
	// The memory came from FMemory::Malloc, so the destructor is called explicitly and the block
	// is returned to the same allocator.
	Object->~UObject();
	FMemory::Free(Object);
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	const FName Name(PackageName);
	if (UObject* Existing = StaticFindObjectFast(UPackage::StaticClass(), InOuter, Name))
	{
		return static_cast<UPackage*>(Existing);
	}
	return static_cast<UPackage*>(StaticConstructObject_Internal(UPackage::StaticClass(), InOuter, Name, RF_Public));
}

UPackage* GetAnyPackageMarker()
{
	// Only the address matters. No UPackage is ever constructed in this storage, so the result may
	// be compared but not dereferenced.
	alignas(UPackage) static unsigned char Marker[sizeof(UPackage)];
	return reinterpret_cast<UPackage*>(Marker);
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		// The static pointer is not visible to the collector, so the root flag is what keeps the
		// package alive.
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}
