// The component through which a player's input reaches an actor.
#pragma once

#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

/** Holds the input bindings of an actor; a pawn receives its player's in SetupPlayerInputComponent. */
UCLASS(Transient, Config = Input)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()
};
