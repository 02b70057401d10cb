#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/UnrealTemplate.h"

/** Whether a text operation tells upper from lower case. */
namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

/** Where a search starts. */
namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/**
 * The engine's string: UTF-16 code units in a TArray<TCHAR> that ends in a NUL whenever the
 * string is not empty; an empty string holds no memory. Its layout is FScriptArray's.
 *
 * As in the engine, ==, != and < ignore case (ASCII letters), and so does GetTypeHash, so
 * maps and sets keyed by FString are case-insensitive; Equals compares as asked. Every
 * stored character counts, an embedded NUL included; operator* hands out the buffer, so
 * C-string consumers stop at the first NUL.
 */
class CORE_API FString
{
public:
	typedef TArray<TCHAR> DataType;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	/** Copies a NUL-terminated text; null gives an empty string. */
	FString(const TCHAR* Text);

	/** Widens each byte of an 8-bit NUL-terminated text to one character; null gives an empty string. */
	FString(const ANSICHAR* Text);

	/** Copies exactly Count characters of Text, NULs included. */
	FString(int32 Count, const TCHAR* Text);

	/** Replaces the contents with a NUL-terminated text; null empties. */
	FString& operator=(const TCHAR* Text);

	/** The number of characters, without the terminating NUL. */
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }

	/** Whether the string has no character. */
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }

	/** The characters, NUL-terminated; never null (an empty string gives an empty text). */
	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }

	/** The character at Index (0..Len-1). */
	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		checkf(Index >= 0 && Index < Len(), TEXT("String index out of bounds"));
		return Data.GetData()[Index];
	}

	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < Len(), TEXT("String index out of bounds"));
		return Data.GetData()[Index];
	}

	/** The underlying array, terminating NUL included. */
	FORCEINLINE DataType& GetCharArray() { return Data; }
	FORCEINLINE const DataType& GetCharArray() const { return Data; }

	/** Removes every character and keeps room for Slack characters (0 frees the memory). */
	void Empty(int32 Slack = 0);

	/** Removes every character and keeps the memory, grown to NewReservedSize characters if smaller. */
	void Reset(int32 NewReservedSize = 0);

	/** Makes room for CharacterCount characters without reallocating. */
	void Reserve(int32 CharacterCount);

	/** Gives back the memory beyond the terminating NUL. */
	void Shrink();

	/** Appends exactly Count characters of Text, NULs included. */
	FString& Append(const TCHAR* Text, int32 Count);
	FORCEINLINE FString& AppendChars(const TCHAR* Text, int32 Count) { return Append(Text, Count); }

	/** Appends another string. */
	FString& Append(const FString& Text);

	/** Appends a NUL-terminated text; null appends nothing. */
	FString& Append(const TCHAR* Text);

	/** Appends one character (a NUL appends nothing). */
	FString& AppendChar(TCHAR Character);

	FORCEINLINE FString& operator+=(const TCHAR* Text) { return Append(Text); }
	FORCEINLINE FString& operator+=(const FString& Text) { return Append(Text); }
	FORCEINLINE FString& operator+=(TCHAR Character) { return AppendChar(Character); }

	friend CORE_API FString operator+(const FString& Lhs, const FString& Rhs);
	friend CORE_API FString operator+(FString&& Lhs, const FString& Rhs);
	friend CORE_API FString operator+(const FString& Lhs, FString&& Rhs);
	friend CORE_API FString operator+(FString&& Lhs, FString&& Rhs);
	friend CORE_API FString operator+(const FString& Lhs, const TCHAR* Rhs);
	friend CORE_API FString operator+(FString&& Lhs, const TCHAR* Rhs);
	friend CORE_API FString operator+(const TCHAR* Lhs, const FString& Rhs);
	friend CORE_API FString operator+(const TCHAR* Lhs, FString&& Rhs);

	/** Compares with another string: negative, zero or positive, over every character. */
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** Whether both strings hold the same characters, compared as asked. */
	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** The first Count characters (all when there are fewer). */
	FString Left(int32 Count) const;

	/** All but the last Count characters. */
	FString LeftChop(int32 Count) const;

	/** The last Count characters (all when there are fewer). */
	FString Right(int32 Count) const;

	/** All but the first Count characters. */
	FString RightChop(int32 Count) const;

	/** The characters from Start up to Start + Count, clipped to the string. */
	FString Mid(int32 Start, int32 Count = MAX_int32) const;

	/**
	 * The position of SubStr, or INDEX_NONE; an empty SubStr is found nowhere. From the start:
	 * the first occurrence at or after StartPosition (INDEX_NONE: 0). From the end: the last
	 * occurrence that ends at or before StartPosition (INDEX_NONE: the end).
	 */
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	/** Whether SubStr occurs in the string. */
	FORCEINLINE bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	FORCEINLINE bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	/** Whether the string begins with Prefix (an empty prefix never matches). */
	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Whether the string ends with Suffix (an empty suffix never matches). */
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** A copy with ASCII letters in upper case. */
	FString ToUpper() const;

	/** A copy with ASCII letters in lower case. */
	FString ToLower() const;

	/** Turns ASCII letters to upper case in place. */
	void ToUpperInline();

	/** Turns ASCII letters to lower case in place. */
	void ToLowerInline();

	/** Replaces every occurrence of SearchText, left to right without overlaps; answers how many. */
	int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** A copy with every occurrence of From replaced by To. */
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/**
	 * Splits the string at each occurrence of Delimiter, searched from the start, into
	 * OutArray (emptied first): the text before the first delimiter, between neighbouring
	 * ones and after the last one. With bCullEmpty, empty pieces are dropped; without it,
	 * they are kept, a trailing one included ("a/@" gives "a" and ""). An empty string gives
	 * no pieces; an empty delimiter gives the whole string. Answers OutArray.Num().
	 */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;

	/** The decimal text of a number. */
	static FString FromInt(int32 Number);

	/** A number with six decimals at most and its trailing zeros dropped, but one decimal kept: 3 gives 3.0, 0.25 gives 0.25. */
	static FString SanitizeFloat(double InFloat);

	/** A string of one character. */
	static FString Chr(TCHAR Character);

	/** Case-insensitive equality, as the engine's strings compare. */
	friend CORE_API bool operator==(const FString& Lhs, const FString& Rhs);
	friend CORE_API bool operator==(const FString& Lhs, const TCHAR* Rhs);
	friend CORE_API bool operator==(const TCHAR* Lhs, const FString& Rhs);
	friend FORCEINLINE bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend FORCEINLINE bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	friend FORCEINLINE bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Lhs == Rhs); }

	/** Case-insensitive ordering. */
	friend FORCEINLINE bool operator<(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }
	friend FORCEINLINE bool operator>(const FString& Lhs, const FString& Rhs) { return Rhs < Lhs; }

	/** A case-insensitive hash: strings that compare equal hash alike. */
	friend CORE_API uint32 GetTypeHash(const FString& Text);

private:
	/** Whether Text points into this string's own buffer (and so moves when the buffer grows). */
	bool PointsIntoThis(const TCHAR* Text) const;

	DataType Data;
};

static_assert(sizeof(FString) == 16, "FString has FScriptArray's layout");
