/*
 * Constructs the game mode with a minimum respawn delay of 1.0.
 */
#include "GameFramework/GameMode.h"

AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, MinRespawnDelay(1.0f)
{
}
