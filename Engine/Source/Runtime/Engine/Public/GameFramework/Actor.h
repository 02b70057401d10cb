// The base of every object that can be placed or spawned in a world.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Actor.generated.h"

class UInputComponent;
class UWorld;

/**
 * An object in a world. The world spawns it, begins play for it, ticks it every frame while
 * its primary tick function can ever tick and is enabled, ends its play and destroys it. An
 * actor does not tick unless a derived class sets PrimaryActorTick.bCanEverTick.
 */
UCLASS(BlueprintType, Blueprintable, Config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	/** The per-frame tick of the actor and its settings. */
	FActorTickFunction PrimaryActorTick;

	/** The input component of the player that controls this actor, if any. */
	UPROPERTY(DuplicateTransient)
	UInputComponent* InputComponent;

	/** Begins play once: the world calls it when play begins, or on spawning into a world already playing. */
	void DispatchBeginPlay();

	/** Whether play has begun for the actor and not yet ended. */
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	/**
	 * The per-frame work; DeltaSeconds is the frame's elapsed time. Runs the tick event of a
	 * class defined by content.
	 */
	virtual void Tick(float DeltaSeconds);

	/** Ends play: the actor ticks no more. */
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

	/** Turns the primary tick function on or off. */
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;

	/** The world the actor is in; null for a class default object. */
	UWorld* GetWorld() const;

	/** Asks the actor's world to destroy it; false when it is in no world. */
	bool Destroy();

	/** Whether the world is destroying or has destroyed the actor. */
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

protected:
	/** The work at the start of play: turns ticking on as PrimaryActorTick says, then runs the begin-play event. */
	virtual void BeginPlay();

	/** Begin-play event, implemented by classes defined by content. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	/** Tick event, implemented by classes defined by content. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

private:
	friend class UWorld;

	bool bActorHasBegunPlay = false;
	bool bActorIsBeingDestroyed = false;
};
