// An object with reflected members and a member function, for tests of calls and collection.
#pragma once

#include "CoreUObject.h"
#include "ReflectionTestTarget.generated.h"

UCLASS(Config = ReflectionTests)
class UReflectionTestTarget : public UObject
{
	GENERATED_BODY()

public:
	~UReflectionTestTarget() override;

	/** Records the text it was given; answers whether it was empty. */
	UFUNCTION(BlueprintCallable)
	bool Touch(const FString& Text);

	UPROPERTY()
	FString LastText;

	UPROPERTY()
	UObject* Held = nullptr;

	UPROPERTY()
	TArray<UObject*> HeldMany;

	/** How many objects of this class were destroyed so far. */
	static int32 NumDestroyed;
};
