// The placeholder record of the row unpack functions.

#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "CustomStructValue.generated.h"

/**
 * Stands for a structure of any type in the declarations of the unpack functions. It is never
 * filled: a graph passes a structure of its own type in its place, and the unpack works on that.
 */
USTRUCT(BlueprintType)
struct MYSQL_API FCustomStructValue
{
	GENERATED_BODY()
};
