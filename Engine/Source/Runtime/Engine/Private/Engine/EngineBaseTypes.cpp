/*
 * Passes a tick to its target actor unless that is null or being destroyed.
 */
#include "Engine/EngineBaseTypes.h"

#include "GameFramework/Actor.h"

void FActorTickFunction::ExecuteTick(float DeltaTime)
{
	if (Target && !Target->IsActorBeingDestroyed())
	{
		Target->Tick(DeltaTime);
	}
}
