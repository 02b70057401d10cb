#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** Display text. The stand-in has no localisation: an FText is the string it was made from. */
class CORE_API FText
{
public:
	/** The empty text. */
	FText() = default;

	/** A text that shows the string as it is. */
	static FText FromString(const FString& String);

	/** A text that shows the string as it is, taking its characters over. */
	static FText FromString(FString&& String);

	/** The shown string. */
	const FString& ToString() const
	{
		return DisplayString;
	}

	/** True when the text has no characters. */
	bool IsEmpty() const
	{
		return DisplayString.IsEmpty();
	}

	/** One shared empty text. */
	static const FText& GetEmpty();

	/** True when both texts show the same characters, case included. */
	bool EqualTo(const FText& Other) const;

private:
	FString DisplayString;
};
