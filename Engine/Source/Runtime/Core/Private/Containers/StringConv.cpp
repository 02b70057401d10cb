#include "Containers/StringConv.h"

// Only ICU's header-only code unit macros are used: they decode ill-formed text by the Unicode
// "maximal subpart" practice, which is exactly the replacement rule these conversions promise.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

static_assert(sizeof(TCHAR) == sizeof(UChar), "TCHAR must be a UTF-16 code unit");

namespace
{
	/** Decodes the code point at Index and moves Index past it. */
	UChar32 NextCodePoint(const TCHAR* Source, int32& Index, int32 SourceLen)
	{
		UChar32 CodePoint;
		U16_NEXT_OR_FFFD(reinterpret_cast<const UChar*>(Source), Index, SourceLen, CodePoint);
		return CodePoint;
	}

	UChar32 NextCodePoint(const ANSICHAR* Source, int32& Index, int32 SourceLen)
	{
		UChar32 CodePoint;
		U8_NEXT_OR_FFFD(reinterpret_cast<const uint8*>(Source), Index, SourceLen, CodePoint);
		return CodePoint;
	}

	struct FUTF8Encoding
	{
		typedef ANSICHAR CodeUnit;

		static int32 Length(UChar32 CodePoint)
		{
			return U8_LENGTH(CodePoint);
		}

		static void Append(ANSICHAR* Dest, int32& Written, UChar32 CodePoint)
		{
			uint8* Out = reinterpret_cast<uint8*>(Dest);
			U8_APPEND_UNSAFE(Out, Written, CodePoint);
		}
	};

	struct FUTF16Encoding
	{
		typedef TCHAR CodeUnit;

		static int32 Length(UChar32 CodePoint)
		{
			return U16_LENGTH(CodePoint);
		}

		static void Append(TCHAR* Dest, int32& Written, UChar32 CodePoint)
		{
			U16_APPEND_UNSAFE(Dest, Written, CodePoint);
		}
	};

	template<typename EncodingType, typename SourceCharType>
	int32 EncodedLength(const SourceCharType* Source, int32 SourceLen)
	{
		int32 Length = 0;
		for (int32 Index = 0; Index < SourceLen;)
		{
			Length += EncodingType::Length(NextCodePoint(Source, Index, SourceLen));
		}
		return Length;
	}

	template<typename EncodingType, typename SourceCharType>
	int32 Encode(typename EncodingType::CodeUnit* Dest, int32 DestLen, const SourceCharType* Source, int32 SourceLen)
	{
		int32 Written = 0;
		for (int32 Index = 0; Index < SourceLen;)
		{
			const UChar32 CodePoint = NextCodePoint(Source, Index, SourceLen);
			if (Written + EncodingType::Length(CodePoint) > DestLen)
			{
				break;
			}
			EncodingType::Append(Dest, Written, CodePoint);
		}
		return Written;
	}
}

int32 FTCHARToUTF8_Convert::ConvertedLength(const TCHAR* Source, int32 SourceLen)
{
	return EncodedLength<FUTF8Encoding>(Source, SourceLen);
}

int32 FTCHARToUTF8_Convert::Convert(ANSICHAR* Dest, int32 DestLen, const TCHAR* Source, int32 SourceLen)
{
	return Encode<FUTF8Encoding>(Dest, DestLen, Source, SourceLen);
}

int32 FUTF8ToTCHAR_Convert::ConvertedLength(const ANSICHAR* Source, int32 SourceLen)
{
	return EncodedLength<FUTF16Encoding>(Source, SourceLen);
}

int32 FUTF8ToTCHAR_Convert::Convert(TCHAR* Dest, int32 DestLen, const ANSICHAR* Source, int32 SourceLen)
{
	return Encode<FUTF16Encoding>(Dest, DestLen, Source, SourceLen);
}
