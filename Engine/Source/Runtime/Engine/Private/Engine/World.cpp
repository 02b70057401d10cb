/*
 * Manages the life of the actors in a world: spawning, beginning play, ticking, ending play and
 * removal. The Actors list is the shared state, and loops run over copies of it because actor code
 * may spawn or destroy actors meanwhile.
 */
#include "Engine/World.h"

#include "GameFramework/Actor.h"

AActor* UWorld::SpawnActor(UClass* Class)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class, MakeUniqueObjectName(this, Class));
	Actors.Add(Actor);
	if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

void UWorld::BeginPlay()
{
	// Set before the loop so that an actor spawned during it, which is absent from the copy,
	// begins play in SpawnActor.
	bBegunPlay = true;
	// Begin-play may spawn or destroy actors: those spawned begin play on spawning.
	const TArray<AActor*> Playing = Actors;
	for (AActor* Actor : Playing)
	{
		Actor->DispatchBeginPlay();
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	const TArray<AActor*> Ticking = Actors;
	for (AActor* Actor : Ticking)
	{
		const FActorTickFunction& TickFunction = Actor->PrimaryActorTick;
		// Tested for each actor at its turn, since an earlier tick may have destroyed it.
		if (Actor->HasActorBegunPlay() && !Actor->IsActorBeingDestroyed() && TickFunction.bCanEverTick && TickFunction.IsTickFunctionEnabled())
		{
			Actor->PrimaryActorTick.ExecuteTick(DeltaSeconds);
		}
	}
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (!Actor || !Actors.Contains(Actor))
	{
		return false;
	}
	if (!Actor->bActorIsBeingDestroyed)
	{
		// Set before EndPlay, so a nested destroy request returns true without ending play twice.
		Actor->bActorIsBeingDestroyed = true;
		if (Actor->HasActorBegunPlay())
		{
			Actor->EndPlay(EEndPlayReason::Destroyed);
		}
		RemoveActor(Actor);
	}
	return true;
}

void UWorld::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	const TArray<AActor*> Ending = Actors;
	for (AActor* Actor : Ending)
	{
		if (Actor->HasActorBegunPlay())
		{
			Actor->EndPlay(EndPlayReason);
		}
	}
	bBegunPlay = false;
	// A second pass, so end-play code above can still find the other actors.
	for (AActor* Actor : Ending)
	{
		Actor->bActorIsBeingDestroyed = true;
		RemoveActor(Actor);
	}
}

void UWorld::RemoveActor(AActor* Actor)
{
	// Nothing refers to it any more: the garbage collector releases it.
	Actors.Remove(Actor);
	Actor->PrimaryActorTick.Target = nullptr;
}
