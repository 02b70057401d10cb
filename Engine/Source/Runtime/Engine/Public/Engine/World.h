// The world: the actors of a running game and the frame loop's work on them.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"
#include "World.generated.h"

class AActor;

/**
 * Holds the actors of a game and drives them: spawns them, begins play for them, ticks them
 * once per frame and destroys them. The world is the outer of its actors; whoever creates a
 * world keeps it alive (AddToRoot or a reference), and it keeps its actors alive.
 */
UCLASS(Transient, Config = Engine)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * Creates an actor of Class (AActor or a class derived from it, not abstract) in this world;
	 * when play has begun, play begins for it at once. Null for any other class.
	 */
	AActor* SpawnActor(UClass* Class);

	/** SpawnActor, answering the actor as T; spawns nothing and answers null when Class is not T or derived from it. */
	template<class T>
	T* SpawnActor(UClass* Class)
	{
		return Class && Class->IsChildOf(T::StaticClass()) ? static_cast<T*>(SpawnActor(Class)) : nullptr;
	}

	/** Begins play for every actor of the world; actors spawned later begin play when they are spawned. */
	void BeginPlay();

	/** Whether play has begun and not yet ended. */
	bool HasBegunPlay() const { return bBegunPlay; }

	/**
	 * Advances the world by one frame of DeltaSeconds: every actor that has begun play and
	 * whose primary tick function can ever tick and is enabled ticks once with DeltaSeconds.
	 * Actors spawned during the frame tick from the next frame on; destroyed ones no more.
	 */
	void Tick(float DeltaSeconds);

	/** Ends the actor's play (when it had begun) and removes it from the world; false when it is not in this world. */
	bool DestroyActor(AActor* Actor);

	/** Ends play for every actor with EndPlayReason, then destroys them all. */
	void EndPlay(EEndPlayReason::Type EndPlayReason);

	/** The actors of the world, in the order they were spawned. */
	const TArray<AActor*>& GetActors() const { return Actors; }

private:
	/** Destroys an actor of Actors after its play has ended. */
	void RemoveActor(AActor* Actor);

	UPROPERTY(Transient)
	TArray<AActor*> Actors;

	bool bBegunPlay = false;
};
