// What the fuzz targets share: a reference UTF-8 decoder and UTF-16 encoder, written from
// the table of well-formed byte sequences rather than the way the engine's converters work,
// and a check that stops the run with a message (libFuzzer keeps the input).

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace FuzzSupport
{
	/** Ends the run as a finding when Condition is false. */
	inline void Require(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "fuzz check failed: %s\n", What);
			std::abort();
		}
	}

	/**
	 * UTF-8 bytes to UTF-16 units. Every maximal ill-formed subsequence (the longest start of a
	 * well-formed sequence that cannot be finished, or one byte that starts none) becomes one
	 * U+FFFD; zero bytes are characters like any other.
	 */
	inline std::vector<char16_t> ReferenceUtf8ToUtf16(const uint8_t* Bytes, size_t Size)
	{
		std::vector<char16_t> Units;
		size_t Index = 0;
		while (Index < Size)
		{
			const uint8_t Lead = Bytes[Index];
			int Needed = 0;
			uint8_t SecondLow = 0x80;
			uint8_t SecondHigh = 0xBF;
			uint32_t CodePoint = 0;
			if (Lead <= 0x7F)
			{
				Units.push_back(char16_t(Lead));
				++Index;
				continue;
			}
			if (Lead >= 0xC2 && Lead <= 0xDF)
			{
				Needed = 1;
				CodePoint = Lead & 0x1F;
			}
			else if (Lead >= 0xE0 && Lead <= 0xEF)
			{
				Needed = 2;
				CodePoint = Lead & 0x0F;
				SecondLow = Lead == 0xE0 ? 0xA0 : 0x80;
				SecondHigh = Lead == 0xED ? 0x9F : 0xBF;
			}
			else if (Lead >= 0xF0 && Lead <= 0xF4)
			{
				Needed = 3;
				CodePoint = Lead & 0x07;
				SecondLow = Lead == 0xF0 ? 0x90 : 0x80;
				SecondHigh = Lead == 0xF4 ? 0x8F : 0xBF;
			}
			else
			{
				Units.push_back(u'\xFFFD');
				++Index;
				continue;
			}
			size_t Next = Index + 1;
			bool bComplete = true;
			for (int Trail = 0; Trail < Needed; ++Trail, ++Next)
			{
				const uint8_t Low = Trail == 0 ? SecondLow : 0x80;
				const uint8_t High = Trail == 0 ? SecondHigh : 0xBF;
				if (Next >= Size || Bytes[Next] < Low || Bytes[Next] > High)
				{
					bComplete = false;
					break;
				}
				CodePoint = (CodePoint << 6) | (Bytes[Next] & 0x3F);
			}
			Index = Next;
			if (!bComplete)
			{
				Units.push_back(u'\xFFFD');
			}
			else if (CodePoint > 0xFFFF)
			{
				Units.push_back(char16_t(0xD800 + ((CodePoint - 0x10000) >> 10)));
				Units.push_back(char16_t(0xDC00 + ((CodePoint - 0x10000) & 0x3FF)));
			}
			else
			{
				Units.push_back(char16_t(CodePoint));
			}
		}
		return Units;
	}

	/** UTF-16 units to UTF-8 bytes; a surrogate without its partner becomes U+FFFD. */
	inline std::vector<uint8_t> ReferenceUtf16ToUtf8(const char16_t* Units, size_t Count)
	{
		std::vector<uint8_t> Bytes;
		for (size_t Index = 0; Index < Count; ++Index)
		{
			uint32_t CodePoint = Units[Index];
			const bool bHigh = CodePoint >= 0xD800 && CodePoint <= 0xDBFF;
			const bool bLow = CodePoint >= 0xDC00 && CodePoint <= 0xDFFF;
			if (bHigh && Index + 1 < Count && Units[Index + 1] >= 0xDC00 && Units[Index + 1] <= 0xDFFF)
			{
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Units[Index + 1] - 0xDC00);
				++Index;
			}
			else if (bHigh || bLow)
			{
				CodePoint = 0xFFFD;
			}
			if (CodePoint < 0x80)
			{
				Bytes.push_back(uint8_t(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Bytes.push_back(uint8_t(0xC0 | (CodePoint >> 6)));
				Bytes.push_back(uint8_t(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Bytes.push_back(uint8_t(0xE0 | (CodePoint >> 12)));
				Bytes.push_back(uint8_t(0x80 | ((CodePoint >> 6) & 0x3F)));
				Bytes.push_back(uint8_t(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Bytes.push_back(uint8_t(0xF0 | (CodePoint >> 18)));
				Bytes.push_back(uint8_t(0x80 | ((CodePoint >> 12) & 0x3F)));
				Bytes.push_back(uint8_t(0x80 | ((CodePoint >> 6) & 0x3F)));
				Bytes.push_back(uint8_t(0x80 | (CodePoint & 0x3F)));
			}
		}
		return Bytes;
	}
}
