// Reflected structures and enumerations of every form the header tool reads.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SampleTypes.generated.h"

UENUM(BlueprintType)
enum class ESampleColour : uint8
{
	Red,
	// An explicit value in mid-list: Red is 0, Green jumps to 4 and Blue follows with 5. The
	// module test looks up 4 and 5 by name.
	Green = 4 UMETA(DisplayName = "Green"),
	Blue,
};

// The older form, where a namespace gives the plain enum's values their scope. Second follows
// First and is 2.
UENUM()
namespace ESampleLegacy
{
	enum Type
	{
		First = 1,
		Second,
	};
}

USTRUCT(BlueprintType)
struct FSampleBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sample")
	int32 Count = 0;
};

USTRUCT()
struct FSampleRecord : public FSampleBase
{
	GENERATED_BODY()

	UPROPERTY()
	FString Label;

	UPROPERTY()
	TArray<float> Weights;

	UPROPERTY()
	ESampleColour Colour = ESampleColour::Red;

private:
	UPROPERTY()
	double Hidden = 0.0;
};
