/*
 * Checks the FCString functions that read numbers and compare or search text, mostly against
 * tables of texts with their expected results. Integer reading stops at the first character that
 * is no digit and saturates at the limits of its type; floating-point reading also takes fractions
 * and exponents, and neither accepts words such as "inf" or hexadecimal digits. One table feeds
 * both parameterized number tests, and a longer test compares Atod with the C library over
 * boundary values and generated texts.
 */
#include "Misc/CString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
	constexpr int32 Int32Max = std::numeric_limits<int32>::max();
	constexpr int32 Int32Min = std::numeric_limits<int32>::min();
	constexpr int64 Int64Max = std::numeric_limits<int64>::max();
	constexpr int64 Int64Min = std::numeric_limits<int64>::min();

	// One text and what each reader makes of it. For u"1e5" the integer readers stop at the e and
	// give 1, while the floating-point ones give 100000 and take 3 characters.
	struct FNumberCase
	{
		const char16_t* Text;
		// Values out of range saturate instead of wrapping: u"3000000000" expects 2147483647.
		// Leading zeros do not trigger this, so a padded -1 of 31 characters still gives -1.
		int32 ExpectedAtoi;
		int64 ExpectedAtoi64;
		// Overflow gives an infinity with the text's sign, as for u"-1e400", and u"1e-400" gives 0
		// although its 6 characters are taken.
		double ExpectedAtod;
		/** Characters that Strtod takes, white space included; 0 when there is no number. */
		int32 StrtodConsumed;
	};

	// What the row unpacker's numeric fields take from a column value.
	const FNumberCase NumberCases[] = {
		{ u"12.7", 12, 12, 12.7, 4 },
		{ u"1,500", 1, 1, 1.0, 1 },
		{ u" 42", 42, 42, 42.0, 3 },
		{ u"\t\n\v\f\r 7", 7, 7, 7.0, 7 },
		{ u"12 34", 12, 12, 12.0, 2 },
		{ u"007", 7, 7, 7.0, 3 },
		{ u"+5", 5, 5, 5.0, 2 },
		{ u"-1", -1, -1, -1.0, 2 },
		{ u"abc", 0, 0, 0.0, 0 },
		{ u"", 0, 0, 0.0, 0 },
		{ u"   ", 0, 0, 0.0, 0 },
		{ u"0x1F", 0, 0, 0.0, 1 },
		{ u"-", 0, 0, 0.0, 0 },
		{ u"+", 0, 0, 0.0, 0 },
		{ u"- 5", 0, 0, 0.0, 0 },
		{ u".", 0, 0, 0.0, 0 },
		{ u"-.", 0, 0, 0.0, 0 },
		{ u".5", 0, 0, 0.5, 2 },
		{ u"5.", 5, 5, 5.0, 2 },
		{ u"-.5e1", 0, 0, -5.0, 5 },
		{ u"1e5", 1, 1, 1e5, 3 },
		{ u"1E+5", 1, 1, 1e5, 4 },
		{ u"2.5e-3x", 2, 2, 0.0025, 6 },
		{ u"1e", 1, 1, 1.0, 1 },
		{ u"1e+", 1, 1, 1.0, 1 },
		{ u"1e-x", 1, 1, 1.0, 1 },
		{ u"1e400", 1, 1, HUGE_VAL, 5 },
		{ u"-1e400", -1, -1, -HUGE_VAL, 6 },
		{ u"1e-400", 1, 1, 0.0, 6 },
		{ u"4.9e-324", 4, 4, std::numeric_limits<double>::denorm_min(), 8 },
		{ u"inf", 0, 0, 0.0, 0 },
		{ u"-infinity", 0, 0, 0.0, 0 },
		{ u"nan", 0, 0, 0.0, 0 },
		{ u"0x1p3", 0, 0, 0.0, 1 },
		{ u"\u00A012", 0, 0, 0.0, 0 },
		{ u"\uFF11\uFF12", 0, 0, 0.0, 0 },
		{ u"2147483647", Int32Max, 2147483647, 2147483647.0, 10 },
		{ u"2147483648", Int32Max, 2147483648LL, 2147483648.0, 10 },
		{ u"-2147483648", Int32Min, -2147483648LL, -2147483648.0, 11 },
		{ u"-2147483649", Int32Min, -2147483649LL, -2147483649.0, 11 },
		{ u"3000000000", Int32Max, 3000000000LL, 3e9, 10 },
		{ u"4294967295", Int32Max, 4294967295LL, 4294967295.0, 10 },
		{ u"9223372036854775807", Int32Max, Int64Max, 9223372036854775807.0, 19 },
		{ u"9223372036854775808", Int32Max, Int64Max, 9223372036854775808.0, 19 },
		{ u"-9223372036854775808", Int32Min, Int64Min, -9223372036854775808.0, 20 },
		{ u"-9223372036854775809", Int32Min, Int64Min, -9223372036854775809.0, 20 },
		{ u"123456789012345678901234567890x", Int32Max, Int64Max, 123456789012345678901234567890.0, 30 },
		{ u"-000000000000000000000000000001", -1, -1, -1.0, 31 },
		{ u"00000000002147483648", Int32Max, 2147483648LL, 2147483648.0, 20 },
		{ u"-00000000002147483648", Int32Min, -2147483648LL, -2147483648.0, 21 },
		{ u"00000000000000000009223372036854775808", Int32Max, Int64Max, 9223372036854775808.0, 38 },
	};

	class NumberConversionTest : public ::testing::TestWithParam<FNumberCase>
	{
	};

	/** The text with every character outside ASCII letters and digits shown as '_', for test names. */
	std::string NarrowForName(const char16_t* Text)
	{
		std::string Name;
		for (; *Text; ++Text)
		{
			const bool bKeep = (*Text >= u'0' && *Text <= u'9') || (*Text >= u'a' && *Text <= u'z') || (*Text >= u'A' && *Text <= u'Z');
			Name += bKeep ? char(*Text) : '_';
		}
		return Name;
	}

	void PrintTo(const FNumberCase& Case, std::ostream* Out)
	{
		*Out << '"' << NarrowForName(Case.Text) << '"';
	}
}

TEST_P(NumberConversionTest, IntegersReadLikeWtoi)
{
	EXPECT_EQ(FCString::Atoi(GetParam().Text), GetParam().ExpectedAtoi);
	EXPECT_EQ(FCString::Atoi64(GetParam().Text), GetParam().ExpectedAtoi64);
}

TEST_P(NumberConversionTest, FloatingPointReadsLikeWcstod)
{
	const FNumberCase& Case = GetParam();
	TCHAR* End = nullptr;
	EXPECT_EQ(FCString::Strtod(Case.Text, &End), Case.ExpectedAtod);
	// With no number End returns to the start of the text, so u"   " counts 0, while u" 42" counts
	// its leading space and gives 3.
	EXPECT_EQ(End - Case.Text, Case.StrtodConsumed);
	EXPECT_EQ(FCString::Strtod(Case.Text, nullptr), Case.ExpectedAtod);
	EXPECT_EQ(FCString::Atod(Case.Text), Case.ExpectedAtod);
	EXPECT_EQ(FCString::Atof(Case.Text), static_cast<float>(Case.ExpectedAtod));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberConversionTest, ::testing::ValuesIn(NumberCases),
	[](const ::testing::TestParamInfo<FNumberCase>& Info)
	{
		// Several texts narrow to the same name, such as "-", "+" and "." giving "_", so the index
		// keeps the test names unique. The first row becomes "0_12_7".
		return std::to_string(Info.index) + "_" + NarrowForName(Info.param.Text);
	});

TEST(NumberConversionTest, UnsignedFieldsTakeTheBitsOfTheSignedResult)
{
	EXPECT_EQ(uint32(FCString::Atoi(u"-1")), 4294967295u);
	// The signed reader saturates first, so the cast starts from 2147483647 rather than from the
	// value in the text.
	EXPECT_EQ(uint32(FCString::Atoi(u"4294967295")), 2147483647u);
	EXPECT_EQ(uint64(FCString::Atoi64(u"-1")), 18446744073709551615ull);
}

TEST(NumberConversionTest, FloatIsTheDoubleRoundedToNearest)
{
	// Parsing straight to float would round once; rounding the double can differ, and is the rule.
	EXPECT_EQ(FCString::Atof(u"12.7"), 12.7f);
	// 1e39 fits a double but exceeds the largest float, about 3.4e38, so the narrowing gives
	// infinity; 1e-50 is below the smallest subnormal float and becomes 0.
	EXPECT_EQ(FCString::Atof(u"1e39"), HUGE_VALF);
	EXPECT_EQ(FCString::Atof(u"1e-50"), 0.0f);
}

TEST(NumberConversionTest, NegativeZeroKeepsItsSign)
{
	// -0.0 == 0.0 is true, so an equality check would not notice a lost sign.
	EXPECT_TRUE(std::signbit(FCString::Atod(u"-0")));
	EXPECT_EQ(FCString::Atoi(u"-0"), 0);
}

TEST(NumberConversionTest, NullTextGivesZero)
{
	// A non-null start value shows that Strtod itself stores null in End.
	TCHAR* End = reinterpret_cast<TCHAR*>(1);
	EXPECT_EQ(FCString::Atoi(nullptr), 0);
	EXPECT_EQ(FCString::Atoi64(nullptr), 0);
	EXPECT_EQ(FCString::Strtod(nullptr, &End), 0.0);
	EXPECT_EQ(End, nullptr);
}

namespace
{
	struct FCompareCase
	{
		const char16_t* A;
		const char16_t* B;
		int32 ExpectedStrcmpSign;
		// Folding can turn an order round: u"Zeta" is below u"alpha" by code unit but above it
		// when case is ignored. U+00E9 and U+00C9 stay unequal here, so an accented letter is not
		// folded.
		int32 ExpectedStricmpSign;
	};

	const FCompareCase CompareCases[] = {
		{ u"abc", u"abc", 0, 0 },
		{ u"abc", u"ABC", 1, 0 },
		{ u"abc", u"abd", -1, -1 },
		{ u"ab", u"abc", -1, -1 },
		{ u"abc", u"ab", 1, 1 },
		{ u"", u"", 0, 0 },
		{ u"Zeta", u"alpha", -1, 1 },
		{ u"\u00E9", u"\u00C9", 1, 1 },
		{ u"\uFFFF", u"a", 1, 1 },
	};

	int32 Sign(int32 Value)
	{
		return (Value > 0) - (Value < 0);
	}
}

TEST(CStringTest, ComparisonsOrderCodeUnits)
{
	for (const FCompareCase& Case : CompareCases)
	{
		SCOPED_TRACE(NarrowForName(Case.A) + " vs " + NarrowForName(Case.B));
		EXPECT_EQ(Sign(FCString::Strcmp(Case.A, Case.B)), Case.ExpectedStrcmpSign);
		EXPECT_EQ(Sign(FCString::Stricmp(Case.A, Case.B)), Case.ExpectedStricmpSign);
	}
	EXPECT_EQ(FCString::Strncmp(u"abcX", u"abcY", 3), 0);
	EXPECT_LT(FCString::Strncmp(u"abcX", u"abcY", 4), 0);
	// The limit goes past both terminators, and the comparison must end there as equal.
	EXPECT_EQ(FCString::Strncmp(u"ab", u"ab", 10), 0);
}

TEST(CStringTest, StrstrFindsTheFirstOccurrence)
{
	const TCHAR* Text = u"a/@b/@c";
	EXPECT_EQ(FCString::Strstr(Text, u"/@"), Text + 1);
	EXPECT_EQ(FCString::Strstr(Text, u"c"), Text + 6);
	EXPECT_EQ(FCString::Strstr(Text, u""), Text);
	EXPECT_EQ(FCString::Strstr(Text, u"/@d"), nullptr);
	EXPECT_EQ(FCString::Strstr(u"", u"x"), nullptr);
	EXPECT_EQ(FCString::Strlen(Text), 7);
}

TEST(NumberConversionTest, DecimalTextsReadExactlyAsTheCLibraryReadsThem)
{
	// Shortest, round-trip and long forms of many doubles, and digit strings of every length:
	// the conversion must give the C library's value bit for bit, at the range's ends too.
	std::mt19937_64 Random(20261231);
	// Edges of the format: around the smallest normal double, on both sides of half the smallest
	// subnormal, where the result turns from 0 to 5e-324, and on both sides of overflow.
	// 9007199254740993 is 2^53 + 1, halfway between two doubles.
	std::vector<std::string> Texts = { "2.2250738585072011e-308", "2.2250738585072014e-308", "4.9406564584124654e-324",
		"2.4703282292062327e-324", "2.4703282292062328e-324", "1.7976931348623157e308", "1.7976931348623159e308",
		"0.1000000000000000055511151231257827021181583404541015625", "9007199254740993", "-0.0", "+0.5e-3", "5e-324",
		"1" + std::string(70, '0'), "0." + std::string(70, '0') + "1", "123456789012345678901234567890.123456789e-10" };
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		double Value;
		const uint64 Bits = Random();
		std::memcpy(&Value, &Bits, sizeof(Value));
		if (!std::isfinite(Value))
		{
			continue;
		}
		// "%.3f" of a huge value needs over 300 characters; snprintf cuts it to 63 and the
		// terminator, which still leaves a readable digit string.
		char Text[64];
		const char* const Formats[] = { "%.17g", "%.6g", "%.25e", "%.3f" };
		std::snprintf(Text, sizeof(Text), Formats[Index % 4], Value);
		Texts.push_back(Text);
		// The exponent runs from -330 to 309, so texts can fall beyond both ends of the double
		// range.
		Texts.push_back(std::to_string(Random() % 100000000) + "." + std::to_string(Random() % 100000000) + "e" + std::to_string(int32(Random() % 640) - 330));
		// Short decimals and scales near the end of the exactly representable powers of ten.
		Texts.push_back((Index % 2 ? "-" : "") + std::to_string(Random() % 10000000) + "." + std::to_string(Random() % 100000));
		Texts.push_back(std::to_string(Random() % 9007199254740992) + "e" + std::to_string(int32(Random() % 60) - 30));
	}
	for (const std::string& Text : Texts)
	{
		const std::u16string Wide(Text.begin(), Text.end());
		const double Expected = std::strtod(Text.c_str(), nullptr);
		const double Actual = FCString::Atod(Wide.c_str());
		// Comparing bytes also catches a lost sign on zero, which == would accept.
		EXPECT_EQ(std::memcmp(&Actual, &Expected, sizeof(double)), 0) << Text;
	}
}
