// Native structures of the shapes that content passes to the row unpackers.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UnpackFixtureStructs.generated.h"

/** The row of the query example: an id and a name. */
USTRUCT()
struct FUnpackPair
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id;

	UPROPERTY()
	FString Name;
};

/** One field of every kind the unpacker converts, so that one piece shows every conversion. */
USTRUCT()
struct FUnpackNumbers
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Signed32;

	UPROPERTY()
	uint32 Unsigned32;

	UPROPERTY()
	int64 Signed64;

	UPROPERTY()
	uint64 Unsigned64;

	UPROPERTY()
	float Single;

	UPROPERTY()
	double Double;

	UPROPERTY()
	FString Text;
};

/** The parent of FUnpackChild: its fields lie first in memory but are visited last. */
USTRUCT()
struct FUnpackParent
{
	GENERATED_BODY()

	UPROPERTY()
	int32 ParentId;

	UPROPERTY()
	FString ParentName;
};

/** A derived row with a fixed-size array and a deprecated field. */
USTRUCT()
struct FUnpackChild : public FUnpackParent
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id;

	UPROPERTY()
	int32 Values[3];

	UPROPERTY()
	double Ratio_DEPRECATED;
};

/** A row whose third field is of a kind the unpacker does not convert. */
USTRUCT()
struct FUnpackFlagged
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Id;

	UPROPERTY()
	FString Name;

	UPROPERTY()
	bool bFlag;

	UPROPERTY()
	int32 After;
};
