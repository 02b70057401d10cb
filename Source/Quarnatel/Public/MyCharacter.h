// The project's character.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "MyCharacter.generated.h"

/** A character that ticks every frame and otherwise does what the engine's character does. */
UCLASS()
class QUARNATEL_API AMyCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	/** Turns on per-frame ticking, for this class and for the content's classes derived from it. */
	AMyCharacter();

protected:
	void BeginPlay() override;

public:
	void Tick(float DeltaTime) override;

	void SetupPlayerInputComponent(class UInputComponent* PlayerInputComponent) override;
};
