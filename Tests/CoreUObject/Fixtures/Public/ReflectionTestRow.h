// Native structures for tests of the reflection: a parent chain with a fixed-size array and a deprecated field.
#pragma once

#include "CoreUObject.h"
#include "ReflectionTestRow.generated.h"

USTRUCT()
struct FReflectionTestBase
{
	GENERATED_BODY()

	UPROPERTY()
	int32 BaseValue = 0;
};

USTRUCT()
struct FReflectionTestRow : public FReflectionTestBase
{
	GENERATED_BODY()

	UPROPERTY()
	FString Name;

	UPROPERTY()
	int32 Values[3] = {};

	UPROPERTY()
	float Old_DEPRECATED = 0.0f;

	UPROPERTY()
	bool bFlag = false;
};
