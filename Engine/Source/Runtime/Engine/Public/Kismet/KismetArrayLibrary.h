// Engine functions that Blueprint graphs use to read arrays of any element type.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetArrayLibrary.generated.h"

/**
 * The declared int32 element type stands for any element type: a graph passes an array of
 * its own type, and the hand-written thunks work on the type that the frame records.
 */
UCLASS()
class ENGINE_API UKismetArrayLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The number of elements of TargetArray. */
	UFUNCTION(BlueprintPure, CustomThunk, Category = "Utilities|Array", meta = (ArrayParm = "TargetArray"))
	static int32 Array_Length(const TArray<int32>& TargetArray);
	DECLARE_FUNCTION(execArray_Length);

	/** Copies element Index of TargetArray into Item; an index out of range is reported and leaves Item empty. */
	UFUNCTION(BlueprintPure, CustomThunk, Category = "Utilities|Array", meta = (ArrayParm = "TargetArray", ArrayTypeDependentParams = "Item"))
	static void Array_Get(const TArray<int32>& TargetArray, int32 Index, int32& Item);
	DECLARE_FUNCTION(execArray_Get);
};
