/*
 * Creates an object inside the given outer, or returns null for a missing class or outer, or an
 * abstract class.
 */
#include "Kismet/GameplayStatics.h"

UObject* UGameplayStatics::SpawnObject(TSubclassOf<UObject> ObjectClass, UObject* Outer)
{
	UClass* Class = ObjectClass;
	if (!Class || !Outer || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	return NewObject<UObject>(Outer, Class);
}
