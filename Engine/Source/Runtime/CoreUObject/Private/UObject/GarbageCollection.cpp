/*
 * Mark-and-sweep collection of UObjects. CollectGarbage flags the objects in the global array as
 * Unreachable, then a collector clears that flag on the roots, on what registered FGCObjects
 * report and on whatever those lead to. Objects still flagged go through BeginDestroy,
 * FinishDestroy and freeing in separate passes. FGCObject instances enter a shared list on
 * construction and leave it on destruction, which lets native code outside the object graph hold
 * references.
 */
#include "UObject/GCObject.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "ObjectPrivate.h"

namespace
{
	TArray<FGCObject*>& GetReferencers()
	{
		// Built on the first call, so an FGCObject constructed during static initialization can
		// already register.
		static TArray<FGCObject*> Referencers;
		return Referencers;
	}

	/** Marks every object reachable from the roots: a plain depth-first walk with an explicit stack. */
	class FReachabilityCollector final : public FReferenceCollector
	{
	public:
		void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const UProperty* InReferencingProperty) override
		{
			(void)InReferencingObject;
			(void)InReferencingProperty;
			Mark(InObject);
		}

		void Mark(UObject* Object)
		{
			// The flag doubles as the visited mark. Clearing it before the push means an object
			// enters Pending at most once per collection, so reference cycles end.
			if (Object && Object->HasAnyInternalFlags(EInternalObjectFlags::Unreachable))
			{
				Object->ClearInternalFlags(EInternalObjectFlags::Unreachable);
				Pending.Add(Object);
			}
		}

		void Drain()
		{
			while (Pending.Num() > 0)
			{
				UObject* Object = Pending.Pop();
				AddReferencesOf(Object);
			}
		}

	private:
		void AddReferencesOf(UObject* Object)
		{
			UClass* Class = Object->GetClass();
			Mark(Class);
			Mark(Object->GetOuter());
			for (UProperty* Property = Class ? Class->PropertyLink : nullptr; Property; Property = Property->PropertyLinkNext)
			{
				if (!Property->ContainsObjectReference())
				{
					continue;
				}
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					Property->AddReferencedObjectsInValue(Property->ContainerPtrToValuePtr<void>(Object, Index), *this);
				}
			}
			if (Class)
			{
				Class->CallAddReferencedObjects(Object, *this);
			}
		}

		TArray<UObject*> Pending;
	};
}

FGCObject::FGCObject()
{
	GetReferencers().Add(this);
}

FGCObject::FGCObject(const FGCObject&)
{
	// The copy lives at its own address, so it needs its own entry for the destructor to remove.
	GetReferencers().Add(this);
}

FGCObject::~FGCObject()
{
	GetReferencers().Remove(this);
}

const TArray<FGCObject*>& FGCObject::GetAllReferencers()
{
	return GetReferencers();
}

void CollectGarbage(EObjectFlags KeepFlags)
{
	FUObjectArray& Array = FUObjectArray::Get();
	TArray<UObject*> Candidates;
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		if (UObject* Object = static_cast<UObject*>(Array.GetObject(Index)))
		{
			Object->SetInternalFlags(EInternalObjectFlags::Unreachable);
			Candidates.Add(Object);
		}
	}

	FReachabilityCollector Collector;
	for (UObject* Object : Candidates)
	{
		if (Object->IsRooted() || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags)))
		{
			Collector.Mark(Object);
		}
	}
	for (FGCObject* Referencer : GetReferencers())
	{
		Referencer->AddReferencedObjects(Collector);
	}
	// Roots have only been queued so far. Their references are followed here, so the flag does not
	// tell live objects from dead ones until this returns.
	Collector.Drain();

	TArray<UObject*> Unreachable;
	for (UObject* Object : Candidates)
	{
		if (Object->HasAnyInternalFlags(EInternalObjectFlags::Unreachable))
		{
			Unreachable.Add(Object);
		}
	}
	// Every unreachable object begins its destruction while all of them still exist.
	for (UObject* Object : Unreachable)
	{
		Object->SetFlags(RF_BeginDestroyed);
		Object->BeginDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->SetFlags(RF_FinishDestroyed);
		Object->FinishDestroy();
	}
	// Instances go before types: destroying an instance of a content class walks its class's properties.
	TArray<UObject*> Types;
	for (UObject* Object : Unreachable)
	{
		if (Object->IsA(UField::StaticClass()))
		{
			Types.Add(Object);
		}
		else
		{
			DestroyObjectInternal(Object);
		}
	}
	for (UObject* Type : Types)
	{
		DestroyObjectInternal(Type);
	}
}
