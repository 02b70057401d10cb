// The base of classes whose static functions Blueprint graphs call.
#pragma once

#include "CoreUObject.h"
#include "BlueprintFunctionLibrary.generated.h"

/** Static functions for Blueprint graphs; a library is never instanced, it only has a default object. */
UCLASS(Abstract, MinimalAPI)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()
};
