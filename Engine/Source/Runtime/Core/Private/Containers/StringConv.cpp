#include "Containers/StringConv.h"

// Only ICU's header-only code unit macros are used: they decode ill-formed text by the Unicode
// "maximal subpart" practice, which is exactly the replacement rule these conversions promise.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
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

	/** Copies the ASCII units from From on, up to To or the first other unit; answers where it stopped. */
	template<typename SourceCharType, typename DestCharType>
	FORCEINLINE int32 CopyAsciiUnits(DestCharType* Dest, const SourceCharType* Source, int32 From, int32 To)
	{
		int32 Index = From;
		for (; Index < To && IsAscii(Source[Index]); ++Index)
		{
			Dest[Index] = DestCharType(TUnsignedUnit<SourceCharType>(Source[Index]));
		}
		return Index;
	}

	/**
	 * Copies the run of ASCII that starts at Source, as far as it goes among Count units; answers
	 * the units copied. The runs between the words of other scripts are short, so a run is taken
	 * unit by unit until it has lasted a block, and only then by blocks.
	 */
	template<typename SourceCharType, typename DestCharType>
	FORCEINLINE int32 CopyAsciiRun(DestCharType* Dest, const SourceCharType* Source, int32 Count)
	{
		int32 Copied = CopyAsciiUnits(Dest, Source, 0, std::min(Count, AsciiBlockUnits));
		if (Copied == AsciiBlockUnits)
		{
			Copied += CopyAsciiBlocks(Dest + Copied, Source + Copied, Count - Copied);
			Copied = CopyAsciiUnits(Dest, Source, Copied, Count);
		}
		return Copied;
	}

	/**
	 * Units that the scans over whole UTF-16 texts (for the first NUL, for the UTF-8 length) take
	 * at once. Over a fixed number of units, with no branch inside, the compiler turns the loop
	 * into vector instructions at every optimisation level.
	 */
	constexpr int32 ScanBlockUnits = 64;

	/** Whether one of the ScanBlockUnits units at Source is zero. */
	FORCEINLINE bool HasZeroUnit(const TCHAR* Source)
	{
		uint16 Zeros = 0;
		for (int32 Offset = 0; Offset < ScanBlockUnits; ++Offset)
		{
			Zeros |= uint16(Source[Offset] == 0);
		}
		return Zeros != 0;
	}

	/** Whether all ScanBlockUnits units at Source are ASCII. */
	FORCEINLINE bool IsAsciiScanBlock(const TCHAR* Source)
	{
		uint16 Bits = 0;
		for (int32 Offset = 0; Offset < ScanBlockUnits; ++Offset)
		{
			Bits |= uint16(Source[Offset]);
		}
		return Bits < 0x80;
	}

	/** The number of units in the leading whole blocks without a zero unit among the first Count at Source. */
	FORCENOINLINE int32 SkipBlocksWithoutZero(const TCHAR* Source, int32 Count)
	{
		int32 Index = 0;
		while (Index + ScanBlockUnits <= Count && !HasZeroUnit(Source + Index))
		{
			Index += ScanBlockUnits;
		}
		return Index;
	}

	FORCEINLINE bool IsSurrogate(uint32 Unit)
	{
		return (Unit & 0xF800) == 0xD800;
	}

	/** Whether Unit and Next are a high and a low surrogate, that is one character. */
	FORCEINLINE bool IsSurrogatePair(uint16 Unit, uint16 Next)
	{
		return ((Unit & 0xFC00) == 0xD800) & ((Next & 0xFC00) == 0xDC00);
	}

	/**
	 * UTF-8 bytes for a unit followed by Next. Each unit counts the bytes of its own value, a
	 * surrogate the three of U+FFFD; a pair is one four-byte sequence, so its high surrogate
	 * takes two back. No branch depends on the text, and the sum over a block fits sixteen bits,
	 * so the compiler sums eight units at a time.
	 */
	FORCEINLINE uint16 Utf8BytesOfUnit(uint16 Unit, uint16 Next)
	{
		return uint16(3 - ((Unit & 0xFF80) == 0) - ((Unit & 0xF800) == 0) - 2 * IsSurrogatePair(Unit, Next));
	}

	FORCEINLINE bool IsTrailByte(uint8 Byte)
	{
		return (Byte & 0xC0) == 0x80;
	}

	/** Decodes the UTF-8 character, or the maximal ill-formed subsequence, at Index and moves Index past it. */
	FORCEINLINE UChar32 NextCodePoint(const uint8* Bytes, int32& Index, int32 SourceLen)
	{
		// Well-formed two-byte sequences, and three-byte ones whose lead allows every trail
		// byte (no overlong form or surrogate can follow it), carry most text beyond ASCII and
		// are decoded here; ICU's decoder takes every other sequence, ill-formed ones included.
		const uint32 Lead = Bytes[Index];
		if (Lead >= 0xC2 && Lead <= 0xDF && Index + 1 < SourceLen && IsTrailByte(Bytes[Index + 1]))
		{
			const UChar32 CodePoint = UChar32(((Lead & 0x1F) << 6) | (Bytes[Index + 1] & 0x3F));
			Index += 2;
			return CodePoint;
		}
		if (Lead >= 0xE1 && Lead <= 0xEF && Lead != 0xED && Index + 2 < SourceLen && IsTrailByte(Bytes[Index + 1]) && IsTrailByte(Bytes[Index + 2]))
		{
			const UChar32 CodePoint = UChar32(((Lead & 0x0F) << 12) | ((Bytes[Index + 1] & 0x3F) << 6) | (Bytes[Index + 2] & 0x3F));
			Index += 3;
			return CodePoint;
		}
		UChar32 CodePoint;
		U8_NEXT_OR_FFFD(Bytes, Index, SourceLen, CodePoint);
		return CodePoint;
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
	int32 Length = 0;
	int32 Index = 0;
	// A block reads one unit beyond its end, to see whether its last unit starts a pair.
	for (; Index + ScanBlockUnits < SourceLen; Index += ScanBlockUnits)
	{
		if (IsAsciiScanBlock(Source + Index))
		{
			Length += ScanBlockUnits;
			continue;
		}
		uint16 BlockLength = 0;
		for (int32 Offset = 0; Offset < ScanBlockUnits; ++Offset)
		{
			BlockLength += Utf8BytesOfUnit(Source[Index + Offset], Source[Index + Offset + 1]);
		}
		Length += BlockLength;
	}
	for (; Index < SourceLen; ++Index)
	{
		Length += Utf8BytesOfUnit(Source[Index], Index + 1 < SourceLen ? Source[Index + 1] : 0);
	}
	return Length;
}

int32 FTCHARToUTF8_Convert::Convert(ANSICHAR* Dest, int32 DestLen, const TCHAR* Source, int32 SourceLen)
{
	int32 Written = 0;
	for (int32 Index = 0; Index < SourceLen;)
	{
		const uint32 Unit = Source[Index];
		if (Unit < 0x80)
		{
			const int32 Copied = CopyAsciiRun(Dest + Written, Source + Index, std::min(SourceLen - Index, DestLen - Written));
			if (Copied == 0)
			{
				break;
			}
			Index += Copied;
			Written += Copied;
		}
		else if (Unit < 0x800)
		{
			if (DestLen - Written < 2)
			{
				break;
			}
			Dest[Written] = ANSICHAR(0xC0 | (Unit >> 6));
			Dest[Written + 1] = ANSICHAR(0x80 | (Unit & 0x3F));
			Written += 2;
			++Index;
		}
		else if (!IsSurrogate(Unit))
		{
			if (DestLen - Written < 3)
			{
				break;
			}
			Dest[Written] = ANSICHAR(0xE0 | (Unit >> 12));
			Dest[Written + 1] = ANSICHAR(0x80 | ((Unit >> 6) & 0x3F));
			Dest[Written + 2] = ANSICHAR(0x80 | (Unit & 0x3F));
			Written += 3;
			++Index;
		}
		else
		{
			// A pair is one character of four bytes; a surrogate without its partner is U+FFFD.
			const bool bPair = Index + 1 < SourceLen && IsSurrogatePair(Unit, Source[Index + 1]);
			const uint32 CodePoint = bPair ? U16_GET_SUPPLEMENTARY(Unit, Source[Index + 1]) : 0xFFFD;
			if (DestLen - Written < (bPair ? 4 : 3))
			{
				break;
			}
			if (bPair)
			{
				Dest[Written++] = ANSICHAR(0xF0 | (CodePoint >> 18));
				Dest[Written++] = ANSICHAR(0x80 | ((CodePoint >> 12) & 0x3F));
			}
			else
			{
				Dest[Written++] = ANSICHAR(0xE0 | (CodePoint >> 12));
			}
			Dest[Written++] = ANSICHAR(0x80 | ((CodePoint >> 6) & 0x3F));
			Dest[Written++] = ANSICHAR(0x80 | (CodePoint & 0x3F));
			Index += bPair ? 2 : 1;
		}
	}
	return Written;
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
	const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
	int32 Length = 0;
	for (int32 Index = 0; Index < SourceLen;)
	{
		if (IsAscii(Bytes[Index]))
		{
			++Length;
			++Index;
		}
		else
		{
			Length += U16_LENGTH(NextCodePoint(Bytes, Index, SourceLen));
		}
	}
	return Length;
}

int32 FUTF8ToTCHAR_Convert::Convert(TCHAR* Dest, int32 DestLen, const ANSICHAR* Source, int32 SourceLen)
{
	const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
	int32 Written = 0;
	for (int32 Index = 0; Index < SourceLen && Written < DestLen;)
	{
		if (IsAscii(Bytes[Index]))
		{
			const int32 Copied = CopyAsciiRun(Dest + Written, Bytes + Index, std::min(SourceLen - Index, DestLen - Written));
			Index += Copied;
			Written += Copied;
			continue;
		}
		const UChar32 CodePoint = NextCodePoint(Bytes, Index, SourceLen);
		if (CodePoint < 0x10000)
		{
			Dest[Written++] = TCHAR(CodePoint);
		}
		else
		{
			if (DestLen - Written < 2)
			{
				break;
			}
			Dest[Written++] = TCHAR(U16_LEAD(CodePoint));
			Dest[Written++] = TCHAR(U16_TRAIL(CodePoint));
		}
	}
	return Written;
}
