// A row of the shape a game typically selects: a key, a name and a few numbers.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "BenchmarkRow.generated.h"

USTRUCT()
struct FBenchmarkRow
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id;

	UPROPERTY()
	FString Name;

	UPROPERTY()
	int64 Score;

	UPROPERTY()
	double Ratio;

	UPROPERTY()
	float Weight;

	UPROPERTY()
	uint32 Flags;
};
