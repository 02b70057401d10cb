/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, through the converter objects,
 * which stop at the first zero unit, and through the Convert and ConvertedLength functions beneath
 * them, which treat zero as data. Two tables pair inputs, many of them ill-formed, with expected
 * outputs; they are run alone and then again between ASCII runs of many lengths. Inputs passed
 * with a length are often placed against an inaccessible page to expose reads past the end. The
 * later tests fix what happens when the destination is too small.
 */
#include "Containers/StringConv.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace
{
	std::string Utf8Of(const FTCHARToUTF8& Converted)
	{
		return std::string(Converted.Get(), Converted.Length());
	}

	std::u16string Utf16Of(const FUTF8ToTCHAR& Converted)
	{
		return std::u16string(Converted.Get(), Converted.Length());
	}

	/**
	 * Places bytes so that the last one is followed by an inaccessible page: a conversion that
	 * reads one byte too far faults instead of passing by luck.
	 */
	class FGuardedBuffer
	{
	public:
		// Size must not exceed one page, or Start would lie before the mapping. The end is fixed
		// and the start moves with Size, so an empty input starts on the inaccessible page itself
		// and even one read faults.
		explicit FGuardedBuffer(const void* Bytes, size_t Size)
		{
			PageSize = size_t(sysconf(_SC_PAGESIZE));
			Mapping = static_cast<uint8*>(mmap(nullptr, 2 * PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
			EXPECT_NE(Mapping, MAP_FAILED);
			EXPECT_EQ(mprotect(Mapping + PageSize, PageSize, PROT_NONE), 0);
			Start = Mapping + PageSize - Size;
			std::memcpy(Start, Bytes, Size);
		}

		~FGuardedBuffer()
		{
			munmap(Mapping, 2 * PageSize);
		}

		template<typename CharType>
		const CharType* As() const
		{
			return reinterpret_cast<const CharType*>(Start);
		}

	private:
		size_t PageSize = 0;
		uint8* Mapping = nullptr;
		uint8* Start = nullptr;
	};

	struct FToUtf8Case
	{
		const char* Name;
		std::u16string Input;
		// An unpaired surrogate becomes EF BF BD, the encoding of U+FFFD. In D83D D83D DE00 the
		// first unit is alone and the other two form a pair, giving one replacement and one
		// four-byte sequence.
		std::string Expected;
	};

	void PrintTo(const FToUtf8Case& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	const FToUtf8Case ToUtf8Cases[] = {
		{ "Empty", u"", "" },
		{ "Ascii", u"Hello, World", "Hello, World" },
		{ "EndsAtFirstNul", std::u16string(u"ab\0cd", 5), "ab" },
		{ "LatinAccent", u"caf\u00E9", "caf\xC3\xA9" },
		{ "Cjk", u"\u4E2D\u6587", "\xE4\xB8\xAD\xE6\x96\x87" },
		{ "LastBmpCharacter", u"\uFFFF", "\xEF\xBF\xBF" },
		{ "SurrogatePairIsOneFourByteSequence", u"\U0001F600", "\xF0\x9F\x98\x80" },
		{ "HighestCodePoint", u"\U0010FFFF", "\xF4\x8F\xBF\xBF" },
		{ "LoneHighSurrogateBeforeAscii", std::u16string { 0xD83D, u'x' }, "\xEF\xBF\xBDx" },
		{ "LoneHighSurrogateAtEnd", std::u16string { u'a', 0xD83D }, "a\xEF\xBF\xBD" },
		{ "LoneLowSurrogate", std::u16string { 0xDE00, u'y' }, "\xEF\xBF\xBDy" },
		{ "SwappedPairIsTwoReplacements", std::u16string { 0xDE00, 0xD83D }, "\xEF\xBF\xBD\xEF\xBF\xBD" },
		{ "TwoHighSurrogatesThenLow", std::u16string { 0xD83D, 0xD83D, 0xDE00 }, "\xEF\xBF\xBD\xF0\x9F\x98\x80" },
	};

	class TCHARToUTF8Test : public ::testing::TestWithParam<FToUtf8Case>
	{
	};

	struct FFromUtf8Case
	{
		const char* Name;
		std::string Input;
		// The number of replacements follows how far a sequence could have been valid. E4 B8 cut
		// short is a good prefix and gives one U+FFFD, while in E0 80 AF the 80 may not follow E0,
		// so the three bytes are replaced one by one.
		std::u16string Expected;
	};

	void PrintTo(const FFromUtf8Case& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	// Defined before the table that uses it, because these objects are initialized in the order of
	// their definitions.
	const std::u16string Fffd(1, u'\uFFFD');

	const FFromUtf8Case FromUtf8Cases[] = {
		{ "Empty", "", u"" },
		{ "Ascii", "Hello", u"Hello" },
		{ "EndsAtFirstZeroByte", std::string("ab\0cd", 5), u"ab" },
		{ "LatinAccent", "caf\xC3\xA9", u"caf\u00E9" },
		{ "Cjk", "\xE4\xB8\xAD", u"\u4E2D" },
		{ "FourByteSequenceIsSurrogatePair", "\xF0\x9F\x98\x80", u"\U0001F600" },
		{ "HighestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF" },
		{ "LoneContinuationByte", "a\x80z", u"a" + Fffd + u"z" },
		{ "EachLoneContinuationByte", "\x80\xBF", Fffd + Fffd },
		{ "TruncatedThreeByteSequenceAtEnd", "a\xE4\xB8", u"a" + Fffd },
		{ "TruncatedFourByteSequenceAtEnd", "\xF0\x9F\x98", Fffd },
		{ "TruncatedSequenceBeforeAscii", "\xE4\xB8Q", Fffd + u"Q" },
		{ "LeadByteAlone", "\xC3", Fffd },
		{ "OverlongTwoByteNul", "\xC0\x80", Fffd + Fffd },
		{ "OverlongTwoByteSlash", "\xC1\xAF", Fffd + Fffd },
		{ "OverlongThreeByte", "\xE0\x80\xAF", Fffd + Fffd + Fffd },
		{ "OverlongFourByte", "\xF0\x80\x80\xAF", Fffd + Fffd + Fffd + Fffd },
		{ "EncodedHighSurrogate", "\xED\xA0\x80", Fffd + Fffd + Fffd },
		{ "EncodedLowSurrogate", "\xED\xBF\xBF", Fffd + Fffd + Fffd },
		{ "AboveHighestCodePoint", "\xF4\x90\x80\x80", Fffd + Fffd + Fffd + Fffd },
		{ "BytesF5ToFFAreNeverValid", "\xF5\xF8\xFC\xFE\xFF", Fffd + Fffd + Fffd + Fffd + Fffd },
		{ "F5LeadWithTrailBytes", "\xF5\x80\x80\x80", Fffd + Fffd + Fffd + Fffd },
		{ "ValidAfterInvalid", "\xFF\xC3\xA9", Fffd + u"\u00E9" },
	};

	class UTF8ToTCHARTest : public ::testing::TestWithParam<FFromUtf8Case>
	{
	};
}

TEST_P(TCHARToUTF8Test, ConvertsUpToFirstNul)
{
	const FToUtf8Case& Case = GetParam();
	const FTCHARToUTF8 Converted(Case.Input.c_str());
	EXPECT_EQ(Utf8Of(Converted), Case.Expected);
	// strlen equals the length only if the terminator follows the last byte and no zero byte lies
	// before it.
	EXPECT_EQ(std::strlen(Converted.Get()), size_t(Converted.Length()));
}

TEST_P(TCHARToUTF8Test, LengthLimitedInputIsNotReadPastItsEnd)
{
	const FToUtf8Case& Case = GetParam();
	const FGuardedBuffer Guarded(Case.Input.data(), Case.Input.size() * sizeof(TCHAR));
	// The buffer has no terminator after the text, so the count alone must stop the reading,
	// unless a NUL comes first as in EndsAtFirstNul.
	const FTCHARToUTF8 Converted(Guarded.As<TCHAR>(), int32(Case.Input.size()));
	EXPECT_EQ(Utf8Of(Converted), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TCHARToUTF8Test, ::testing::ValuesIn(ToUtf8Cases), FCaseName());

TEST_P(UTF8ToTCHARTest, ConvertsUpToFirstZeroByte)
{
	const FFromUtf8Case& Case = GetParam();
	const FUTF8ToTCHAR Converted(Case.Input.c_str());
	EXPECT_EQ(Utf16Of(Converted), Case.Expected);
	EXPECT_EQ(Converted.Get()[Converted.Length()], TCHAR(0));
}

TEST_P(UTF8ToTCHARTest, LengthLimitedInputIsNotReadPastItsEnd)
{
	const FFromUtf8Case& Case = GetParam();
	const FGuardedBuffer Guarded(Case.Input.data(), Case.Input.size());
	const FUTF8ToTCHAR Converted(Guarded.As<ANSICHAR>(), int32(Case.Input.size()));
	EXPECT_EQ(Utf16Of(Converted), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UTF8ToTCHARTest, ::testing::ValuesIn(FromUtf8Cases), FCaseName());

TEST(StringConvTest, NullTextConvertsToEmptyText)
{
	const FTCHARToUTF8 ToUtf8(nullptr);
	const FUTF8ToTCHAR ToTchar(nullptr);
	EXPECT_STREQ(ToUtf8.Get(), "");
	EXPECT_EQ(ToUtf8.Length(), 0);
	EXPECT_EQ(ToTchar.Get()[0], TCHAR(0));
	EXPECT_EQ(ToTchar.Length(), 0);
}

TEST(StringConvTest, LengthStopsBeforeTheTextEnds)
{
	EXPECT_EQ(Utf16Of(FUTF8ToTCHAR("abcdef", 3)), u"abc");
	EXPECT_EQ(Utf16Of(FUTF8ToTCHAR("ab\0cd", 5)), u"ab");
	// A length that cuts a sequence short leaves a truncated sequence, not the character.
	EXPECT_EQ(Utf16Of(FUTF8ToTCHAR("\xC3\xA9", 1)), Fffd);
	EXPECT_EQ(Utf16Of(FUTF8ToTCHAR("abc", 0)), u"");
	// A negative length means no text; it does not ask for the length to be measured.
	EXPECT_EQ(Utf16Of(FUTF8ToTCHAR("abc", -1)), u"");
}

TEST(StringConvTest, ExactConvertersKeepZeroUnits)
{
	const char Bytes[] = { 'a', 0, '\xC3', '\xA9' };
	TCHAR Units[4] = {};
	// Zero is an ordinary unit here. 61 00 C3 A9 is 4 bytes but 3 units, as the last two bytes
	// make one character.
	ASSERT_EQ(FUTF8ToTCHAR_Convert::ConvertedLength(Bytes, 4), 3);
	ASSERT_EQ(FUTF8ToTCHAR_Convert::Convert(Units, 3, Bytes, 4), 3);
	EXPECT_EQ(std::u16string(Units, 3), std::u16string(u"a\0\u00E9", 3));

	ANSICHAR Back[4] = {};
	ASSERT_EQ(FTCHARToUTF8_Convert::ConvertedLength(Units, 3), 4);
	ASSERT_EQ(FTCHARToUTF8_Convert::Convert(Back, 4, Units, 3), 4);
	EXPECT_EQ(std::string(Back, 4), std::string(Bytes, 4));
}

TEST(StringConvTest, ConverterStopsBeforeACharacterThatDoesNotFit)
{
	const TCHAR Text[] = u"a\u00E9";
	ANSICHAR Dest[3] = { 'x', 'x', 'x' };
	// 'a' takes one byte, U+00E9 needs two and only one is left, so the result is 1 and the second
	// byte stays as it was.
	EXPECT_EQ(FTCHARToUTF8_Convert::Convert(Dest, 2, Text, 2), 1);
	EXPECT_EQ(Dest[1], 'x');
}

TEST(StringConvTest, EveryScalarValueSurvivesARoundTrip)
{
	// Long enough to leave the inline buffers, and covers every length class of both encodings.
	std::u16string AllScalars;
	int32 ExpectedUtf8Bytes = 0;
	// Starts at 1 because a zero unit would end the text at once.
	for (char32_t CodePoint = 1; CodePoint <= 0x10FFFF; ++CodePoint)
	{
		if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)
		{
			continue;
		}
		if (CodePoint > 0xFFFF)
		{
			// 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset within the same
			// addition. For U+1F600 the shift gives 0x7D and so D83D, and the low ten bits are
			// 0x200, giving DE00.
			AllScalars += char16_t(0xD7C0 + (CodePoint >> 10));
			AllScalars += char16_t(0xDC00 | (CodePoint & 0x3FF));
		}
		else
		{
			AllScalars += char16_t(CodePoint);
		}
		ExpectedUtf8Bytes += CodePoint < 0x80 ? 1 : CodePoint < 0x800 ? 2 : CodePoint < 0x10000 ? 3 : 4;
	}

	const FTCHARToUTF8 Utf8(AllScalars.c_str());
	ASSERT_EQ(Utf8.Length(), ExpectedUtf8Bytes);
	const FUTF8ToTCHAR Back(Utf8.Get(), Utf8.Length());
	// Compared through EXPECT_TRUE, so a failure does not print both texts of over a million
	// units.
	EXPECT_TRUE(Utf16Of(Back) == AllScalars);
}

TEST(StringConvTest, MacrosGiveTextsForTheWholeExpression)
{
	EXPECT_STREQ(TCHAR_TO_UTF8(u"\u00E9\u4E2D"), "\xC3\xA9\xE4\xB8\xAD");
	EXPECT_EQ(std::u16string(UTF8_TO_TCHAR("\xF0\x9F\x98\x80!")), u"\U0001F600!");
}

namespace
{
	/** ASCII run lengths around a case: inside a block, at its edges and across several blocks. */
	const int32 AsciiRunLengths[] = { 0, 1, 15, 16, 17, 31, 32, 33, 47 };

	std::string AsciiRun(int32 Length)
	{
		std::string Run;
		for (int32 Index = 0; Index < Length; ++Index)
		{
			// A cycle of 26 does not line up with blocks of 16, so a block that is copied twice or
			// moved shows as wrong letters.
			Run += char('a' + Index % 26);
		}
		return Run;
	}

	std::u16string AsciiRun16(int32 Length)
	{
		const std::string Run = AsciiRun(Length);
		return std::u16string(Run.begin(), Run.end());
	}
}

TEST(StringConvTest, CasesBetweenLongAsciiRunsConvertAsAlone)
{
	// An ASCII unit ends every ill-formed sequence and starts afresh, so a case keeps its result
	// between ASCII runs of any length; a NUL ends the text there.
	for (const int32 Before : AsciiRunLengths)
	{
		for (const int32 After : AsciiRunLengths)
		{
			for (const FFromUtf8Case& Case : FromUtf8Cases)
			{
				const std::string Input = AsciiRun(Before) + Case.Input + AsciiRun(After);
				// A NUL in the case ends the text, so the run after it is not expected: "ab\0cd"
				// after one letter gives "aab".
				const bool bCut = Case.Input.find('\0') != std::string::npos;
				const std::u16string Expected = AsciiRun16(Before) + Case.Expected + (bCut ? u"" : AsciiRun16(After));
				// The end stays at the page edge, so the start address shifts with the length and
				// varied alignments are tried.
				const FGuardedBuffer Guarded(Input.data(), Input.size());
				EXPECT_TRUE(Utf16Of(FUTF8ToTCHAR(Guarded.As<ANSICHAR>(), int32(Input.size()))) == Expected)
					<< Case.Name << " after " << Before << ", before " << After;
				// ConvertedLength counts past zero bytes, so its result matches the expected text
				// only when there are none.
				if (!bCut)
				{
					EXPECT_EQ(FUTF8ToTCHAR_Convert::ConvertedLength(Input.data(), int32(Input.size())), int32(Expected.size()));
				}
			}
			for (const FToUtf8Case& Case : ToUtf8Cases)
			{
				const std::u16string Input = AsciiRun16(Before) + Case.Input + AsciiRun16(After);
				const bool bCut = Case.Input.find(u'\0') != std::u16string::npos;
				const std::string Expected = AsciiRun(Before) + Case.Expected + (bCut ? "" : AsciiRun(After));
				const FGuardedBuffer Guarded(Input.data(), Input.size() * sizeof(TCHAR));
				EXPECT_EQ(Utf8Of(FTCHARToUTF8(Guarded.As<TCHAR>(), int32(Input.size()))), Expected)
					<< Case.Name << " after " << Before << ", before " << After;
				if (!bCut)
				{
					EXPECT_EQ(FTCHARToUTF8_Convert::ConvertedLength(Input.data(), int32(Input.size())), int32(Expected.size()));
					EXPECT_EQ(Utf8Of(FTCHARToUTF8(Input.c_str())), Expected);
				}
			}
		}
	}
}

TEST(StringConvTest, TextEndsAtItsFirstNulWhereverItLies)
{
	// The NUL is put at each of the 50 positions in turn, and counted and terminated input must
	// stop there alike.
	for (int32 NulAt = 0; NulAt < 50; ++NulAt)
	{
		std::string Utf8 = AsciiRun(50);
		Utf8[NulAt] = '\0';
		std::u16string Utf16 = AsciiRun16(50);
		Utf16[NulAt] = u'\0';
		EXPECT_EQ(FUTF8ToTCHAR(Utf8.data(), 50).Length(), NulAt);
		EXPECT_EQ(FUTF8ToTCHAR(Utf8.c_str()).Length(), NulAt);
		EXPECT_EQ(FTCHARToUTF8(Utf16.data(), 50).Length(), NulAt);
		EXPECT_EQ(FTCHARToUTF8(Utf16.c_str()).Length(), NulAt);
	}
}

TEST(StringConvTest, ConverterStopsInsideALongAsciiRunWhenTheDestinationIsFull)
{
	for (const int32 Room : { 0, 1, 15, 16, 17, 20, 32, 39 })
	{
		const std::string Utf8 = AsciiRun(40);
		const std::u16string Utf16 = AsciiRun16(40);
		// The filler 'x' differs from the letter the run has at each tested Room, for instance 'u'
		// at 20, so a write just past the room is seen below.
		std::u16string Units(41, u'x');
		std::string Bytes(41, 'x');
		EXPECT_EQ(FUTF8ToTCHAR_Convert::Convert(Units.data(), Room, Utf8.data(), 40), Room);
		EXPECT_EQ(FTCHARToUTF8_Convert::Convert(Bytes.data(), Room, Utf16.data(), 40), Room);
		EXPECT_TRUE(Units.substr(0, Room) == Utf16.substr(0, Room));
		EXPECT_EQ(Bytes.substr(0, Room), Utf8.substr(0, Room));
		EXPECT_EQ(Units[Room], u'x');
		EXPECT_EQ(Bytes[Room], 'x');
	}
}

TEST(StringConvTest, ConverterStopsInsideARunOfOneLengthWhenTheDestinationIsFull)
{
	struct FRunCase
	{
		std::u16string Utf16;
		std::string Utf8;
	};
	const FRunCase Cases[] = {
		{ u"\u00E9", "\xC3\xA9" },
		{ u"\u4E2D", "\xE4\xB8\xAD" },
		{ u"\U0001F600", "\xF0\x9F\x98\x80" },
	};
	for (const FRunCase& Case : Cases)
	{
		std::u16string Utf16;
		std::string Utf8;
		for (int32 Index = 0; Index < 40; ++Index)
		{
			Utf16 += Case.Utf16;
			Utf8 += Case.Utf8;
		}
		const int32 UnitsPerChar = int32(Case.Utf16.size());
		const int32 BytesPerChar = int32(Case.Utf8.size());
		for (const int32 Room : { 0, 1, 2, 3, 5, 16, 17, 39, 41, 79 })
		{
			// One extra unit keeps the filler check in bounds when the whole text fits.
			std::u16string Units(Utf16.size() + 1, u'x');
			std::string Bytes(Utf8.size() + 1, 'x');
			// Dividing and multiplying back rounds the room down to whole characters. For U+1F600
			// a room of 17 holds 16 units, or 8 pairs; for U+4E2D it holds 15 bytes. The minimum
			// applies when the room exceeds the text, as 79 does for the 40 units of U+4E2D.
			const int32 ExpectedUnits = std::min(Room / UnitsPerChar * UnitsPerChar, int32(Utf16.size()));
			const int32 ExpectedBytes = std::min(Room / BytesPerChar * BytesPerChar, int32(Utf8.size()));
			EXPECT_EQ(FUTF8ToTCHAR_Convert::Convert(Units.data(), Room, Utf8.data(), int32(Utf8.size())), ExpectedUnits) << Room;
			EXPECT_EQ(FTCHARToUTF8_Convert::Convert(Bytes.data(), Room, Utf16.data(), int32(Utf16.size())), ExpectedBytes) << Room;
			EXPECT_TRUE(Units.substr(0, ExpectedUnits) == Utf16.substr(0, ExpectedUnits)) << Room;
			EXPECT_EQ(Bytes.substr(0, ExpectedBytes), Utf8.substr(0, ExpectedBytes)) << Room;
			EXPECT_EQ(Units[ExpectedUnits], u'x') << Room;
			EXPECT_EQ(Bytes[ExpectedBytes], 'x') << Room;
		}
	}
}

TEST(StringConvTest, ConverterGivenNegativeRoomWritesNothing)
{
	// A negative room once left the ASCII path waiting for room forever.
	TCHAR Units[1] = { u'x' };
	ANSICHAR Bytes[1] = { 'x' };
	// The result is 0 and not the negative room, so it can still be used as a count.
	EXPECT_EQ(FUTF8ToTCHAR_Convert::Convert(Units, -1, "abc", 3), 0);
	EXPECT_EQ(FTCHARToUTF8_Convert::Convert(Bytes, -1, u"abc", 3), 0);
	EXPECT_EQ(Units[0], u'x');
	EXPECT_EQ(Bytes[0], 'x');
}
