#pragma once

#include "CoreTypes.h"

/**
 * Character tests of the C runtime's "C" locale, for any character type. Only ASCII letters
 * change case; every other character is returned as it is.
 */
template<typename CharType>
struct TChar
{
	/** True for U+0009..U+000D and the blank, the white space that number parsing skips. */
	static constexpr bool IsWhitespace(CharType Char)
	{
		return (Char >= CharType(0x09) && Char <= CharType(0x0D)) || Char == CharType(0x20);
	}

	/** True for the decimal digits 0 to 9. */
	static constexpr bool IsDigit(CharType Char)
	{
		return Char >= CharType('0') && Char <= CharType('9');
	}

	/** The upper-case letter for an ASCII lower-case one. */
	static constexpr CharType ToUpper(CharType Char)
	{
		return (Char >= CharType('a') && Char <= CharType('z')) ? CharType(Char - ('a' - 'A')) : Char;
	}

	/** The lower-case letter for an ASCII upper-case one. */
	static constexpr CharType ToLower(CharType Char)
	{
		return (Char >= CharType('A') && Char <= CharType('Z')) ? CharType(Char + ('a' - 'A')) : Char;
	}
};

typedef TChar<TCHAR> FChar;
typedef TChar<ANSICHAR> FCharAnsi;
