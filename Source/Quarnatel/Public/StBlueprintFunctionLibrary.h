// The project's function library for Blueprint graphs.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "StBlueprintFunctionLibrary.generated.h"

/** Functions that the content's graphs call. */
UCLASS()
class QUARNATEL_API UStBlueprintFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

	/**
	 * Reads the text file FileName, a path relative to the program's base directory, into
	 * OutText. False when the file cannot be opened (OutText untouched) or read.
	 */
	UFUNCTION(BlueprintPure, Category = "Custom")
	static bool LoadText(FString FileName, FString& OutText);
};
