/*
 * Implements a growable text held in one array, with a terminator stored after the last character;
 * an empty text may hold no elements at all. Appending, joining, slicing and splitting all end in
 * Append(Text, Count), which alone has to cope with a source inside the string's own buffer.
 * Comparisons and searches meet in CompareText, which folds case or not as asked. Positions and
 * counts from callers are clamped to the text, so slices out of range come back shorter or empty.
 */
#include "Containers/UnrealString.h"

#include "Containers/StringHashing.h"
#include "Misc/Char.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
	int32 TextLength(const TCHAR* Text)
	{
		return Text ? (int32)std::char_traits<TCHAR>::length(Text) : 0;
	}

	int32 CompareText(const TCHAR* A, const TCHAR* B, int32 Length, ESearchCase::Type SearchCase)
	{
		if (SearchCase == ESearchCase::IgnoreCase)
		{
			return CompareTextIgnoreCase(A, B, Length);
		}
		return std::char_traits<TCHAR>::compare(A, B, (SIZE_T)Length);
	}

	/** Compares two texts of known lengths over every character; a prefix sorts first. */
	int32 CompareRanges(const TCHAR* A, int32 LengthA, const TCHAR* B, int32 LengthB, ESearchCase::Type SearchCase)
	{
		const int32 Common = LengthA < LengthB ? LengthA : LengthB;
		if (const int32 Result = CompareText(A, B, Common, SearchCase))
		{
			return Result;
		}
		return LengthA == LengthB ? 0 : (LengthA < LengthB ? -1 : 1);
	}

	FString Concatenate(const TCHAR* A, int32 LengthA, const TCHAR* B, int32 LengthB)
	{
		FString Result;
		Result.Reserve(LengthA + LengthB);
		Result.Append(A, LengthA);
		Result.Append(B, LengthB);
		return Result;
	}

	// Takes int64 so that callers can add or subtract extreme int32 values without overflow before
	// the result is brought into range.
	int32 Clamp(int64 Value, int32 Low, int32 High)
	{
		return Value < Low ? Low : (Value > High ? High : (int32)Value);
	}
}

FString::FString(const TCHAR* Text)
{
	Append(Text, TextLength(Text));
}

FString::FString(const ANSICHAR* Text)
{
	const int32 Length = Text ? (int32)std::strlen(Text) : 0;
	if (Length > 0)
	{
		Data.AddUninitialized(Length + 1);
		for (int32 Index = 0; Index < Length; ++Index)
		{
			// Going through uint8 keeps bytes above 127 from being sign-extended: 0xE9 becomes
			// 0x00E9, not 0xFFE9. Each byte becomes one character, so UTF-8 sequences are not
			// decoded.
			Data.GetData()[Index] = (TCHAR)(uint8)Text[Index];
		}
		Data.GetData()[Length] = TEXT('\0');
	}
}

FString::FString(int32 Count, const TCHAR* Text)
{
	// Text needs no terminator here, since exactly Count characters are read.
	Append(Text, Count);
}

FString& FString::operator=(const TCHAR* Text)
{
	// Resetting the array first would discard the very characters to be copied, so a source inside
	// this buffer is copied to a temporary string.
	if (PointsIntoThis(Text))
	{
		*this = FString(Text);
	}
	else
	{
		Data.Reset();
		Append(Text);
	}
	return *this;
}

bool FString::PointsIntoThis(const TCHAR* Text) const
{
	// Tests against the capacity, not the length, so a pointer into the slack counts as inside
	// too.
	return Data.GetData() && Text >= Data.GetData() && Text < Data.GetData() + Data.Max();
}

void FString::Empty(int32 Slack)
{
	// Slack counts characters; the extra element is for the terminator. Zero stays zero, so an
	// emptied string keeps no room for a terminator alone.
	Data.Empty(Slack > 0 ? Slack + 1 : 0);
}

void FString::Reset(int32 NewReservedSize)
{
	Data.Reset(NewReservedSize > 0 ? NewReservedSize + 1 : 0);
}

void FString::Reserve(int32 CharacterCount)
{
	if (CharacterCount > 0)
	{
		Data.Reserve(CharacterCount + 1);
	}
}

void FString::Shrink()
{
	Data.Shrink();
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	checkf(Count >= 0, TEXT("Negative character count"));
	if (Count == 0)
	{
		return *this;
	}
	checkf(Text != nullptr, TEXT("Appending characters from null"));
	const bool bFromThisString = PointsIntoThis(Text);
	// Growing the array may move it and leave Text dangling, so the source is remembered as an
	// offset and turned back into a pointer afterwards.
	const SSIZE_T SourceOffset = bFromThisString ? Text - Data.GetData() : 0;
	const int32 OldLength = Len();
	Data.SetNumUninitialized(OldLength + Count + 1);
	if (bFromThisString)
	{
		Text = Data.GetData() + SourceOffset;
	}
	// The copy starts on the old terminator: adding 2 characters to 3 makes 6 elements, fills
	// indexes 3 and 4 and ends the text at 5.
	FMemory::Memmove(Data.GetData() + OldLength, Text, (SIZE_T)Count * sizeof(TCHAR));
	Data.GetData()[OldLength + Count] = TEXT('\0');
	return *this;
}

FString& FString::Append(const FString& Text)
{
	return Append(Text.Data.GetData(), Text.Len());
}

FString& FString::Append(const TCHAR* Text)
{
	return Append(Text, TextLength(Text));
}

FString& FString::AppendChar(TCHAR Character)
{
	// A stored null would count towards the length yet end the text early for readers that stop at
	// a terminator.
	if (Character != TEXT('\0'))
	{
		Append(&Character, 1);
	}
	return *this;
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	return Concatenate(Lhs.Data.GetData(), Lhs.Len(), Rhs.Data.GetData(), Rhs.Len());
}

FString operator+(FString&& Lhs, const FString& Rhs)
{
	// Extends the temporary's own buffer instead of building a third string.
	Lhs.Append(Rhs);
	return MoveTemp(Lhs);
}

FString operator+(const FString& Lhs, FString&& Rhs)
{
	return Lhs + static_cast<const FString&>(Rhs);
}

FString operator+(FString&& Lhs, FString&& Rhs)
{
	Lhs.Append(Rhs);
	return MoveTemp(Lhs);
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	return Concatenate(Lhs.Data.GetData(), Lhs.Len(), Rhs, TextLength(Rhs));
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs.Append(Rhs);
	return MoveTemp(Lhs);
}

FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	return Concatenate(Lhs, TextLength(Lhs), Rhs.Data.GetData(), Rhs.Len());
}

FString operator+(const TCHAR* Lhs, FString&& Rhs)
{
	return Lhs + static_cast<const FString&>(Rhs);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return CompareRanges(**this, Len(), *Other, Other.Len(), SearchCase);
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Lengths are compared first, which is cheap and makes Len() a valid count for both texts in
	// the comparison.
	return Len() == Other.Len() && CompareText(**this, *Other, Len(), SearchCase) == 0;
}

bool operator==(const FString& Lhs, const FString& Rhs)
{
	// Equality ignores case, and GetTypeHash folds case to match; change both together, or equal
	// strings could land in different hash buckets.
	return Lhs.Equals(Rhs, ESearchCase::IgnoreCase);
}

bool operator==(const FString& Lhs, const TCHAR* Rhs)
{
	return CompareRanges(*Lhs, Lhs.Len(), Rhs ? Rhs : TEXT(""), TextLength(Rhs), ESearchCase::IgnoreCase) == 0;
}

bool operator==(const TCHAR* Lhs, const FString& Rhs)
{
	return Rhs == Lhs;
}

uint32 GetTypeHash(const FString& Text)
{
	return HashTextIgnoreCase(*Text, Text.Len());
}

FString FString::Left(int32 Count) const
{
	return FString(Clamp(Count, 0, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	// For "Hello" and a Count of 2 this keeps 5 - 2 = 3 characters, "Hel"; a negative Count keeps
	// the whole text.
	return FString(Clamp((int64)Len() - Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Start = Clamp((int64)Len() - Count, 0, Len());
	return FString(Len() - Start, **this + Start);
}

FString FString::RightChop(int32 Count) const
{
	return Mid(Count);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// The end is where the caller asked, before the start is clipped: Mid(-2, 4) gives two characters.
	const int32 First = Clamp(Start, 0, Len());
	// First as the lower bound keeps the length from going negative. On 5 characters, Mid(3, 100)
	// has First 3 and End 5, so two characters.
	const int32 End = Clamp((int64)Start + Count, First, Len());
	return FString(End - First, **this + First);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 SubLength = TextLength(SubStr);
	const int32 Length = Len();
	// An empty search text is never found, and StartsWith and EndsWith likewise answer false for
	// one.
	if (SubLength == 0 || SubLength > Length)
	{
		return INDEX_NONE;
	}
	const TCHAR* Text = **this;
	if (SearchDir == ESearchDir::FromStart)
	{
		for (int32 Position = Clamp(StartPosition, 0, Length); Position <= Length - SubLength; ++Position)
		{
			if (CompareText(Text + Position, SubStr, SubLength, SearchCase) == 0)
			{
				return Position;
			}
		}
		return INDEX_NONE;
	}
	// Searching backwards, StartPosition is where a match must end at the latest, not where it may
	// start. Looking for "abc" in "abcabc" from 5 tries positions 2, 1 and 0 and answers 0.
	const int32 SearchEnd = (StartPosition == INDEX_NONE) ? Length : Clamp(StartPosition, 0, Length);
	for (int32 Position = SearchEnd - SubLength; Position >= 0; --Position)
	{
		if (CompareText(Text + Position, SubStr, SubLength, SearchCase) == 0)
		{
			return Position;
		}
	}
	return INDEX_NONE;
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	return Find(*SubStr, SearchCase, SearchDir, StartPosition);
}

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	const int32 PrefixLength = TextLength(Prefix);
	return PrefixLength > 0 && PrefixLength <= Len() && CompareText(**this, Prefix, PrefixLength, SearchCase) == 0;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*Prefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLength = TextLength(Suffix);
	// The length test must come before the subtraction, or the pointer would fall before the text.
	return SuffixLength > 0 && SuffixLength <= Len() && CompareText(**this + Len() - SuffixLength, Suffix, SuffixLength, SearchCase) == 0;
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*Suffix, SearchCase);
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		Data.GetData()[Index] = FChar::ToUpper(Data.GetData()[Index]);
	}
}

void FString::ToLowerInline()
{
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		Data.GetData()[Index] = FChar::ToLower(Data.GetData()[Index]);
	}
}

int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	const int32 SearchLength = TextLength(SearchText);
	if (SearchLength == 0)
	{
		return 0;
	}
	// Built aside, so the search and replacement texts may point into this string.
	FString Result;
	int32 NumReplaced = 0;
	int32 CopiedUpTo = 0;
	// Each search resumes after the matched text in the untouched original, so replacements are
	// never searched again. Replacing "aa" by "b" in "aaa" matches once at 0, then copies the
	// remaining "a", giving "ba".
	for (int32 Found = Find(SearchText, SearchCase, ESearchDir::FromStart, 0); Found != INDEX_NONE; Found = Find(SearchText, SearchCase, ESearchDir::FromStart, CopiedUpTo))
	{
		Result.Append(**this + CopiedUpTo, Found - CopiedUpTo);
		Result.Append(ReplacementText);
		CopiedUpTo = Found + SearchLength;
		++NumReplaced;
	}
	// Without a match the string and its buffer are left as they were.
	if (NumReplaced > 0)
	{
		Result.Append(**this + CopiedUpTo, Len() - CopiedUpTo);
		*this = MoveTemp(Result);
	}
	return NumReplaced;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	if (this >= OutArray.GetData() && this < OutArray.GetData() + OutArray.Num())
	{
		// Emptying OutArray would destroy this string.
		const FString Copy(*this);
		return Copy.ParseIntoArray(OutArray, Delimiter, bCullEmpty);
	}
	OutArray.Reset();
	const int32 Length = Len();
	if (Length == 0)
	{
		// An empty string gives no pieces, even when empty pieces are kept.
		return 0;
	}
	const int32 DelimiterLength = TextLength(Delimiter);
	if (DelimiterLength == 0)
	{
		OutArray.Add(*this);
		return 1;
	}
	const TCHAR* Text = **this;
	auto AddPiece = [&OutArray, Text, bCullEmpty](int32 Start, int32 End)
	{
		if (!bCullEmpty || End > Start)
		{
			OutArray.Emplace(End - Start, Text + Start);
		}
	};
	int32 PieceStart = 0;
	for (int32 Position = 0; Position <= Length - DelimiterLength;)
	{
		// Delimiters match by exact case, unlike operator==.
		if (std::char_traits<TCHAR>::compare(Text + Position, Delimiter, (SIZE_T)DelimiterLength) == 0)
		{
			AddPiece(PieceStart, Position);
			Position += DelimiterLength;
			PieceStart = Position;
		}
		else
		{
			++Position;
		}
	}
	// The rest after the last delimiter is a piece too: "a,,b" gives "a", "" and "b", and "a,"
	// ends with an empty piece unless those are culled.
	AddPiece(PieceStart, Length);
	return OutArray.Num();
}

FString FString::FromInt(int32 Number)
{
	// The longest int32, -2147483648, takes 11 characters, so the conversion always fits with room
	// for the terminator.
	char Digits[16];
	const std::to_chars_result Result = std::to_chars(Digits, Digits + sizeof(Digits), Number);
	*Result.ptr = '\0';
	return FString(Digits);
}

FString FString::SanitizeFloat(double InFloat)
{
	char Digits[64];
	std::snprintf(Digits, sizeof(Digits), "%f", InFloat);
	FString Text(Digits);
	const int32 Point = Text.Find(TEXT("."), ESearchCase::CaseSensitive);
	// Infinities and NaN print without a point and are returned as they are.
	if (Point == INDEX_NONE)
	{
		return Text;
	}
	int32 End = Text.Len();
	// Drops trailing zeros but keeps one digit after the point: "2.500000" becomes "2.5" and
	// "3.000000" becomes "3.0".
	while (End > Point + 2 && Text[End - 1] == TEXT('0'))
	{
		--End;
	}
	return Text.Left(End);
}

FString FString::Chr(TCHAR Character)
{
	// Character has no terminator behind it, so the explicit count is what bounds the read.
	return FString(Character != TEXT('\0') ? 1 : 0, &Character);
}
