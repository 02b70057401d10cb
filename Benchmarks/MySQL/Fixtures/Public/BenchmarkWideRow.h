// A wide row, as a game's record of many settings: twenty fields of every kind the unpacker fills.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "BenchmarkWideRow.generated.h"

USTRUCT()
struct FBenchmarkWideRow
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

	UPROPERTY()
	int32 Level;

	UPROPERTY()
	FString Guild;

	UPROPERTY()
	int64 Experience;

	UPROPERTY()
	double PositionX;

	UPROPERTY()
	double PositionY;

	UPROPERTY()
	float Health;

	UPROPERTY()
	float Stamina;

	UPROPERTY()
	uint64 Achievements;

	UPROPERTY()
	int32 Gold;

	UPROPERTY()
	FString Title;

	UPROPERTY()
	int32 Kills;

	UPROPERTY()
	int64 LastSeen;

	UPROPERTY()
	double Rating;

	UPROPERTY()
	uint32 Permissions;
};
