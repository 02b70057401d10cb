// What the tests' graphs need beyond the game module: a counter step.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "GameTestLibrary.generated.h"

UCLASS()
class UGameTestLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Value + 1. */
	UFUNCTION(BlueprintPure)
	static int32 AddOne(int32 Value);
};
