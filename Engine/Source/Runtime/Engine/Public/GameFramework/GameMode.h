// A game mode for matches: players join, play and respawn.
#pragma once

#include "GameFramework/GameModeBase.h"
#include "GameMode.generated.h"

/** A game mode whose settings are read from the game's configuration. */
UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Seconds a player waits before respawning. */
	UPROPERTY(Config, EditAnywhere, BlueprintReadWrite, Category = GameMode)
	float MinRespawnDelay;
};
