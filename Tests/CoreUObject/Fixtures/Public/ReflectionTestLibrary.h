// Static functions with every parameter kind the reflected interfaces use.
#pragma once

#include "CoreUObject.h"
#include "ReflectionTestRow.h"
#include "ReflectionTestTarget.h"
#include "ReflectionTestLibrary.generated.h"

UCLASS()
class UReflectionTestLibrary : public UObject
{
	GENERATED_BODY()

public:
	/** Appends Prefix + key for each column to Rows, records its arguments, answers bFlag. */
	UFUNCTION(BlueprintCallable)
	static bool AppendRows(UReflectionTestTarget* Target, const FString& Prefix, TArray<FString>& Rows, const TMap<FString, FString>& Columns, const FString Row, const bool bFlag);

	/** Records the structure argument's type and storage as the frame delivers them. */
	UFUNCTION(BlueprintCallable, CustomThunk)
	static bool InspectStruct(FReflectionTestBase& Value);
	DECLARE_FUNCTION(execInspectStruct);

	/** What the latest calls received. */
	static UReflectionTestTarget* LastTarget;
	static FString LastRow;
	static const TMap<FString, FString>* LastColumnsAddress;
	static UStructProperty* LastStructProperty;
	static void* LastStructAddress;

private:
	/** Copies FileName into OutText; a pure function in a private section. */
	UFUNCTION(BlueprintPure)
	static bool EchoText(FString FileName, FString& OutText);
};
