#pragma once

#include "CoreTypes.h"

/**
 * C-string routines on NUL-terminated TCHAR text. The number conversions read text the way the
 * Windows C runtime's _wtoi, _wtoi64, _wtof and wcstod do in the "C" locale, whatever the
 * process locale: leading white space (U+0009..U+000D, U+0020) is skipped, the longest decimal
 * number that follows is taken, and the rest of the text is ignored. A text with no number gives 0.
 */
struct CORE_API FCString
{
	/** Number of characters before the first NUL. */
	static int32 Strlen(const TCHAR* String);

	/** Compares code unit by code unit: negative, zero or positive as A sorts before, with or after B. */
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);

	/** Strcmp on at most Count characters. */
	static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);

	/** Strcmp with ASCII letters compared without regard to case. */
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);

	/** The first occurrence of Find in String, or null; an empty Find is found at the start. */
	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);

	/** Strstr for writable text. */
	static TCHAR* Strstr(TCHAR* String, const TCHAR* Find);

	/** Signed decimal integer; beyond the int32 range it gives the nearest end of it. "0x1F" gives 0. */
	static int32 Atoi(const TCHAR* String);

	/** Signed decimal integer; beyond the int64 range it gives the nearest end of it. */
	static int64 Atoi64(const TCHAR* String);

	/** Atod rounded to the nearest float. */
	static float Atof(const TCHAR* String);

	/** Decimal floating-point number: digits with an optional "." and exponent. "inf", "nan" and hex floats are no numbers. */
	static double Atod(const TCHAR* String);

	/**
	 * Atod that also gives, through End (which may be null), the first character after the
	 * number, or Start itself when there is no number. Overflow gives +-HUGE_VAL, underflow
	 * the nearest representable value.
	 */
	static double Strtod(const TCHAR* Start, TCHAR** End);
};
