/*
 * Gives a new object its identity from an initializer and keeps it in a global table until it is
 * destroyed. The initializer is passed through a thread-local pointer, because the UObjectBase
 * constructor takes no arguments. RunClassConstructor sets this pointer around a constructor, and
 * the base constructor copies from it and then registers the object by slot and by name.
 */
#include "UObject/UObjectBase.h"
#include "UObject/Object.h"

namespace
{
	/** The initializer of the innermost construction running on this thread. */
	thread_local FObjectInitializer* GCurrentInitializer = nullptr;
}

/** Makes an initializer the current one for the duration of a construction. */
class FScopedObjectConstruction
{
public:
	explicit FScopedObjectConstruction(FObjectInitializer& Initializer)
		: Previous(GCurrentInitializer)
	{
		GCurrentInitializer = &Initializer;
	}
	// Restoring the previous pointer lets constructions nest: when an inner object is finished,
	// the outer one finds its own initializer again.
	~FScopedObjectConstruction() { GCurrentInitializer = Previous; }

private:
	FObjectInitializer* Previous;
};

void RunClassConstructor(FObjectInitializer& Initializer, void (*Constructor)(const FObjectInitializer&))
{
	FScopedObjectConstruction Scope(Initializer);
	Constructor(Initializer);
}

FObjectInitializer::FObjectInitializer()
{
	// Inside a construction this copies the current initializer; outside one the members keep
	// their defaults.
	if (GCurrentInitializer)
	{
		*this = *GCurrentInitializer;
	}
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Obj(InObj)
	, Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
{
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(GCurrentInitializer, TEXT("FObjectInitializer::Get() called outside the construction of an object"));
	return *GCurrentInitializer;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return GCurrentInitializer;
}

UObjectBase::UObjectBase()
	: ObjectFlags(RF_NoFlags)
	, InternalIndex(INDEX_NONE)
	, ClassPrivate(nullptr)
	, OuterPrivate(nullptr)
	, InternalFlags(EInternalObjectFlags::None)
{
	// Objects are only ever made by the object system, which prepares an initializer first.
	const FObjectInitializer* Initializer = FObjectInitializer::GetCurrent();
	// Comparing addresses makes sure that the initializer describes this very object and not an
	// outer one still under construction.
	checkf(Initializer && static_cast<void*>(Initializer->GetObj()) == static_cast<void*>(this),
		TEXT("Objects must be created with NewObject, not constructed directly"));
	ObjectFlags = Initializer->GetFlags();
	ClassPrivate = Initializer->GetClass();
	OuterPrivate = Initializer->GetOuter();
	NamePrivate = Initializer->GetName();
	// Must come after the name is set, since the table files the object under it.
	FUObjectArray::Get().AddObject(this);
}

UObjectBase::~UObjectBase()
{
	FUObjectArray::Get().RemoveObject(this);
}

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects outlive static destruction, as they do in the engine.
	static FUObjectArray* Singleton = new FUObjectArray;
	return *Singleton;
}

void FUObjectArray::AddObject(UObjectBase* Object)
{
	if (FreeSlots.Num() > 0)
	{
		// Takes the slot freed last: after the object in slot 5 is removed, the next one added
		// gets index 5.
		Object->InternalIndex = FreeSlots.Pop();
		Objects[Object->InternalIndex] = Object;
	}
	else
	{
		Object->InternalIndex = Objects.Add(Object);
	}
	ObjectsByName.FindOrAdd(Object->NamePrivate).Add(Object);
}

void FUObjectArray::RemoveObject(UObjectBase* Object)
{
	if (Object->InternalIndex == INDEX_NONE)
	{
		return;
	}
	// The slot is emptied rather than removed, so the indices of other objects stay valid.
	Objects[Object->InternalIndex] = nullptr;
	FreeSlots.Add(Object->InternalIndex);
	Object->InternalIndex = INDEX_NONE;
	// Found by the current name, which must therefore be the one the object was added under.
	if (TArray<UObjectBase*>* SameName = ObjectsByName.Find(Object->NamePrivate))
	{
		SameName->Remove(Object);
		if (SameName->Num() == 0)
		{
			ObjectsByName.Remove(Object->NamePrivate);
		}
	}
}
