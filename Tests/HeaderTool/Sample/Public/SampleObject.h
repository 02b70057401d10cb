// Reflected classes whose functions and properties cover the parameter kinds and flags the
// header tool supports; compiling this module checks that generated code builds warning-free.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "SampleTypes.h"
#include "SampleObject.generated.h"

// Reflected class whose members each try one kind of parameter or flag. Config names the
// configuration file that properties marked Config, here Setting, are read from.
UCLASS(BlueprintType, Config = SampleObjects)
class HEADERTOOLSAMPLE_API USampleObject : public UObject
{
	GENERATED_BODY()

public:
	USampleObject(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Sample")
	bool TakeNumbers(bool bFlag, int8 A, int16 B, int32 C, int64 D, uint8 E, uint16 F, uint32 G, uint64 H, float I, double J);

	// Value and const-reference parameters are both inputs. The const on Fixed and bConstFlag is
	// not part of the function's type, so callers see plain by-value parameters.
	UFUNCTION(BlueprintCallable)
	void TakeTexts(const FString& Text, FName Name, const FText& Display, const FString Fixed, const bool bConstFlag);

	// A non-const reference counts as an output. UPARAM(ref) makes InOutRecord an input as well,
	// so its incoming contents reach the function.
	UFUNCTION(BlueprintCallable)
	void WriteOutputs(int32& OutCount, bool& bOutFlag, FString& OutText, UPARAM(ref) FSampleRecord& InOutRecord, ESampleColour& OutColour);

	// Static, so the thunk calls it without an object. Each container kind appears both as an
	// input and as an output reference.
	UFUNCTION(BlueprintCallable)
	static int32 TakeContainers(TArray<int32> Values, const TArray<FString>& Names, TArray<FSampleRecord>& OutRecords,
		const TMap<FString, int32>& Lookup, TMap<FString, int32>& OutLookup, TSet<int32> Ids, TSet<int32>& OutIds);

	UFUNCTION(BlueprintCallable)
	UObject* TakeObjects(UObject* Object, const UObject* ConstObject, TSubclassOf<UObject> Subclass, UClass* AnyClass, UObject*& OutObject);

	UFUNCTION(BlueprintPure)
	FSampleRecord MakeRecord(const FSampleRecord& Source, FSampleBase Base, ESampleColour Colour = ESampleColour::Blue) const;

	UFUNCTION(BlueprintCallable)
	virtual TSubclassOf<UObject> PickClass(TSubclassOf<UObject>& InOutClass);

	// CustomThunk keeps the tool from generating the thunk, so the class declares execHandWritten
	// itself below. Its definition has to be written by hand in the module, or linking fails.
	UFUNCTION(BlueprintCallable, CustomThunk)
	static bool HandWritten(int32 Value);
	DECLARE_FUNCTION(execHandWritten);

	UPROPERTY(EditAnywhere, Config)
	int32 Setting = 1;

	UPROPERTY(VisibleAnywhere, Instanced)
	UObject* Child = nullptr;

	UPROPERTY()
	TMap<FString, FSampleRecord> Records;

	UPROPERTY()
	TSet<FString> Tags;

	// A C array is reflected as one property with three elements, not as a container.
	UPROPERTY()
	int32 Fixed[3] = {};

	// The _DEPRECATED suffix is read by the header tool: it flags the property as deprecated and
	// drops the suffix from the reflected name.
	UPROPERTY()
	float Old_DEPRECATED = 0.0f;

	UPROPERTY()
	TSubclassOf<UObject> ClassOfChild;

protected:
	UFUNCTION(BlueprintCallable)
	void ProtectedCall(FText Text) { (void)Text; }

	UPROPERTY()
	ESampleColour Colour = ESampleColour::Green;

private:
	UFUNCTION(BlueprintPure)
	static bool LoadText(FString FileName, FString& OutText);

	UPROPERTY(Transient, SaveGame)
	FName Private;
};

/** No constructor of its own: the body macro declares the object-initializer one. */
UCLASS(Abstract, Within = USampleObject)
class USampleInner : public UObject
{
	GENERATED_BODY()
};

/** A constructor without arguments. */
UCLASS()
class HEADERTOOLSAMPLE_API USampleDefaultConstructed : public USampleInner
{
	GENERATED_BODY()

public:
	USampleDefaultConstructed();
};
