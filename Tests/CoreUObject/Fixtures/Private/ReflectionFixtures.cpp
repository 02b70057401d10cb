/*
 * Native functions for the reflection tests to call. AppendRows and the InspectStruct thunk
 * overwrite static records of what they received, so a test has to read them before the next such
 * call. The pointers among the records own nothing.
 */
#include "ReflectionTestLibrary.h"

int32 UReflectionTestTarget::NumDestroyed = 0;
UReflectionTestTarget* UReflectionTestLibrary::LastTarget = nullptr;
FString UReflectionTestLibrary::LastRow;
const TMap<FString, FString>* UReflectionTestLibrary::LastColumnsAddress = nullptr;
UStructProperty* UReflectionTestLibrary::LastStructProperty = nullptr;
void* UReflectionTestLibrary::LastStructAddress = nullptr;

UReflectionTestTarget::~UReflectionTestTarget()
{
	++NumDestroyed;
}

bool UReflectionTestTarget::Touch(const FString& Text)
{
	LastText = Text;
	return Text.IsEmpty();
}

bool UReflectionTestLibrary::AppendRows(UReflectionTestTarget* Target, const FString& Prefix, TArray<FString>& Rows, const TMap<FString, FString>& Columns, const FString Row, const bool bFlag)
{
	LastTarget = Target;
	LastRow = Row;
	// Keeping the address lets a test tell whether the caller's own map or a temporary was bound.
	LastColumnsAddress = &Columns;
	for (const TPair<FString, FString>& Column : Columns)
	{
		Rows.Add(Prefix + Column.Key);
	}
	return bFlag;
}

DEFINE_FUNCTION(UReflectionTestLibrary::execInspectStruct)
{
	(void)Context;
	// Cleared so that a property left from an earlier step cannot pass for this argument's. If the
	// step sets none, the record stays null and the function answers false.
	Stack.MostRecentProperty = nullptr;
	Stack.MostRecentPropertyAddress = nullptr;
	Stack.StepCompiledIn<UStructProperty>(nullptr);
	LastStructProperty = Cast<UStructProperty>(Stack.MostRecentProperty);
	LastStructAddress = Stack.MostRecentPropertyAddress;
	P_FINISH;
	*static_cast<bool*>(RESULT_PARAM) = LastStructProperty != nullptr;
}

bool UReflectionTestLibrary::EchoText(FString FileName, FString& OutText)
{
	OutText = FileName;
	return true;
}
