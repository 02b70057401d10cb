// Engine functions that Blueprint graphs call to show text and to end the game.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetSystemLibrary.generated.h"

UCLASS()
class ENGINE_API UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Shows InString on the screen for Duration seconds (newest on top, in the engine's print
	 * colour) and writes it to the log. Compiled out of Shipping builds, where it does nothing.
	 * The stand-in has no colour type, so the text always takes the engine's default colour.
	 */
	UFUNCTION(BlueprintCallable, Category = "Utilities|String", meta = (WorldContext = "WorldContextObject"))
	static void PrintString(UObject* WorldContextObject, const FString& InString, bool bPrintToScreen, bool bPrintToLog, float Duration);

	/** Asks the engine to end the game after the current frame. The stand-in has no players, so there is none to name. */
	UFUNCTION(BlueprintCallable, Category = "Game", meta = (WorldContext = "WorldContextObject"))
	static void QuitGame(UObject* WorldContextObject);
};
