// Engine functions that Blueprint graphs use to turn values into text and join texts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetStringLibrary.generated.h"

UCLASS()
class ENGINE_API UKismetStringLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The decimal text of an integer. */
	UFUNCTION(BlueprintPure, Category = "Utilities|String")
	static FString Conv_IntToString(int32 InInt);

	/** The text of a number, as FString::SanitizeFloat writes it. */
	UFUNCTION(BlueprintPure, Category = "Utilities|String")
	static FString Conv_FloatToString(float InFloat);

	/** "true" or "false". */
	UFUNCTION(BlueprintPure, Category = "Utilities|String")
	static FString Conv_BoolToString(bool InBool);

	/** A followed by B. */
	UFUNCTION(BlueprintPure, Category = "Utilities|String")
	static FString Concat_StrStr(const FString& A, const FString& B);
};
