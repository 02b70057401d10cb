// The base of the game modes: the rules of a game, one actor per world.
#pragma once

#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "GameModeBase.generated.h"

/** The rules of the game played in a world; it exists only while the world plays, never in a saved level. */
UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()

public:
	/** The class of the pawn that the game spawns for its player when play begins; none spawns no pawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;
};
