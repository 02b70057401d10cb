/*
 * Gives graphs the length and elements of arrays of any type. Each thunk steps the script stack to
 * find the array variable and its property, then reads the array through FScriptArrayHelper, since
 * the element type is known only at run time.
 */
#include "Kismet/KismetArrayLibrary.h"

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
	Stack.StepCompiledInPlace<UArrayProperty>();
	const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Stack.MostRecentProperty);
	const void* ArrayAddress = Stack.MostRecentPropertyAddress;
	P_FINISH;
	*static_cast<int32*>(RESULT_PARAM) = ArrayProperty && ArrayAddress ? FScriptArrayHelper(ArrayProperty, ArrayAddress).Num() : 0;
}

DEFINE_FUNCTION(UKismetArrayLibrary::execArray_Get)
{
	(void)Context;
	(void)RESULT_PARAM;
	Stack.StepCompiledInPlace<UArrayProperty>();
	// Saved now because each later step overwrites the stack's most recent property and address.
	const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(Stack.MostRecentProperty);
	const void* ArrayAddress = Stack.MostRecentPropertyAddress;
	P_GET_PROPERTY(UIntProperty, Index);
	Stack.StepCompiledInPlace<UProperty>();
	uint8* ItemAddress = Stack.MostRecentPropertyAddress;
	// Comes before any return, so that a failed call still leaves the script past its parameters.
	P_FINISH;

	if (!ArrayProperty || !ArrayAddress || !ItemAddress)
	{
		FFrame::KismetExecutionMessage(TEXT("Array_Get was given no array variable or no item variable"));
		return;
	}
	const UProperty* Inner = ArrayProperty->Inner;
	FScriptArrayHelper Helper(ArrayProperty, ArrayAddress);
	if (Helper.IsValidIndex(Index))
	{
		Inner->CopySingleValue(ItemAddress, Helper.GetRawPtr(Index));
		return;
	}
	FFrame::KismetExecutionMessage(*(FString(TEXT("Array_Get: index ")) + FString::FromInt(Index) + TEXT(" is outside an array of ")
		+ FString::FromInt(Helper.Num()) + TEXT(" elements")));
	// The item still holds a live value: destroy it first, then zero the memory, as
	// InitializeValue expects. A bad index thus yields a default value, not the previous one.
	Inner->DestroyValue(ItemAddress);
	FMemory::Memzero(ItemAddress, Inner->GetSize());
	Inner->InitializeValue(ItemAddress);
}
