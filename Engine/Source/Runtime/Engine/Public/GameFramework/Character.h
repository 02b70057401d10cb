// The base of pawns that walk: the player's and the AI's characters.
#pragma once

#include "GameFramework/Pawn.h"
#include "Character.generated.h"

/** A pawn with a body that moves about the world. */
UCLASS(Config = Game, BlueprintType)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	void BeginPlay() override;
};
