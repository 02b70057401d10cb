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
	 * unit means the same in both encodings, so whole blocks of them are copied as they are,
	 * through local arrays: with their fixed size, and writes to the destination unable to
	 * change them, the compiler turns the copy into vector instructions. The block loop stays
	 * out of line, where the vectoriser sees nothing else.
	 */
	constexpr int32 AsciiBlockUnits = 16;

	/**
	 * Units that the scans over a whole UTF-16 text (for its first NUL, for its UTF-8 length)
	 * take at once. A loop over a fixed number of units without a branch inside becomes vector
	 * instructions at every optimisation level; the branch after each block is well predicted.
	 */
	constexpr int32 ScanBlockUnits = 64;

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

	/** Whether all BlockUnits units at Source are ASCII, tested a machine word at a time: no bit above the lowest seven of a unit is set. */
	template<int32 BlockUnits, typename CharType>
	FORCEINLINE bool IsAsciiBlock(const CharType* Source)
	{
		constexpr uint64 NonAsciiBits = sizeof(CharType) == 1 ? 0x8080808080808080ull : 0xFF80FF80FF80FF80ull;
		const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
		uint64 Bits = 0;
		for (SIZE_T Offset = 0; Offset < BlockUnits * sizeof(CharType); Offset += sizeof(uint64))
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
		for (; Index + AsciiBlockUnits <= Count && IsAsciiBlock<AsciiBlockUnits>(Source + Index); Index += AsciiBlockUnits)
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

	/** Copies the ASCII units from index From on, up to To or the first other unit; answers where it stopped. */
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
	FORCEINLINE bool IsSurrogatePair(uint32 Unit, uint32 Next)
	{
		return ((Unit & 0xFC00) == 0xD800) & ((Next & 0xFC00) == 0xDC00);
	}

	/** Whether the unit is a character of two UTF-8 bytes. */
	FORCEINLINE bool IsTwoByteUnit(uint32 Unit)
	{
		return Unit >= 0x80 && Unit < 0x800;
	}

	/** Whether the unit is a character of three UTF-8 bytes: a surrogate is none. */
	FORCEINLINE bool IsThreeByteUnit(uint32 Unit)
	{
		return Unit >= 0x800 && !IsSurrogate(Unit);
	}

	/**
	 * UTF-8 bytes for a unit followed by Next. Each unit counts the bytes of its own value, a
	 * surrogate the three of U+FFFD; a pair is one four-byte sequence, so its high surrogate
	 * takes two back. No branch depends on the text, and the sum over a scan block fits sixteen
	 * bits, so the compiler sums eight units at a time.
	 */
	FORCEINLINE uint16 Utf8BytesOfUnit(uint16 Unit, uint16 Next)
	{
		return uint16(3 - ((Unit & 0xFF80) == 0) - ((Unit & 0xF800) == 0) - 2 * IsSurrogatePair(Unit, Next));
	}

	FORCEINLINE bool IsTrailByte(uint8 Byte)
	{
		return (Byte & 0xC0) == 0x80;
	}

	/** Whether a well-formed two-byte sequence starts at Index. */
	FORCEINLINE bool IsTwoByteSequence(const uint8* Bytes, int32 Index, int32 SourceLen)
	{
		return Index + 1 < SourceLen && Bytes[Index] >= 0xC2 && Bytes[Index] <= 0xDF && IsTrailByte(Bytes[Index + 1]);
	}

	/**
	 * Whether a well-formed three-byte sequence starts at Index whose lead allows every trail
	 * byte: after E0 an overlong form, and after ED a surrogate, can follow, so those two leads
	 * are left to the general decoder.
	 */
	FORCEINLINE bool IsPlainThreeByteSequence(const uint8* Bytes, int32 Index, int32 SourceLen)
	{
		return Index + 2 < SourceLen && Bytes[Index] >= 0xE1 && Bytes[Index] <= 0xEF && Bytes[Index] != 0xED && IsTrailByte(Bytes[Index + 1])
			&& IsTrailByte(Bytes[Index + 2]);
	}

	FORCEINLINE TCHAR TwoByteValue(const uint8* Sequence)
	{
		return TCHAR(((Sequence[0] & 0x1F) << 6) | (Sequence[1] & 0x3F));
	}

	FORCEINLINE TCHAR ThreeByteValue(const uint8* Sequence)
	{
		return TCHAR(((Sequence[0] & 0x0F) << 12) | ((Sequence[1] & 0x3F) << 6) | (Sequence[2] & 0x3F));
	}

	/** Decodes the UTF-8 character, or the maximal ill-formed subsequence, at Index and moves Index past it. */
	FORCEINLINE UChar32 NextCodePoint(const uint8* Bytes, int32& Index, int32 SourceLen)
	{
		// The sequences that carry most text beyond ASCII are decoded here; ICU's decoder takes
		// every other sequence, ill-formed ones included.
		if (IsTwoByteSequence(Bytes, Index, SourceLen))
		{
			Index += 2;
			return TwoByteValue(Bytes + Index - 2);
		}
		if (IsPlainThreeByteSequence(Bytes, Index, SourceLen))
		{
			Index += 3;
			return ThreeByteValue(Bytes + Index - 3);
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
		if (IsAsciiBlock<ScanBlockUnits>(Source + Index))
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
	// Characters of one length come in runs (a word of one script), and a run is encoded by a
	// loop of its own: the length is decided where the run starts, not again at each character.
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
		else if (IsTwoByteUnit(Unit))
		{
			if (DestLen - Written < 2)
			{
				break;
			}
			do
			{
				const uint32 Char = Source[Index++];
				Dest[Written++] = ANSICHAR(0xC0 | (Char >> 6));
				Dest[Written++] = ANSICHAR(0x80 | (Char & 0x3F));
			}
			while (Index < SourceLen && IsTwoByteUnit(Source[Index]) && DestLen - Written >= 2);
		}
		else if (IsThreeByteUnit(Unit))
		{
			if (DestLen - Written < 3)
			{
				break;
			}
			do
			{
				const uint32 Char = Source[Index++];
				Dest[Written++] = ANSICHAR(0xE0 | (Char >> 12));
				Dest[Written++] = ANSICHAR(0x80 | ((Char >> 6) & 0x3F));
				Dest[Written++] = ANSICHAR(0x80 | (Char & 0x3F));
			}
			while (Index < SourceLen && IsThreeByteUnit(Source[Index]) && DestLen - Written >= 3);
		}
		else
		{
			// A pair is one character of four bytes; a surrogate without its partner is U+FFFD.
			const bool bPair = Index + 1 < SourceLen && IsSurrogatePair(Unit, Source[Index + 1]);
			const uint32 CodePoint = bPair ? uint32(U16_GET_SUPPLEMENTARY(Unit, Source[Index + 1])) : 0xFFFD;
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
	// As in the other direction, a run of characters of one length is decoded by a loop of its own.
	const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
	int32 Written = 0;
	for (int32 Index = 0; Index < SourceLen && Written < DestLen;)
	{
		if (IsAscii(Bytes[Index]))
		{
			const int32 Copied = CopyAsciiRun(Dest + Written, Bytes + Index, std::min(SourceLen - Index, DestLen - Written));
			Index += Copied;
			Written += Copied;
		}
		else if (IsTwoByteSequence(Bytes, Index, SourceLen))
		{
			do
			{
				Dest[Written++] = TwoByteValue(Bytes + Index);
				Index += 2;
			}
			while (Written < DestLen && IsTwoByteSequence(Bytes, Index, SourceLen));
		}
		else if (IsPlainThreeByteSequence(Bytes, Index, SourceLen))
		{
			do
			{
				Dest[Written++] = ThreeByteValue(Bytes + Index);
				Index += 3;
			}
			while (Written < DestLen && IsPlainThreeByteSequence(Bytes, Index, SourceLen));
		}
		else
		{
			const UChar32 CodePoint = NextCodePoint(Bytes, Index, SourceLen);
			if (U16_LENGTH(CodePoint) > DestLen - Written)
			{
				break;
			}
			U16_APPEND_UNSAFE(Dest, Written, CodePoint);
		}
	}
	return Written;
}
