#include "Kismet/KismetArrayLibrary.h"

namespace
{
	/** An argument stepped only for where it lies, with the property that describes it. */
	struct FArgumentInPlace
	{
		UProperty* Property = nullptr;
		uint8* Address = nullptr;
	};

	template<class TProperty>
	FArgumentInPlace StepInPlace(FFrame& Stack)
	{
		Stack.MostRecentProperty = nullptr;
		Stack.MostRecentPropertyAddress = nullptr;
		Stack.StepCompiledIn<TProperty>(nullptr);
		return FArgumentInPlace{Stack.MostRecentProperty, Stack.MostRecentPropertyAddress};
	}
}

// The natives are never called directly: graphs reach the functions through the thunks below.
int32 UKismetArrayLibrary::Array_Length(const TArray<int32>& TargetArray)
{
	return TargetArray.Num();
}

void UKismetArrayLibrary::Array_Get(const TArray<int32>& TargetArray, int32 Index, int32& Item)
{
	Item = TargetArray.IsValidIndex(Index) ? TargetArray[Index] : 0;
}

DEFINE_FUNCTION(UKismetArrayLibrary::execArray_Length)
{
	(void)Context;
	const FArgumentInPlace Array = StepInPlace<UArrayProperty>(Stack);
	P_FINISH;
	const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Array.Property);
	*static_cast<int32*>(RESULT_PARAM) = ArrayProperty && Array.Address ? FScriptArrayHelper(ArrayProperty, Array.Address).Num() : 0;
}

DEFINE_FUNCTION(UKismetArrayLibrary::execArray_Get)
{
	(void)Context;
	(void)RESULT_PARAM;
	const FArgumentInPlace Array = StepInPlace<UArrayProperty>(Stack);
	P_GET_PROPERTY(UIntProperty, Index);
	const FArgumentInPlace Item = StepInPlace<UProperty>(Stack);
	P_FINISH;

	const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Array.Property);
	if (!ArrayProperty || !Array.Address || !Item.Address)
	{
		FFrame::KismetExecutionMessage(TEXT("Array_Get was given no array variable or no item variable"));
		return;
	}
	const UProperty* Inner = ArrayProperty->Inner;
	FScriptArrayHelper Helper(ArrayProperty, Array.Address);
	if (Helper.IsValidIndex(Index))
	{
		Inner->CopySingleValue(Item.Address, Helper.GetRawPtr(Index));
		return;
	}
	FFrame::KismetExecutionMessage(*(FString(TEXT("Array_Get: index ")) + FString::FromInt(Index) + TEXT(" is outside an array of ")
		+ FString::FromInt(Helper.Num()) + TEXT(" elements")));
	Inner->DestroyValue(Item.Address);
	FMemory::Memzero(Item.Address, Inner->GetSize());
	Inner->InitializeValue(Item.Address);
}
