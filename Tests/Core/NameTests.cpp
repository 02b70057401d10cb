/*
 * Checks FName as a shared table of unique texts: constructing a name looks its text up without
 * regard to case and, unless FNAME_Find is given, adds it when it is new. Equal names share a
 * comparison index, while the text they return keeps the first spelling added. The table outlives
 * a single test, so a text reused elsewhere in another case could change an expected spelling.
 */
#include "Containers/Map.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace
{
	std::u16string CharsOf(const FString& String)
	{
		return std::u16string(*String, (SIZE_T)String.Len());
	}

	/** A name text that no other test uses, so the spelling that reaches the table first is known. */
	FString UniqueText(const TCHAR* Stem, int32 Number)
	{
		return FString(TEXT("NameTests_")) + Stem + TEXT("_") + FString::FromInt(Number);
	}
}

TEST(FNameTest, ComparisonIgnoresCaseAndTheFirstSpellingStays)
{
	const FName First(TEXT("NameTests_MySqlConnection"));
	const FName Upper(TEXT("NAMETESTS_MYSQLCONNECTION"));
	const FName Lower("nametests_mysqlconnection");
	EXPECT_EQ(First, Upper);
	EXPECT_EQ(First, Lower);
	EXPECT_EQ(Upper.GetComparisonIndex(), First.GetComparisonIndex());
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(First));
	EXPECT_EQ(CharsOf(Upper.ToString()), u"NameTests_MySqlConnection");
	EXPECT_EQ(CharsOf(Lower.GetPlainNameString()), u"NameTests_MySqlConnection");
	EXPECT_NE(First, FName(TEXT("NameTests_MySqlConnection2")));

	// ToString replaces what the string held, while AppendString below keeps it and adds to its
	// end.
	FString Out(TEXT("overwritten"));
	Lower.ToString(Out);
	EXPECT_EQ(CharsOf(Out), u"NameTests_MySqlConnection");
	Out = TEXT("Prefix.");
	Lower.AppendString(Out);
	EXPECT_EQ(CharsOf(Out), u"Prefix.NameTests_MySqlConnection");
}

TEST(FNameTest, FindDoesNotAddUnknownNames)
{
	EXPECT_TRUE(FName(TEXT("NameTests_NeverAdded"), FNAME_Find).IsNone());
	// Had the lookup above added the text, this one would find it and return a name other than
	// None.
	EXPECT_TRUE(FName(TEXT("NameTests_NeverAdded"), FNAME_Find).IsNone());
	const FName Added(TEXT("NameTests_Added"));
	EXPECT_EQ(FName(TEXT("nametests_ADDED"), FNAME_Find), Added);
	EXPECT_EQ(FName("NameTests_Added", FNAME_Find), Added);
}

TEST(FNameTest, NoneAndItsSpellings)
{
	// Default, empty, null and zero-length texts lead to the None entry, as does the word itself
	// in either case.
	const FName Cases[] = {FName(), FName(NAME_None), FName(TEXT("")), FName((const TCHAR*)nullptr), FName(TEXT("None")), FName("none"), FName(0, TEXT("x"))};
	for (const FName& Name : Cases)
	{
		EXPECT_TRUE(Name.IsNone());
		EXPECT_TRUE(Name == NAME_None);
		EXPECT_TRUE(NAME_None == Name);
		EXPECT_FALSE(Name != NAME_None);
		EXPECT_TRUE(Name.IsValid());
		EXPECT_EQ(CharsOf(Name.ToString()), u"None");
	}
	EXPECT_FALSE(FName(TEXT("NameTests_Something")).IsNone());
	EXPECT_TRUE(FName(TEXT("NameTests_Something")) != NAME_None);
}

TEST(FNameTest, NamesOfCountedCharactersAndOrdering)
{
	// The count selects the first 9 characters, "NameTests", and the rest is ignored.
	EXPECT_EQ(FName(9, TEXT("NameTests_Ignored")), FName(TEXT("NameTests")));
	// By plain code units 'B' (0x42) comes before 'a' (0x61), so this order holds only when case
	// is folded.
	EXPECT_TRUE(FName(TEXT("NameTests_apple")).LexicalLess(FName(TEXT("NameTests_Banana"))));
	EXPECT_FALSE(FName(TEXT("NameTests_Banana")).LexicalLess(FName(TEXT("NameTests_apple"))));
	EXPECT_TRUE(FName(TEXT("NameTests_Ban")).LexicalLess(FName(TEXT("NameTests_Banana"))));
}

TEST(FNameTest, NamesWorkAsMapKeys)
{
	TMap<FName, int32> Map;
	Map.Add(FName(TEXT("NameTests_Key")), 1);
	Map.Add(FName(TEXT("NameTests_Other")), 2);
	EXPECT_EQ(Map.FindRef(FName(TEXT("NAMETESTS_KEY"))), 1);
	EXPECT_EQ(Map.FindRef(FName(TEXT("NameTests_Other"))), 2);
}

TEST(FNameTest, DebuggerTableReachesEveryEntry)
{
	FNameEntry*** Root = FName::GetNameTableForDebuggerVisualizers_MT();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root, FName::GetNameTableForDebuggerVisualizers_MT());
	const FName Name(TEXT("NameTests_Visualised"));
	const int32 Index = Name.GetDisplayIndex();
	// The root is an array of chunk pointers: the quotient picks the chunk and the remainder the
	// slot inside it.
	const FNameEntry* Entry = Root[Index / FName::NameEntriesPerChunk][Index % FName::NameEntriesPerChunk];
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(Entry, Name.GetDisplayNameEntry());
	EXPECT_EQ(Entry->GetIndex(), Index);
	EXPECT_EQ(std::u16string(Entry->GetName()), u"NameTests_Visualised");
	EXPECT_EQ(std::u16string(Root[0][0]->GetName()), u"None");
}

TEST(FNameTest, ConcurrentAddsAgreeOnOneEntryPerName)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 2000;
	// Sizing the outer vector before the threads start lets each thread append to its own inner
	// vector without a lock.
	std::vector<std::vector<FName>> Results(NumThreads);
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		Threads.emplace_back([ThreadIndex, &Results]()
		{
			for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
			{
				// Each thread adds the same names in a different case, starting at a different place.
				const int32 Number = (NameIndex + ThreadIndex * 251) % NumNames;
				FString Text = UniqueText(TEXT("Concurrent"), Number);
				if (ThreadIndex % 2)
				{
					Text.ToUpperInline();
				}
				Results[ThreadIndex].push_back(FName(*Text));
				// The entry may hold another thread's spelling, so this relies on FString's ==
				// ignoring case.
				EXPECT_TRUE(Results[ThreadIndex].back().ToString() == Text);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	std::vector<int32> IndexOfNumber(NumNames, INDEX_NONE);
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
		{
			// Repeats the starting offset used in the threads: slot 0 of thread 1 holds number
			// 251, and slot 1749 wraps to 0.
			const int32 Number = (NameIndex + ThreadIndex * 251) % NumNames;
			const int32 Index = Results[ThreadIndex][NameIndex].GetComparisonIndex();
			if (IndexOfNumber[Number] == INDEX_NONE)
			{
				IndexOfNumber[Number] = Index;
			}
			ASSERT_EQ(Index, IndexOfNumber[Number]) << "two entries for one name";
		}
	}
	// std::unique only drops equal neighbours, so the indices must be sorted first.
	std::sort(IndexOfNumber.begin(), IndexOfNumber.end());
	EXPECT_EQ(std::unique(IndexOfNumber.begin(), IndexOfNumber.end()), IndexOfNumber.end()) << "one entry for two names";
}
