// The base of the parts an actor is made of.
#pragma once

#include "CoreUObject.h"
#include "ActorComponent.generated.h"

/**
 * A part of an actor. Components are instanced by default: an actor's reference to one is a
 * reference to a component of its own, so every class that holds one has instanced references.
 */
UCLASS(DefaultToInstanced, BlueprintType, Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()
};
