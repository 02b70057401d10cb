/*
 * Pawn construction passes to the base, and input set-up does nothing.
 */
#include "GameFramework/Pawn.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void APawn::SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/)
{
}
