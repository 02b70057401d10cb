// What the start-up test watches: module events, the building of a default object, and
// content that reports its own events through a reflected function.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include <string>
#include <vector>

#include "LauncherTestLibrary.generated.h"

/** Everything recorded so far, in order: "<Who>.<Event>". */
LAUNCHERTESTFIXTURES_API std::vector<std::string>& LauncherTestEvents();

UCLASS()
class LAUNCHERTESTFIXTURES_API ULauncherTestLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Records "Content.<Event>". */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static void RecordContentEvent(const FString& Event);

	/** Records "Content.Object <class name>", or "Content.Object None". */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static void RecordObjectClass(UObject* Object);
};
