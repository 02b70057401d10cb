// The project's game-mode base class.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "QuarnatelGameModeBase.generated.h"

/** The game-mode base of the project; the content's game modes derive from it. */
UCLASS()
class QUARNATEL_API AQuarnatelGameModeBase : public AGameModeBase
{
	GENERATED_BODY()
};
