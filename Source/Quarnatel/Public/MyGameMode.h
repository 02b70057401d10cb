// The project's game mode.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameMode.h"
#include "MyGameMode.generated.h"

/** A game mode of the project; it plays by the engine's match rules unchanged. */
UCLASS()
class QUARNATEL_API AMyGameMode : public AGameMode
{
	GENERATED_BODY()
};
