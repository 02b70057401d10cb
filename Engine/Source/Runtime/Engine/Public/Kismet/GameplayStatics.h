// Engine functions that Blueprint graphs use to make objects.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "GameplayStatics.generated.h"

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** A new object of ObjectClass inside Outer, as a graph's Construct Object node makes one; none without a class or an outer. */
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	static UObject* SpawnObject(TSubclassOf<UObject> ObjectClass, UObject* Outer);
};
