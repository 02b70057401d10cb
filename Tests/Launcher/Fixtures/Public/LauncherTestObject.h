#pragma once

#include "CoreMinimal.h"
#include "LauncherTestObject.generated.h"

/** A class whose default object records when it is built. */
UCLASS()
class LAUNCHERTESTFIXTURES_API ULauncherTestObject : public UObject
{
	GENERATED_BODY()

public:
	ULauncherTestObject();
};
