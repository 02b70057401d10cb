// The part of every object that the object system itself manages.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

/**
 * Identity of an object: class, outer, name, flags and its slot in the object array. Set
 * from the object initializer of the construction in progress, so that constructors of
 * derived classes never have to pass them on.
 */
class COREUOBJECT_API UObjectBase
{
public:
	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	int32 GetUniqueID() const { return InternalIndex; }

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }
	void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
	void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }

	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const { return (uint32(InternalFlags) & uint32(FlagsToCheck)) != 0; }
	void SetInternalFlags(EInternalObjectFlags NewFlags) { InternalFlags = EInternalObjectFlags(uint32(InternalFlags) | uint32(NewFlags)); }
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) { InternalFlags = EInternalObjectFlags(uint32(InternalFlags) & ~uint32(FlagsToClear)); }

	/** For the object system only: class objects learn their class once UClass itself exists. */
	void SetClassInternal(UClass* NewClass) { ClassPrivate = NewClass; }
	void SetOuterInternal(UObject* NewOuter) { OuterPrivate = NewOuter; }

protected:
	UObjectBase();
	virtual ~UObjectBase();

private:
	friend class FUObjectArray;

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
	EInternalObjectFlags InternalFlags;
};

/** The table of every live object; garbage collection walks it. */
class COREUOBJECT_API FUObjectArray
{
public:
	static FUObjectArray& Get();

	int32 Num() const { return Objects.Num(); }
	/** The object in a slot, or null for a free slot. */
	UObjectBase* GetObject(int32 Index) const { return Objects[Index]; }

	void AddObject(UObjectBase* Object);
	void RemoveObject(UObjectBase* Object);

	/** Objects by name, for look-up. */
	const TArray<UObjectBase*>* FindByName(FName Name) const { return ObjectsByName.Find(Name); }

private:
	TArray<UObjectBase*> Objects;
	TArray<int32> FreeSlots;
	TMap<FName, TArray<UObjectBase*>> ObjectsByName;
};
