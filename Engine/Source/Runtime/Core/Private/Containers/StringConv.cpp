#include "Containers/StringConv.h"

// Only ICU's header-only code unit macros are used: they decode ill-formed text by the Unicode
// "maximal subpart" practice, which is exactly the replacement rule these conversions promise.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

static_assert(sizeof(TCHAR) == sizeof(UChar), "TCHAR must be a UTF-16 code unit");

namespace
{
	/**
	 * Units that the ASCII path tests and copies at once. A fixed count lets the compiler turn
	 * the test and the copy into a few vector instructions; text is mostly ASCII, and an ASCII
	 * unit means the same in both encodings.
	 */
	constexpr int32 AsciiBlockUnits = 16;

	FORCEINLINE uint32 UnitValue(ANSICHAR Unit)
	{
		return uint8(Unit);
	}

	FORCEINLINE uint32 UnitValue(TCHAR Unit)
	{
		return uint16(Unit);
	}

	template<typename CharType>
	FORCEINLINE bool IsAsciiBlock(const CharType* Source)
	{
		uint32 Bits = 0;
		for (int32 Offset = 0; Offset < AsciiBlockUnits; ++Offset)
		{
			Bits |= UnitValue(Source[Offset]);
		}
		return Bits < 0x80;
	}

	/** The number of leading ASCII units among the Count at Source, copied to Dest unless it is null. */
	template<typename SourceCharType, typename DestCharType>
	FORCEINLINE int32 TakeAscii(DestCharType* Dest, const SourceCharType* Source, int32 Count)
	{
		int32 Index = 0;
		for (; Index + AsciiBlockUnits <= Count && IsAsciiBlock(Source + Index); Index += AsciiBlockUnits)
		{
			if (Dest)
			{
				for (int32 Offset = 0; Offset < AsciiBlockUnits; ++Offset)
				{
					Dest[Index + Offset] = DestCharType(Source[Index + Offset]);
				}
			}
		}
		for (; Index < Count && UnitValue(Source[Index]) < 0x80; ++Index)
		{
			if (Dest)
			{
				Dest[Index] = DestCharType(Source[Index]);
			}
		}
		return Index;
	}

	/** Decodes the code point at Index and moves Index past it. */
	FORCEINLINE UChar32 NextCodePoint(const TCHAR* Source, int32& Index, int32 SourceLen)
	{
		UChar32 CodePoint;
		U16_NEXT_OR_FFFD(reinterpret_cast<const UChar*>(Source), Index, SourceLen, CodePoint);
		return CodePoint;
	}

	FORCEINLINE UChar32 NextCodePoint(const ANSICHAR* Source, int32& Index, int32 SourceLen)
	{
		UChar32 CodePoint;
		U8_NEXT_OR_FFFD(reinterpret_cast<const uint8*>(Source), Index, SourceLen, CodePoint);
		return CodePoint;
	}

	struct FUTF8Encoding
	{
		typedef ANSICHAR CodeUnit;

		static FORCEINLINE int32 Length(UChar32 CodePoint)
		{
			return U8_LENGTH(CodePoint);
		}

		static FORCEINLINE void Append(ANSICHAR* Dest, int32& Written, UChar32 CodePoint)
		{
			uint8* Out = reinterpret_cast<uint8*>(Dest);
			U8_APPEND_UNSAFE(Out, Written, CodePoint);
		}
	};

	struct FUTF16Encoding
	{
		typedef TCHAR CodeUnit;

		static FORCEINLINE int32 Length(UChar32 CodePoint)
		{
			return U16_LENGTH(CodePoint);
		}

		static FORCEINLINE void Append(TCHAR* Dest, int32& Written, UChar32 CodePoint)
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
			const int32 Ascii = TakeAscii(static_cast<typename EncodingType::CodeUnit*>(nullptr), Source + Index, SourceLen - Index);
			Index += Ascii;
			Length += Ascii;
			if (Index < SourceLen)
			{
				Length += EncodingType::Length(NextCodePoint(Source, Index, SourceLen));
			}
		}
		return Length;
	}

	template<typename EncodingType, typename SourceCharType>
	int32 Encode(typename EncodingType::CodeUnit* Dest, int32 DestLen, const SourceCharType* Source, int32 SourceLen)
	{
		int32 Written = 0;
		for (int32 Index = 0; Index < SourceLen;)
		{
			const int32 Room = DestLen - Written;
			const int32 Ascii = TakeAscii(Dest + Written, Source + Index, SourceLen - Index < Room ? SourceLen - Index : Room);
			Index += Ascii;
			Written += Ascii;
			if (Index == SourceLen)
			{
				break;
			}
			// Also reached when Dest is full before an ASCII unit: its length of 1 does not fit either.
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
