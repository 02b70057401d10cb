#include "Misc/CString.h"

#include "Misc/Char.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

// strtod_l and newlocale are POSIX/glibc, declared in the C headers only.
#include <locale.h>
#include <stdlib.h>

namespace
{
	const TCHAR EmptyText[] = { 0 };

	/** Null text reads as empty text, so no routine here dereferences null. */
	const TCHAR* OrEmpty(const TCHAR* Text)
	{
		return Text ? Text : EmptyText;
	}

	const TCHAR* SkipWhitespace(const TCHAR* Text)
	{
		while (FChar::IsWhitespace(*Text))
		{
			++Text;
		}
		return Text;
	}

	/** Reads an optional sign and decimal digits; a value past the type's range sticks at its nearest end. */
	template<typename IntType>
	IntType ParseSaturatedInteger(const TCHAR* Text)
	{
		typedef typename std::make_unsigned<IntType>::type FUnsigned;

		Text = SkipWhitespace(OrEmpty(Text));
		const bool bNegative = (*Text == TCHAR('-'));
		if (bNegative || *Text == TCHAR('+'))
		{
			++Text;
		}

		const FUnsigned Limit = FUnsigned(std::numeric_limits<IntType>::max()) + (bNegative ? 1 : 0);
		// Magnitude * 10 + Digit stays within Limit exactly when Magnitude is below a tenth of
		// it, or equal to that tenth with a digit no larger than Limit's last one.
		const FUnsigned LimitTenth = Limit / 10;
		const FUnsigned LimitLastDigit = Limit % 10;
		FUnsigned Magnitude = 0;
		// A number of at most digits10 digits stays below the limit, so those need no test.
		for (int32 Count = 0; Count < std::numeric_limits<IntType>::digits10 && FChar::IsDigit(*Text); ++Count, ++Text)
		{
			Magnitude = FUnsigned(Magnitude * 10 + FUnsigned(*Text - TCHAR('0')));
		}
		for (; FChar::IsDigit(*Text); ++Text)
		{
			const FUnsigned Digit = FUnsigned(*Text - TCHAR('0'));
			// Digits keep being consumed once saturated; they can only push further out.
			const bool bFits = Magnitude < LimitTenth || (Magnitude == LimitTenth && Digit <= LimitLastDigit);
			Magnitude = bFits ? FUnsigned(Magnitude * 10 + Digit) : Limit;
		}

		if (!bNegative)
		{
			return IntType(Magnitude);
		}
		return Magnitude == Limit ? std::numeric_limits<IntType>::min() : IntType(-IntType(Magnitude));
	}

	/** What a scan of the decimal number at a text found. */
	struct FDecimalNumber
	{
		/** The first character after the number, or the text itself when there is none. */
		const TCHAR* End = nullptr;
		bool bNegative = false;
		/** The digits read as one integer, and the power of ten that scales it to the number. */
		uint64 Digits = 0;
		int64 Scale = 0;
		/**
		 * Whether Digits (every digit, none lost to wrapping) is below 2^53 and Scale within 22
		 * powers of ten: both are then exact
		 * doubles, and one correctly rounded multiplication or division gives the correctly
		 * rounded value, the one strtod gives. Most values of a row are such short decimals.
		 */
		bool bShort = false;
	};

	constexpr uint64 ExactIntegerLimit = uint64(1) << 53;
	constexpr int32 MaxExactPowerOfTen = 22;

	/** Appends the decimal digits at Text to Digits, which wraps past 19 of them; answers their end. */
	const TCHAR* ReadDigits(const TCHAR* Text, uint64& Digits)
	{
		for (; FChar::IsDigit(*Text); ++Text)
		{
			Digits = Digits * 10 + uint64(*Text - TCHAR('0'));
		}
		return Text;
	}

	/** Scans the decimal number at Text: sign, digits, ".", exponent. */
	FDecimalNumber ScanDecimalNumber(const TCHAR* Text)
	{
		FDecimalNumber Number;
		const TCHAR* Cursor = Text;
		Number.bNegative = *Cursor == TCHAR('-');
		if (Number.bNegative || *Cursor == TCHAR('+'))
		{
			++Cursor;
		}
		const TCHAR* IntegerEnd = ReadDigits(Cursor, Number.Digits);
		int64 DigitCount = IntegerEnd - Cursor;
		Cursor = IntegerEnd;
		if (*Cursor == TCHAR('.'))
		{
			const TCHAR* FractionEnd = ReadDigits(Cursor + 1, Number.Digits);
			Number.Scale = -(FractionEnd - (Cursor + 1));
			DigitCount -= Number.Scale;
			Cursor = FractionEnd;
		}
		if (DigitCount == 0)
		{
			Number.End = Text;
			return Number;
		}

		// An exponent belongs to the number only when at least one digit follows its sign.
		if (*Cursor == TCHAR('e') || *Cursor == TCHAR('E'))
		{
			const TCHAR* ExponentDigits = Cursor + 1;
			const bool bNegativeExponent = *ExponentDigits == TCHAR('-');
			if (bNegativeExponent || *ExponentDigits == TCHAR('+'))
			{
				++ExponentDigits;
			}
			// Far beyond any exact scale, the exponent's value only has to stay too large.
			constexpr int64 ExponentCap = 1000000;
			int64 Exponent = 0;
			const TCHAR* ExponentEnd = ExponentDigits;
			for (; FChar::IsDigit(*ExponentEnd); ++ExponentEnd)
			{
				Exponent = Exponent < ExponentCap ? Exponent * 10 + int64(*ExponentEnd - TCHAR('0')) : Exponent;
			}
			if (ExponentEnd != ExponentDigits)
			{
				Cursor = ExponentEnd;
				Number.Scale += bNegativeExponent ? -Exponent : Exponent;
			}
		}
		// Nineteen digits never wrap the integer.
		Number.bShort = DigitCount <= 19 && Number.Digits < ExactIntegerLimit
			&& Number.Scale >= -MaxExactPowerOfTen && Number.Scale <= MaxExactPowerOfTen;
		Number.End = Cursor;
		return Number;
	}

	/** The value of a short decimal (FDecimalNumber::bShort). */
	double ConvertShortDecimal(const FDecimalNumber& Number)
	{
		static constexpr double PowersOfTen[MaxExactPowerOfTen + 1] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
			1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
		const double Magnitude = Number.Scale < 0
			? double(Number.Digits) / PowersOfTen[-Number.Scale]
			: double(Number.Digits) * PowersOfTen[Number.Scale];
		return Number.bNegative ? -Magnitude : Magnitude;
	}

	/** The "C" locale, so that a process locale with a decimal comma never changes a result. */
	locale_t GetClassicLocale()
	{
		static const locale_t Classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
		return Classic;
	}

	/**
	 * Converts a span that ScanDecimalNumber accepted: it is pure ASCII, so narrowing each
	 * unit is exact. Both from_chars and strtod round correctly, so they agree wherever
	 * from_chars answers at all; strtod takes the rest (a leading '+', a value beyond the range
	 * of double, a span too long for the buffer).
	 */
	double ConvertDecimalNumber(const TCHAR* Begin, const TCHAR* End)
	{
		char Ascii[64];
		const SIZE_T Length = SIZE_T(End - Begin);
		if (Length >= sizeof(Ascii))
		{
			const std::string LongText(Begin, End);
			return strtod_l(LongText.c_str(), nullptr, GetClassicLocale());
		}
		for (SIZE_T Index = 0; Index < Length; ++Index)
		{
			Ascii[Index] = char(Begin[Index]);
		}
		Ascii[Length] = 0;
		double Value = 0.0;
		const std::from_chars_result Result = std::from_chars(Ascii, Ascii + Length, Value);
		if (Result.ec == std::errc() && Result.ptr == Ascii + Length)
		{
			return Value;
		}
		return strtod_l(Ascii, nullptr, GetClassicLocale());
	}
}

int32 FCString::Strlen(const TCHAR* String)
{
	String = OrEmpty(String);
	int32 Length = 0;
	while (String[Length] != 0)
	{
		++Length;
	}
	return Length;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	return Strncmp(A, B, SIZE_T(-1));
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	A = OrEmpty(A);
	B = OrEmpty(B);
	for (SIZE_T Index = 0; Index < Count; ++Index)
	{
		if (A[Index] != B[Index] || A[Index] == 0)
		{
			return int32(A[Index]) - int32(B[Index]);
		}
	}
	return 0;
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	A = OrEmpty(A);
	B = OrEmpty(B);
	for (;; ++A, ++B)
	{
		const TCHAR LowerA = FChar::ToLower(*A);
		const TCHAR LowerB = FChar::ToLower(*B);
		if (LowerA != LowerB || LowerA == 0)
		{
			return int32(LowerA) - int32(LowerB);
		}
	}
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	String = OrEmpty(String);
	Find = OrEmpty(Find);
	const int32 FindLength = Strlen(Find);
	for (; ; ++String)
	{
		if (Strncmp(String, Find, SIZE_T(FindLength)) == 0)
		{
			return String;
		}
		if (*String == 0)
		{
			return nullptr;
		}
	}
}

TCHAR* FCString::Strstr(TCHAR* String, const TCHAR* Find)
{
	return const_cast<TCHAR*>(Strstr(static_cast<const TCHAR*>(String), Find));
}

int32 FCString::Atoi(const TCHAR* String)
{
	return ParseSaturatedInteger<int32>(String);
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return ParseSaturatedInteger<int64>(String);
}

float FCString::Atof(const TCHAR* String)
{
	return static_cast<float>(Atod(String));
}

double FCString::Atod(const TCHAR* String)
{
	return Strtod(String, nullptr);
}

double FCString::Strtod(const TCHAR* Start, TCHAR** End)
{
	const TCHAR* NumberBegin = SkipWhitespace(OrEmpty(Start));
	const FDecimalNumber Number = ScanDecimalNumber(NumberBegin);
	const bool bHasNumber = Number.End != NumberBegin;
	if (End)
	{
		*End = const_cast<TCHAR*>(bHasNumber ? Number.End : Start);
	}
	if (!bHasNumber)
	{
		return 0.0;
	}
	return Number.bShort ? ConvertShortDecimal(Number) : ConvertDecimalNumber(NumberBegin, Number.End);
}
