/*
 * Checks how FString stores, joins, compares, splits, slices, searches and converts text. Results
 * pass through CharsOf, or PiecesOf for arrays, and are compared as std::u16string, because
 * FString's own == ignores case and would let a wrong case through. Comparison and splitting run
 * as parameterized suites with a separate test for each table row, while slices and searches loop
 * over their tables inside one test. The tables are constant and each test builds its own strings,
 * so the tests can run in any order.
 */
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

/** Prints strings in failure messages: ASCII as it is, every other unit (NUL included) as \uXXXX. */
void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"';
	// Len() counts embedded NULs, so the loop goes by index instead of stopping at the first zero
	// unit.
	for (int32 Index = 0; Index < String.Len(); ++Index)
	{
		const TCHAR Character = String[Index];
		if (Character >= 0x20 && Character < 0x7f)
		{
			*Stream << (char)Character;
		}
		else
		{
			// A 16-bit unit needs six characters, backslash, u and four hex digits, so with the
			// NUL seven of the eight bytes are used.
			char Escape[8];
			std::snprintf(Escape, sizeof(Escape), "\\u%04x", (unsigned)Character);
			*Stream << Escape;
		}
	}
	*Stream << '"';
}

namespace
{
	std::u16string CharsOf(const FString& String)
	{
		// The explicit length carries embedded NULs over; built from the pointer alone, "ab\0cd"
		// would end after "ab".
		return std::u16string(*String, (SIZE_T)String.Len());
	}

	std::vector<std::u16string> PiecesOf(const TArray<FString>& Pieces)
	{
		std::vector<std::u16string> Result;
		for (const FString& Piece : Pieces)
		{
			Result.push_back(CharsOf(Piece));
		}
		return Result;
	}
}

TEST(FStringTest, EmptyStringsHoldNoMemoryAndNeverGiveNull)
{
	// The last case pairs a non-null source with a length of zero: the length decides, not the
	// pointer.
	const FString Cases[] = {FString(), FString((const TCHAR*)nullptr), FString((const ANSICHAR*)nullptr), FString(TEXT("")), FString(0, TEXT("abc"))};
	for (const FString& Empty : Cases)
	{
		EXPECT_TRUE(Empty.IsEmpty());
		EXPECT_EQ(Empty.Len(), 0);
		// Fatal on failure, because the next check reads through this pointer.
		ASSERT_NE(*Empty, nullptr);
		EXPECT_EQ((*Empty)[0], TEXT('\0'));
		// A capacity of zero means the NUL just read cannot come from an array the string
		// allocated.
		EXPECT_EQ(Empty.GetCharArray().Max(), 0);
	}
}

TEST(FStringTest, ConstructionKeepsTheTerminatingNul)
{
	const FString Wide(TEXT("h\u00e9llo"));
	EXPECT_EQ(Wide.Len(), 5);
	// The array holds the terminator as an element that Len() leaves out: five characters, six
	// elements.
	EXPECT_EQ(Wide.GetCharArray().Num(), 6);
	EXPECT_EQ(Wide.GetCharArray().Last(), TEXT('\0'));

	// An 8-bit text is widened byte by byte, not decoded: UTF-8 "é" becomes two characters.
	const FString Narrow("h\xc3\xa9");
	// Spelled unit by unit: the bytes 0xc3 and 0xa9 each become the character of the same value,
	// so three bytes give three characters.
	EXPECT_EQ(CharsOf(Narrow), (std::u16string{u'h', u'\u00c3', u'\u00a9'}));

	FString Assigned;
	Assigned = TEXT("assigned");
	EXPECT_EQ(CharsOf(Assigned), u"assigned");
	// The source points into the string being assigned, so its buffer must not be released or
	// overwritten before the copy is done. Skipping two characters of "assigned" leaves "signed".
	Assigned = *Assigned + 2;
	EXPECT_EQ(CharsOf(Assigned), u"signed");
	Assigned = (const TCHAR*)nullptr;
	EXPECT_TRUE(Assigned.IsEmpty());
}

TEST(FStringTest, EmbeddedNulCountsButCStringConsumersStopThere)
{
	// With a count, all five units are taken as they are, including what follows the NUL at index
	// 2.
	const FString WithNul(5, TEXT("ab\0cd"));
	EXPECT_EQ(WithNul.Len(), 5);
	EXPECT_EQ(std::char_traits<TCHAR>::length(*WithNul), 2u);
	EXPECT_EQ(WithNul[3], TEXT('c'));
	EXPECT_NE(WithNul, FString(TEXT("ab")));
	// The two strings differ only at index 4, behind the NUL, so a comparison that stopped there
	// would call them equal.
	EXPECT_NE(WithNul, FString(5, TEXT("ab\0cx")));
	// Case is ignored behind the NUL as well.
	EXPECT_EQ(WithNul, FString(5, TEXT("AB\0CD")));

	FString Appended(TEXT("x"));
	Appended += WithNul;
	EXPECT_EQ(Appended.Len(), 6);
	EXPECT_EQ(CharsOf(Appended), (std::u16string{u'x', u'a', u'b', u'\0', u'c', u'd'}));
}

TEST(FStringTest, ConcatenationInEveryForm)
{
	// The named constants are lvalue operands and FString(...) gives temporaries, so the lines
	// below try each pairing of lvalue, temporary and literal that has at least one FString.
	const FString Hello(TEXT("Hello"));
	const FString World(TEXT("World"));
	EXPECT_EQ(CharsOf(Hello + World), u"HelloWorld");
	EXPECT_EQ(CharsOf(Hello + TEXT(", ")), u"Hello, ");
	EXPECT_EQ(CharsOf(TEXT(">") + Hello), u">Hello");
	EXPECT_EQ(CharsOf(FString(TEXT("a")) + World), u"aWorld");
	EXPECT_EQ(CharsOf(Hello + FString(TEXT("b"))), u"Hellob");
	EXPECT_EQ(CharsOf(FString(TEXT("c")) + FString(TEXT("d"))), u"cd");
	EXPECT_EQ(CharsOf(FString(TEXT("e")) + TEXT("f")), u"ef");
	EXPECT_EQ(CharsOf(TEXT("g") + FString(TEXT("h"))), u"gh");
	EXPECT_EQ(CharsOf(FString() + FString()), u"");
	EXPECT_EQ(CharsOf(FString(TEXT("SELECT ")) + TEXT("*") + TEXT(" FROM ") + World), u"SELECT * FROM World");

	FString Built;
	Built += TEXT("ab");
	Built += Hello;
	Built += TEXT('!');
	Built.AppendChar(TEXT('?'));
	// The count limits the append to two of the three characters, so only "xy" is added.
	Built.Append(TEXT("xyz"), 2);
	Built.Append(FString(TEXT("-")));
	Built.Append(TEXT("end"));
	EXPECT_EQ(CharsOf(Built), u"abHello!?xy-end");
}

TEST(FStringTest, AppendingItselfIsSafe)
{
	FString Text(TEXT("abc"));
	// Shrinking drops spare capacity, so the append has to grow the very buffer it reads from.
	// With room to spare no reallocation would be needed and that path would go untested.
	Text.Shrink();
	Text += Text;
	EXPECT_EQ(CharsOf(Text), u"abcabc");
	Text.Shrink();
	// Three characters from offset 1 of "abcabc" are "bca", again read from the buffer that has to
	// grow.
	Text.Append(*Text + 1, 3);
	EXPECT_EQ(CharsOf(Text), u"abcabcbca");
	// The left operand may give up its buffer while the right operand is the same string, yet the
	// nine characters must appear twice in the result.
	Text = MoveTemp(Text) + Text;
	EXPECT_EQ(CharsOf(Text), u"abcabcbcaabcabcbca");
}

namespace
{
	// One pair of strings with the answers expected of the operators and of Equals. The
	// expectations depend on each other: Order is 0 exactly when bEqualIgnoringCase is true, and
	// bEqualExactly implies bEqualIgnoringCase.
	struct FComparisonCase
	{
		const char* Name;
		const TCHAR* A;
		const TCHAR* B;
		bool bEqualIgnoringCase;
		bool bEqualExactly;
		int32 Order; // sign of A against B, ignoring case
	};

	// gtest finds this overload through the argument's namespace and prints the name instead of
	// the bytes of the struct.
	void PrintTo(const FComparisonCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// Order follows the folded characters. "ABD" sorts after "abc" because d follows c, although
	// by raw values A (0x41) comes before a (0x61). Folding stops at ASCII, so U+00E9 and U+00C9
	// stay different and compare by value.
	const FComparisonCase ComparisonCases[] = {
		{"Identical", TEXT("abc"), TEXT("abc"), true, true, 0},
		{"OtherCase", TEXT("abc"), TEXT("ABC"), true, false, 0},
		{"MixedCase", TEXT("MySQL"), TEXT("mysql"), true, false, 0},
		{"LastDiffers", TEXT("abc"), TEXT("abd"), false, false, -1},
		{"LastDiffersOtherCase", TEXT("ABD"), TEXT("abc"), false, false, 1},
		{"Prefix", TEXT("ab"), TEXT("abc"), false, false, -1},
		{"EmptyFirst", TEXT(""), TEXT("a"), false, false, -1},
		{"NonAsciiNotFolded", TEXT("\u00e9"), TEXT("\u00c9"), false, false, 1},
	};
}

class FStringComparisonTest : public ::testing::TestWithParam<FComparisonCase>
{
};

TEST_P(FStringComparisonTest, OperatorsIgnoreCaseAndEqualsComparesAsAsked)
{
	const FComparisonCase& Case = GetParam();
	const FString A(Case.A);
	const FString B(Case.B);
	EXPECT_EQ(A == B, Case.bEqualIgnoringCase);
	EXPECT_EQ(A != B, !Case.bEqualIgnoringCase);
	EXPECT_EQ(A == Case.B, Case.bEqualIgnoringCase);
	EXPECT_EQ(Case.A == B, Case.bEqualIgnoringCase);
	// Without a second argument Equals respects case, unlike the operators above.
	EXPECT_EQ(A.Equals(B), Case.bEqualExactly);
	EXPECT_EQ(A.Equals(B, ESearchCase::IgnoreCase), Case.bEqualIgnoringCase);
	// Checking both directions means that an Order of 0 requires neither string to be less than
	// the other.
	EXPECT_EQ(A < B, Case.Order < 0);
	EXPECT_EQ(B < A, Case.Order > 0);
	// Strings that are equal under == must hash alike, or a hashed container would miss them.
	// Nothing is asked of unequal strings, since their hashes may collide.
	if (Case.bEqualIgnoringCase)
	{
		EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, FStringComparisonTest, ::testing::ValuesIn(ComparisonCases), FCaseName());

TEST(FStringTest, MapKeyedByStringIgnoresCase)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Column"), 1);
	EXPECT_EQ(Map.FindRef(TEXT("COLUMN")), 1);
	// This key differs from the first only in case, so it must replace that entry's value instead
	// of adding a second entry.
	Map.Add(TEXT("column"), 2);
	EXPECT_EQ(Map.Num(), 1);
}

namespace
{
	// A text to split at "/@" and the pieces expected, with bCullEmpty saying whether empty pieces
	// are dropped.
	struct FParseCase
	{
		const char* Name;
		const TCHAR* Text;
		bool bCullEmpty;
		std::vector<std::u16string> Pieces;
	};

	void PrintTo(const FParseCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// An empty text gives no pieces even without culling, whereas "/@/@" then gives three: before,
	// between and after its delimiters. Only the full two-character sequence splits, and the
	// search resumes right behind it, so "/@@/" leaves "@/".
	const FParseCase ParseCases[] = {
		{"EmptyValueCulled", TEXT("7/@/@red/@"), true, {u"7", u"red"}},
		// Without culling every empty piece stays, the one after the last delimiter included.
		{"EmptyValuesKept", TEXT("7/@/@red/@"), false, {u"7", u"", u"red", u""}},
		{"ExtraValueCulled", TEXT("7/@red/@blue/@"), true, {u"7", u"red", u"blue"}},
		{"NoDelimiterCulled", TEXT("42"), true, {u"42"}},
		{"NoDelimiterKept", TEXT("42"), false, {u"42"}},
		{"EmptyCulled", TEXT(""), true, {}},
		{"EmptyKept", TEXT(""), false, {}},
		{"OnlyDelimitersCulled", TEXT("/@/@"), true, {}},
		{"OnlyDelimitersKept", TEXT("/@/@"), false, {u"", u"", u""}},
		{"NoTrailingDelimiterCulled", TEXT("a/@b"), true, {u"a", u"b"}},
		{"NoTrailingDelimiterKept", TEXT("a/@b"), false, {u"a", u"b"}},
		// A value that contains the delimiter splits into two pieces.
		{"ValueWithDelimiter", TEXT("1/@x/@y/@2/@"), true, {u"1", u"x", u"y", u"2"}},
		{"DelimiterCharactersApart", TEXT("/a@/@ b /"), true, {u"/a@", u" b /"}},
		{"DelimiterAtStart", TEXT("/@@/"), true, {u"@/"}},
		{"DelimiterFollowedByAt", TEXT("a/@@b"), false, {u"a", u"@b"}},
	};
}

class FStringParseIntoArrayTest : public ::testing::TestWithParam<FParseCase>
{
};

TEST_P(FStringParseIntoArrayTest, SplitsAtEveryDelimiter)
{
	const FParseCase& Case = GetParam();
	// Starts with an element so that the test fails if earlier contents survive the call.
	TArray<FString> Pieces = {FString(TEXT("left over"))};
	const int32 Count = FString(Case.Text).ParseIntoArray(Pieces, TEXT("/@"), Case.bCullEmpty);
	EXPECT_EQ(Count, (int32)Case.Pieces.size());
	EXPECT_EQ(PiecesOf(Pieces), Case.Pieces);
}

INSTANTIATE_TEST_SUITE_P(Cases, FStringParseIntoArrayTest, ::testing::ValuesIn(ParseCases), FCaseName());

TEST(FStringTest, ParseIntoArrayOfAnElementOfTheOutputArray)
{
	TArray<FString> Pieces = {FString(TEXT("a,b,c"))};
	// The text being split is an element of the array that receives the pieces, so emptying that
	// array first would destroy the text before it was read.
	EXPECT_EQ(Pieces[0].ParseIntoArray(Pieces, TEXT(",")), 3);
	EXPECT_EQ(PiecesOf(Pieces), (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

namespace
{
	// Lambdas without captures convert to the plain function pointer, so each row carries its own
	// call. Operation labels a failure, since all rows run in one test.
	struct FSliceCase
	{
		const char* Operation;
		FString (*Slice)(const FString&);
		const char16_t* Expected;
	};

	// Mid(-2,4) covers positions -2 to 1, of which only 0 and 1 exist, hence "ab". Moving the
	// start to 0 but keeping the count would give "abcd" instead.
	const FSliceCase SliceCases[] = {
		{"Left(3)", [](const FString& S) { return S.Left(3); }, u"abc"},
		{"Left(99)", [](const FString& S) { return S.Left(99); }, u"abcdef"},
		{"Left(-1)", [](const FString& S) { return S.Left(-1); }, u""},
		{"LeftChop(2)", [](const FString& S) { return S.LeftChop(2); }, u"abcd"},
		{"LeftChop(9)", [](const FString& S) { return S.LeftChop(9); }, u""},
		{"Right(2)", [](const FString& S) { return S.Right(2); }, u"ef"},
		{"Right(99)", [](const FString& S) { return S.Right(99); }, u"abcdef"},
		{"RightChop(4)", [](const FString& S) { return S.RightChop(4); }, u"ef"},
		{"RightChop(9)", [](const FString& S) { return S.RightChop(9); }, u""},
		{"Mid(2)", [](const FString& S) { return S.Mid(2); }, u"cdef"},
		{"Mid(1,2)", [](const FString& S) { return S.Mid(1, 2); }, u"bc"},
		{"Mid(4,99)", [](const FString& S) { return S.Mid(4, 99); }, u"ef"},
		{"Mid(-2,4)", [](const FString& S) { return S.Mid(-2, 4); }, u"ab"},
		{"Mid(7,1)", [](const FString& S) { return S.Mid(7, 1); }, u""},
	};
}

TEST(FStringTest, SlicesClipToTheString)
{
	const FString Text(TEXT("abcdef"));
	for (const FSliceCase& Case : SliceCases)
	{
		EXPECT_EQ(CharsOf(Case.Slice(Text)), Case.Expected) << Case.Operation;
	}
}

namespace
{
	struct FFindCase
	{
		const TCHAR* SubStr;
		ESearchCase::Type SearchCase;
		ESearchDir::Type SearchDir;
		// INDEX_NONE here means no explicit start, while in Expected it means not found. A forward
		// search from 11 passes over the B at 10 and finds 25; a backward search from 25 leaves
		// out the match at 25 itself and finds 10.
		int32 StartPosition;
		int32 Expected;
	};

	// Searched in "Select a, B FROM t WHERE b = 1".
	const FFindCase FindCases[] = {
		{TEXT("from"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 12},
		{TEXT("from"), ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
		{TEXT("b"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 10},
		{TEXT("b"), ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 25},
		{TEXT("b"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 25},
		{TEXT("b"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 11, 25},
		{TEXT("b"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 25, 10},
		{TEXT("1"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 29},
		{TEXT("S"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 0},
		{TEXT("missing"), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
		{TEXT(""), ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
	};
}

TEST(FStringTest, FindHonoursCaseDirectionAndStart)
{
	const FString Text(TEXT("Select a, B FROM t WHERE b = 1"));
	for (const FFindCase& Case : FindCases)
	{
		// The rows have no names, so a failure is labelled with the row's index, taken from its
		// address. This needs the loop to bind by reference.
		EXPECT_EQ(Text.Find(Case.SubStr, Case.SearchCase, Case.SearchDir, Case.StartPosition), Case.Expected)
			<< "case " << (&Case - FindCases);
	}
	EXPECT_TRUE(Text.Contains(TEXT("where")));
	EXPECT_FALSE(Text.Contains(TEXT("where"), ESearchCase::CaseSensitive));
}

TEST(FStringTest, PrefixesSuffixesAndCase)
{
	const FString Text(TEXT("Quarnatel.uproject"));
	EXPECT_TRUE(Text.StartsWith(TEXT("quarn")));
	EXPECT_FALSE(Text.StartsWith(TEXT("quarn"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.EndsWith(TEXT(".UPROJECT")));
	EXPECT_FALSE(Text.EndsWith(TEXT(".UPROJECT"), ESearchCase::CaseSensitive));
	// An empty prefix answers false, in line with Find, which reports an empty search text as not
	// found.
	EXPECT_FALSE(Text.StartsWith(TEXT("")));
	EXPECT_FALSE(Text.EndsWith(TEXT("a longer text than the string")));

	// Only ASCII letters change case; the accented letter stays as it is in both directions.
	EXPECT_EQ(CharsOf(FString(TEXT("MiXeD 1\u00e9")).ToUpper()), u"MIXED 1\u00e9");
	EXPECT_EQ(CharsOf(FString(TEXT("MiXeD 1\u00c9")).ToLower()), u"mixed 1\u00c9");
}

TEST(FStringTest, ReplaceInlineReplacesEveryOccurrence)
{
	FString Text(TEXT("a/@b/@/@c"));
	// The last two delimiters are adjacent and each is replaced on its own, which leaves ", , "
	// before the c.
	EXPECT_EQ(Text.ReplaceInline(TEXT("/@"), TEXT(", ")), 3);
	EXPECT_EQ(CharsOf(Text), u"a, b, , c");
	EXPECT_EQ(Text.ReplaceInline(TEXT("x"), TEXT("y")), 0);
	// The replacement is longer than the match, so the string grows from three to five characters;
	// the capital A is left alone.
	EXPECT_EQ(CharsOf(FString(TEXT("aAa")).Replace(TEXT("a"), TEXT("bb"), ESearchCase::CaseSensitive)), u"bbAbb");
}

TEST(FStringTest, NumbersAndCharacters)
{
	EXPECT_EQ(CharsOf(FString::FromInt(0)), u"0");
	EXPECT_EQ(CharsOf(FString::FromInt(-42)), u"-42");
	EXPECT_EQ(CharsOf(FString::FromInt(MAX_int32)), u"2147483647");
	// The smallest value has no positive counterpart in 32 bits, so a conversion that simply
	// negated it would overflow.
	EXPECT_EQ(CharsOf(FString::FromInt(MIN_int32)), u"-2147483648");
	EXPECT_EQ(CharsOf(FString::Chr(TEXT('@'))), u"@");
	// A NUL character gives an empty string, not a string of length one.
	EXPECT_TRUE(FString::Chr(TEXT('\0')).IsEmpty());
}

TEST(FStringTest, EmptyAndResetManageMemory)
{
	FString Text(TEXT("some text"));
	Text.Reset();
	EXPECT_TRUE(Text.IsEmpty());
	// Reset drops the characters but keeps the allocation for reuse, whereas Empty below gives it
	// back.
	EXPECT_GT(Text.GetCharArray().Max(), 0);
	Text = TEXT("again");
	Text.Empty();
	EXPECT_EQ(Text.GetCharArray().Max(), 0);
	Text.Reserve(100);
	// Room for 100 characters takes 101 elements, because the terminator is stored too.
	EXPECT_GE(Text.GetCharArray().Max(), 101);
	EXPECT_TRUE(Text.IsEmpty());
	// Memory is reserved but holds no terminator element yet, and reading the string must still
	// give a NUL.
	EXPECT_EQ((*Text)[0], TEXT('\0'));
}
