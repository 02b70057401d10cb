#include "Containers/StringConv.h"

// Only ICU's header-only code unit macros are used: they decode ill-formed text by the Unicode
// "maximal subpart" practice, which is exactly the replacement rule these conversions promise.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstring>
#include <type_traits>

static_assert(sizeof(TCHAR) == sizeof(UChar), "TCHAR must be a UTF-16 code unit");

namespace
{
	/**
	 * Units that the ASCII path tests and copies at once. Text is mostly ASCII, and an ASCII
	 * unit means the same in both encodings, so whole blocks of them are copied as they are.
	 * A block is tested a machine word at a time, and copied through local arrays: with their
	 * fixed size, and writes to the destination unable to change them, the compiler turns the
	 * copy into vector instructions. The block loops stay out of line, where the vectoriser
	 * sees nothing else.
	 */
	constexpr int32 AsciiBlockUnits = 16;

	/** The unit as an unsigned number, whatever the signedness of its type. */
	template<typename CharType>
	using TUnsignedUnit = typename std::make_unsigned<CharType>::type;

	template<typename CharType>
	FORCEINLINE bool IsAscii(CharType Unit)
	{
		return TUnsignedUnit<CharType>(Unit) < 0x80;
	}

	/** The eight bytes at Bytes as one word, wherever they lie. */
	FORCEINLINE uint64 LoadWord(const uint8* Bytes)
	{
		uint64 Word;
		std::memcpy(&Word, Bytes, sizeof(Word));
		return Word;
	}

	/** Whether all AsciiBlockUnits units at Source are ASCII, tested a machine word at a time: no bit above the lowest seven of a unit is set. */
	template<typename CharType>
	FORCEINLINE bool IsAsciiBlock(const CharType* Source)
	{
		constexpr uint64 NonAsciiBits = sizeof(CharType) == 1 ? 0x8080808080808080ull : 0xFF80FF80FF80FF80ull;
		const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
		uint64 Bits = 0;
		for (SIZE_T Offset = 0; Offset < AsciiBlockUnits * sizeof(CharType); Offset += sizeof(uint64))
		{
			Bits |= LoadWord(Bytes + Offset);
		}
		return (Bits & NonAsciiBits) == 0;
	}

	/** The number of units in the leading whole blocks of ASCII among the Count at Source. */
	template<typename CharType>
	FORCENOINLINE int32 CountAsciiBlocks(const CharType* Source, int32 Count)
	{
		int32 Index = 0;
		while (Index + AsciiBlockUnits <= Count && IsAsciiBlock(Source + Index))
		{
			Index += AsciiBlockUnits;
		}
		return Index;
	}

	/** Copies the leading whole blocks of ASCII among the Count units at Source to Dest; answers the units copied. */
	template<typename SourceCharType, typename DestCharType>
	FORCENOINLINE int32 CopyAsciiBlocks(DestCharType* Dest, const SourceCharType* Source, int32 Count)
	{
		int32 Index = 0;
		for (; Index + AsciiBlockUnits <= Count && IsAsciiBlock(Source + Index); Index += AsciiBlockUnits)
		{
			TUnsignedUnit<SourceCharType> Block[AsciiBlockUnits];
			std::memcpy(Block, Source + Index, sizeof(Block));
			TUnsignedUnit<DestCharType> Out[AsciiBlockUnits];
			for (int32 Offset = 0; Offset < AsciiBlockUnits; ++Offset)
			{
				Out[Offset] = TUnsignedUnit<DestCharType>(Block[Offset]);
			}
			std::memcpy(Dest + Index, Out, sizeof(Out));
		}
		return Index;
	}

	/** Whether one of the four units of a word is zero (the classic test for a zero lane). */
	FORCEINLINE bool HasZeroUnit(uint64 FourUnits)
	{
		return ((FourUnits - 0x0001000100010001ull) & ~FourUnits & 0x8000800080008000ull) != 0;
	}

	/** The number of units in the leading whole blocks without a zero unit among the first Count at Source. */
	FORCENOINLINE int32 SkipBlocksWithoutZero(const TCHAR* Source, int32 Count)
	{
		int32 Index = 0;
		for (; Index + AsciiBlockUnits <= Count; Index += AsciiBlockUnits)
		{
			const uint8* Bytes = reinterpret_cast<const uint8*>(Source + Index);
			bool bZero = false;
			for (SIZE_T Offset = 0; Offset < AsciiBlockUnits * sizeof(TCHAR); Offset += sizeof(uint64))
			{
				bZero |= HasZeroUnit(LoadWord(Bytes + Offset));
			}
			if (bZero)
			{
				break;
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

	FORCEINLINE bool IsTrailByte(ANSICHAR Byte)
	{
		return (uint8(Byte) & 0xC0) == 0x80;
	}

	FORCEINLINE UChar32 NextCodePoint(const ANSICHAR* Source, int32& Index, int32 SourceLen)
	{
		// Well-formed two-byte sequences, and three-byte ones whose lead allows every trail
		// byte (no overlong form or surrogate can follow it), carry most text beyond ASCII and
		// are decoded here; ICU's decoder takes every other sequence, ill-formed ones included.
		const uint32 Lead = uint8(Source[Index]);
		if (Lead >= 0xC2 && Lead <= 0xDF && Index + 1 < SourceLen && IsTrailByte(Source[Index + 1]))
		{
			const UChar32 CodePoint = UChar32(((Lead & 0x1F) << 6) | (uint8(Source[Index + 1]) & 0x3F));
			Index += 2;
			return CodePoint;
		}
		if (Lead >= 0xE1 && Lead <= 0xEF && Lead != 0xED && Index + 2 < SourceLen && IsTrailByte(Source[Index + 1]) && IsTrailByte(Source[Index + 2]))
		{
			const UChar32 CodePoint = UChar32(((Lead & 0x0F) << 12) | ((uint8(Source[Index + 1]) & 0x3F) << 6) | (uint8(Source[Index + 2]) & 0x3F));
			Index += 3;
			return CodePoint;
		}
		UChar32 CodePoint;
		U8_NEXT_OR_FFFD(reinterpret_cast<const uint8*>(Source), Index, SourceLen, CodePoint);
		return CodePoint;
	}

	/** UTF-8 of a Unicode scalar value, which is all that the decoders above ever give. */
	struct FUTF8Encoding
	{
		typedef ANSICHAR CodeUnit;

		static FORCEINLINE int32 Length(UChar32 CodePoint)
		{
			return CodePoint < 0x80 ? 1 : CodePoint < 0x800 ? 2 : CodePoint < 0x10000 ? 3 : 4;
		}

		static FORCEINLINE void Append(ANSICHAR* Dest, int32& Written, UChar32 CodePoint)
		{
			if (CodePoint < 0x80)
			{
				Dest[Written++] = ANSICHAR(CodePoint);
			}
			else if (CodePoint < 0x800)
			{
				Dest[Written++] = ANSICHAR(0xC0 | (CodePoint >> 6));
				Dest[Written++] = ANSICHAR(0x80 | (CodePoint & 0x3F));
			}
			else if (CodePoint < 0x10000)
			{
				Dest[Written++] = ANSICHAR(0xE0 | (CodePoint >> 12));
				Dest[Written++] = ANSICHAR(0x80 | ((CodePoint >> 6) & 0x3F));
				Dest[Written++] = ANSICHAR(0x80 | (CodePoint & 0x3F));
			}
			else
			{
				Dest[Written++] = ANSICHAR(0xF0 | (CodePoint >> 18));
				Dest[Written++] = ANSICHAR(0x80 | ((CodePoint >> 12) & 0x3F));
				Dest[Written++] = ANSICHAR(0x80 | ((CodePoint >> 6) & 0x3F));
				Dest[Written++] = ANSICHAR(0x80 | (CodePoint & 0x3F));
			}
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
			if (IsAscii(Source[Index]))
			{
				// A run of ASCII: whole blocks first, then unit by unit to its end.
				const int32 RunStart = Index;
				if (SourceLen - Index >= AsciiBlockUnits && IsAsciiBlock(Source + Index))
				{
					Index += CountAsciiBlocks(Source + Index, SourceLen - Index);
				}
				while (Index < SourceLen && IsAscii(Source[Index]))
				{
					++Index;
				}
				Length += Index - RunStart;
				continue;
			}
			Length += EncodingType::Length(NextCodePoint(Source, Index, SourceLen));
		}
		return Length;
	}

	template<typename EncodingType, typename SourceCharType>
	int32 Encode(typename EncodingType::CodeUnit* Dest, int32 DestLen, const SourceCharType* Source, int32 SourceLen)
	{
		typedef typename EncodingType::CodeUnit FDestUnit;
		int32 Written = 0;
		for (int32 Index = 0; Index < SourceLen;)
		{
			if (IsAscii(Source[Index]))
			{
				if (Written == DestLen)
				{
					break;
				}
				// A run of ASCII, as far as it goes and fits: whole blocks first, then unit by unit.
				// The block loop is entered only for a run that fills a block, which short runs of mixed text do not.
				const int32 Room = DestLen - Written;
				const int32 Count = SourceLen - Index < Room ? SourceLen - Index : Room;
				if (Count >= AsciiBlockUnits && IsAsciiBlock(Source + Index))
				{
					const int32 Copied = CopyAsciiBlocks(Dest + Written, Source + Index, Count);
					Index += Copied;
					Written += Copied;
				}
				while (Index < SourceLen && Written < DestLen && IsAscii(Source[Index]))
				{
					Dest[Written++] = FDestUnit(TUnsignedUnit<SourceCharType>(Source[Index++]));
				}
				continue;
			}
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

int32 FTCHARToUTF8_Convert::SourceLength(const TCHAR* Source, int32 MaxLen)
{
	// Without a bound, nothing past the NUL may be read, so the units are looked at one by one.
	int32 Len = MaxLen >= 0 ? SkipBlocksWithoutZero(Source, MaxLen) : 0;
	while ((MaxLen < 0 || Len < MaxLen) && Source[Len] != 0)
	{
		++Len;
	}
	return Len;
}

int32 FTCHARToUTF8_Convert::ConvertedLength(const TCHAR* Source, int32 SourceLen)
{
	return EncodedLength<FUTF8Encoding>(Source, SourceLen);
}

int32 FTCHARToUTF8_Convert::Convert(ANSICHAR* Dest, int32 DestLen, const TCHAR* Source, int32 SourceLen)
{
	return Encode<FUTF8Encoding>(Dest, DestLen, Source, SourceLen);
}

int32 FUTF8ToTCHAR_Convert::SourceLength(const ANSICHAR* Source, int32 MaxLen)
{
	// The C library's scans are vectorised and never fault past the text.
	if (MaxLen < 0)
	{
		return int32(std::strlen(Source));
	}
	const void* ZeroByte = std::memchr(Source, 0, SIZE_T(MaxLen));
	return ZeroByte ? int32(static_cast<const ANSICHAR*>(ZeroByte) - Source) : MaxLen;
}

int32 FUTF8ToTCHAR_Convert::ConvertedLength(const ANSICHAR* Source, int32 SourceLen)
{
	return EncodedLength<FUTF16Encoding>(Source, SourceLen);
}

int32 FUTF8ToTCHAR_Convert::Convert(TCHAR* Dest, int32 DestLen, const ANSICHAR* Source, int32 SourceLen)
{
	return Encode<FUTF16Encoding>(Dest, DestLen, Source, SourceLen);
}
