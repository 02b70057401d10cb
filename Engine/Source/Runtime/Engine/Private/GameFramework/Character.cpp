/*
 * Character construction and begin-play both pass straight to the base class.
 */
#include "GameFramework/Character.h"

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ACharacter::BeginPlay()
{
	Super::BeginPlay();
}
