#include "Containers/StringConv.h"

// Only ICU's header-only code unit macros are used: they decode ill-formed text by the Unicode
// "maximal subpart" practice, which is exactly the replacement rule these conversions promise.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

static_assert(sizeof(TCHAR) == sizeof(UChar), "TCHAR must be a UTF-16 code unit");

namespace
{
	const UChar* AsUChars(const TCHAR* Text)
	{
		return reinterpret_cast<const UChar*>(Text);
	}

	const uint8* AsBytes(const ANSICHAR* Text)
	{
		return reinterpret_cast<const uint8*>(Text);
	}
}

int32 FTCHARToUTF8_Convert::ConvertedLength(const TCHAR* Source, int32 SourceLen)
{
	int32 Bytes = 0;
	for (int32 Index = 0; Index < SourceLen;)
	{
		UChar32 CodePoint;
		U16_NEXT_OR_FFFD(AsUChars(Source), Index, SourceLen, CodePoint);
		Bytes += U8_LENGTH(CodePoint);
	}
	return Bytes;
}

int32 FTCHARToUTF8_Convert::Convert(ANSICHAR* Dest, int32 DestLen, const TCHAR* Source, int32 SourceLen)
{
	uint8* Out = reinterpret_cast<uint8*>(Dest);
	int32 Written = 0;
	for (int32 Index = 0; Index < SourceLen;)
	{
		UChar32 CodePoint;
		U16_NEXT_OR_FFFD(AsUChars(Source), Index, SourceLen, CodePoint);
		if (Written + int32(U8_LENGTH(CodePoint)) > DestLen)
		{
			break;
		}
		U8_APPEND_UNSAFE(Out, Written, CodePoint);
	}
	return Written;
}

int32 FUTF8ToTCHAR_Convert::ConvertedLength(const ANSICHAR* Source, int32 SourceLen)
{
	int32 Units = 0;
	for (int32 Index = 0; Index < SourceLen;)
	{
		UChar32 CodePoint;
		U8_NEXT_OR_FFFD(AsBytes(Source), Index, SourceLen, CodePoint);
		Units += U16_LENGTH(CodePoint);
	}
	return Units;
}

int32 FUTF8ToTCHAR_Convert::Convert(TCHAR* Dest, int32 DestLen, const ANSICHAR* Source, int32 SourceLen)
{
	int32 Written = 0;
	for (int32 Index = 0; Index < SourceLen;)
	{
		UChar32 CodePoint;
		U8_NEXT_OR_FFFD(AsBytes(Source), Index, SourceLen, CodePoint);
		if (Written + int32(U16_LENGTH(CodePoint)) > DestLen)
		{
			break;
		}
		U16_APPEND_UNSAFE(Dest, Written, CodePoint);
	}
	return Written;
}
