/*
 * Wraps a string as display text by copy or move, shares one empty instance, and compares by exact
 * case, unlike the string's own operator==.
 */
#include "Internationalization/Text.h"

#include "Templates/UnrealTemplate.h"

FText FText::FromString(const FString& String)
{
	FText Result;
	Result.DisplayString = String;
	return Result;
}

FText FText::FromString(FString&& String)
{
	FText Result;
	Result.DisplayString = MoveTemp(String);
	return Result;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

bool FText::EqualTo(const FText& Other) const
{
	return DisplayString.Equals(Other.DisplayString, ESearchCase::CaseSensitive);
}
