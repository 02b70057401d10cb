// The base of actors that a player or an AI can control.
#pragma once

#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class UInputComponent;

/** An actor that can be controlled; the player who controls it binds its input through SetupPlayerInputComponent. */
UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	/** Binds the pawn's input to the controlling player's input component; a pawn binds nothing by default. */
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
};
