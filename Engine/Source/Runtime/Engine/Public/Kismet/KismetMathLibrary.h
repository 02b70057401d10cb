// Engine functions of integer arithmetic that Blueprint graphs use, loops among them.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetMathLibrary.generated.h"

UCLASS()
class ENGINE_API UKismetMathLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** A + B. */
	UFUNCTION(BlueprintPure, Category = "Math|Integer")
	static int32 Add_IntInt(int32 A, int32 B);

	/** Whether A < B. */
	UFUNCTION(BlueprintPure, Category = "Math|Integer")
	static bool Less_IntInt(int32 A, int32 B);
};
