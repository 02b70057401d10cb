/*
 * Exercises the array, map and set templates, along with the type-erased script views laid over
 * the same memory. Element lifetimes are checked through FTracked, whose static counters the
 * FTrackedElementTest fixture zeroes before each test and balances afterwards. Results are copied
 * into standard vectors, so that order and exact spelling can be compared in one step. The script
 * container tests write through a reinterpreted reference and then read through the typed
 * container, which works only while both agree on layout.
 */
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <ostream>

/** Prints strings in failure messages (defined in StringTests.cpp). */
void PrintTo(const FString& String, std::ostream* Stream);

namespace
{
	/**
	 * An element that counts its constructions and destructions and owns a heap block, so a
	 * missed destructor shows as a live count (and a leak under the sanitizer build), and a
	 * double destruction or a bitwise copy that is used twice as a double free.
	 */
	struct FTracked
	{
		// Goes up in every constructor and down in the destructor. Assignment leaves it alone,
		// since it neither creates nor ends an object.
		static int32 Live;
		// Counts copy construction and copy assignment but not moves, so a test can show that an
		// operation only moved or relocated elements.
		static int32 Copies;

		// Owned by this element; null once the element has been moved from.
		int32* Payload;

		// Default-constructed elements hold 0, which is what the growing SetNum call in the
		// lifetime test expects to find.
		FTracked()
			: FTracked(0)
		{
		}

		// Deliberately usable as an implicit conversion from int32, so GetTypeHash below has to
		// take care which overload it calls.
		FTracked(int32 Value)
			: Payload(new int32(Value))
		{
			++Live;
		}

		FTracked(const FTracked& Other)
			: Payload(new int32(Other.Value()))
		{
			++Live;
			++Copies;
		}

		FTracked(FTracked&& Other)
			: Payload(Other.Payload)
		{
			Other.Payload = nullptr;
			// The moved-from source still runs its own destructor later, so the new object must be
			// counted even though no new payload was made.
			++Live;
		}

		FTracked& operator=(const FTracked& Other)
		{
			// Without this check, self-assignment would delete the payload and then read the value
			// from it.
			if (this != &Other)
			{
				delete Payload;
				Payload = new int32(Other.Value());
				++Copies;
			}
			return *this;
		}

		FTracked& operator=(FTracked&& Other)
		{
			// Moving an element onto itself must keep its payload; otherwise it would be deleted
			// and the pointer then set to null.
			if (this != &Other)
			{
				delete Payload;
				Payload = Other.Payload;
				Other.Payload = nullptr;
			}
			return *this;
		}

		~FTracked()
		{
			delete Payload;
			--Live;
		}

		/** The value; a moved-from element reads as -1. */
		int32 Value() const { return Payload ? *Payload : -1; }

		bool operator==(const FTracked& Other) const { return Value() == Other.Value(); }
		bool operator<(const FTracked& Other) const { return Value() < Other.Value(); }
	};

	int32 FTracked::Live = 0;
	int32 FTracked::Copies = 0;

	uint32 GetTypeHash(const FTracked& Element)
	{
		// The global qualifier is essential: unqualified lookup would stop at this function,
		// convert the int32 to a temporary FTracked and recurse without end. Hashing the value
		// also keeps equal elements on equal hashes, as map and set lookups need.
		return ::GetTypeHash(Element.Value());
	}

	// Copies an array's values into a vector in index order, so that a whole array can be compared
	// with a literal list.
	template<typename ElementType>
	std::vector<int32> ValuesOf(const TArray<ElementType>& Array)
	{
		std::vector<int32> Values;
		for (const ElementType& Element : Array)
		{
			// The branch has to be chosen at compile time, because FTracked has no conversion to
			// int32 and the other push_back would not compile for it.
			if constexpr (std::is_same_v<ElementType, FTracked>)
			{
				Values.push_back(Element.Value());
			}
			else
			{
				Values.push_back(Element);
			}
		}
		return Values;
	}

	/** An array of Count tracked elements 0..Count-1 with no slack, so the next addition reallocates. */
	TArray<FTracked> MakeFullArray(int32 Count)
	{
		TArray<FTracked> Array;
		Array.Reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Array.Emplace(Index);
		}
		return Array;
	}
}

/** Every test ends with all tracked elements destroyed exactly once. */
class FTrackedElementTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Starting from zero keeps an imbalance in one test from failing the tests after it.
		FTracked::Live = 0;
		FTracked::Copies = 0;
	}

	void TearDown() override
	{
		// Runs after the test body has returned, so containers local to the body have already
		// destroyed their elements.
		EXPECT_EQ(FTracked::Live, 0) << "elements constructed and destroyed do not balance";
	}
};

TEST_F(FTrackedElementTest, ArrayGrowsKeepingElementsInOrder)
{
	{
		TArray<FTracked> Array;
		std::vector<int32> Expected;
		for (int32 Index = 0; Index < 1000; ++Index)
		{
			// The temporary is moved into the array and then destroyed, so each round adds one to
			// Live and nothing to Copies.
			EXPECT_EQ(Array.Add(FTracked(Index)), Index);
			Expected.push_back(Index);
		}
		EXPECT_EQ(Array.Num(), 1000);
		EXPECT_GE(Array.Max(), 1000);
		EXPECT_EQ(ValuesOf(Array), Expected);
		// Growth relocates bytes; it never copies an element.
		EXPECT_EQ(FTracked::Copies, 0);
		EXPECT_EQ(FTracked::Live, 1000);

		Array.Shrink();
		EXPECT_EQ(Array.Max(), 1000);
		// Removes indices 10 to 999. The Shrink that follows brings the capacity down to the 10
		// elements left.
		Array.RemoveAt(10, 990);
		Array.Shrink();
		EXPECT_EQ(Array.Max(), 10);
		EXPECT_EQ(FTracked::Live, 10);
	}
}

TEST_F(FTrackedElementTest, InsertAndRemoveKeepTheRestInOrder)
{
	TArray<FTracked> Array = MakeFullArray(5);
	// Covers the front, the middle and the end. After the first insertion the array is 100, 0, 1,
	// 2, 3, 4, so index 3 puts 101 before the 2.
	Array.Insert(FTracked(100), 0);
	Array.Insert(FTracked(101), 3);
	Array.Insert(FTracked(102), Array.Num());
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{100, 0, 1, 101, 2, 3, 4, 102}));

	// Drops the 0 and the 1 at indices 1 and 2; the later elements close up without changing
	// order.
	Array.RemoveAt(1, 2);
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{100, 101, 2, 3, 4, 102}));

	// The last two elements fill the hole of two.
	Array.RemoveAtSwap(0, 2);
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{4, 102, 2, 3}));

	// A hole at the end is just dropped.
	Array.RemoveAtSwap(2, 2);
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{4, 102}));
	EXPECT_EQ(FTracked::Live, 2);
}

TEST_F(FTrackedElementTest, RemoveTakesEveryEqualElement)
{
	TArray<FTracked> Array;
	for (int32 Value : {1, 2, 1, 3, 1, 4})
	{
		Array.Emplace(Value);
	}
	// Answers how many elements were removed: the three 1s here, and 0 below for a value that is
	// not present.
	EXPECT_EQ(Array.Remove(FTracked(1)), 3);
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{2, 3, 4}));
	EXPECT_EQ(Array.Remove(FTracked(9)), 0);
	EXPECT_EQ(Array.RemoveSingle(FTracked(3)), 1);
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{2, 4}));
}

// Passes elements of an array to that array's own methods. The arrays start full, so an addition
// reallocates while its argument still refers to the old storage; the method has to secure the
// value before that storage goes.
TEST_F(FTrackedElementTest, ArgumentsFromTheSameArrayAreSafe)
{
	{
		TArray<FTracked> Array = MakeFullArray(4);
		Array.Add(Array[0]);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{0, 1, 2, 3, 0}));
	}
	{
		TArray<FTracked> Array = MakeFullArray(4);
		Array.Add(MoveTemp(Array[1]));
		// Slot 1 keeps its moved-from element, which reads as -1, while its value 1 arrives at the
		// end.
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{0, -1, 2, 3, 1}));
	}
	{
		TArray<FTracked> Array = MakeFullArray(4);
		// Insertion at the front shifts the referenced element from index 2 to 3, so reading index
		// 2 after the shift would pick up the 1 instead of the 2.
		Array.Insert(Array[2], 0);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{2, 0, 1, 2, 3}));
		// Index 4 holds 3 at this point, and that value goes in at index 1.
		Array.Insert(Array[4], 1);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{2, 3, 0, 1, 2, 3}));
	}
	{
		TArray<FTracked> Array = MakeFullArray(3);
		Array.Append(Array);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{0, 1, 2, 0, 1, 2}));
		// The source range points into the array itself: elements 1 and 2 are appended, making 8,
		// and the += below doubles that to 16.
		Array.Append(Array.GetData() + 1, 2);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{0, 1, 2, 0, 1, 2, 1, 2}));
		Array += Array;
		EXPECT_EQ(Array.Num(), 16);
	}
	{
		TArray<FTracked> Array = MakeFullArray(4);
		// The value to remove lies inside the array being compacted, so it must stay comparable
		// while elements move over it.
		EXPECT_EQ(Array.Remove(Array[1]), 1);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{0, 2, 3}));
		// Element 2 is the 3 that already sits at index 2, so that index is answered and nothing
		// is added.
		EXPECT_EQ(Array.AddUnique(Array[2]), 2);
		// The fill value, 2, is itself one of the elements that Init replaces.
		Array.Init(Array[1], 3);
		EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{2, 2, 2}));
	}
	{
		TArray<FString> Strings = {FString(TEXT("first")), FString(TEXT("second"))};
		Strings.Shrink();
		Strings.Add(Strings[0]);
		Strings.Append(Strings);
		EXPECT_EQ(Strings.Num(), 6);
		// The array first, second, first is appended to itself, so index 5 is the copy of index 2.
		EXPECT_TRUE(Strings[5].Equals(TEXT("first")));
	}
}

TEST_F(FTrackedElementTest, CopyMoveAndClearingManageElementLifetimes)
{
	TArray<FTracked> Original = MakeFullArray(5);
	TArray<FTracked> Copy(Original);
	// MakeFullArray emplaces its elements and copies none, so all five copies come from the copy
	// constructor.
	EXPECT_EQ(FTracked::Copies, 5);
	EXPECT_EQ(Copy, Original);

	TArray<FTracked> Moved(MoveTemp(Copy));
	// Moving an array hands over its storage: no element is copied, and the ten live ones are five
	// in Original and five in Moved.
	EXPECT_EQ(FTracked::Copies, 5);
	EXPECT_EQ(Copy.Num(), 0);
	EXPECT_EQ(Moved, Original);
	EXPECT_EQ(FTracked::Live, 10);

	Moved = Original;
	// The five elements Original held before are destroyed and the five from Moved take their
	// place, leaving five alive.
	Original = MoveTemp(Moved);
	EXPECT_EQ(FTracked::Live, 5);

	Original.SetNum(8);
	EXPECT_EQ(ValuesOf(Original), (std::vector<int32>{0, 1, 2, 3, 4, 0, 0, 0}));
	Original.SetNum(2);
	EXPECT_EQ(FTracked::Live, 2);

	// Reset destroys the elements but keeps the capacity, unlike Empty further down, which also
	// gives up the allocation.
	const int32 MaxBeforeReset = Original.Max();
	Original.Reset();
	EXPECT_EQ(FTracked::Live, 0);
	EXPECT_EQ(Original.Max(), MaxBeforeReset);

	Original.Append(MakeFullArray(3));
	FTracked Popped = Original.Pop();
	EXPECT_EQ(Popped.Value(), 2);
	EXPECT_EQ(Original.Num(), 2);
	Original.Empty();
	EXPECT_EQ(Original.Max(), 0);
	EXPECT_EQ(Original.GetData(), nullptr);
}

TEST(TArrayTest, AddFamilyAnswersTheFirstNewIndex)
{
	// Builds the array piece by piece: 7 at index 0, zeroed at 1 to 3, defaulted at 4 and 5,
	// uninitialized at 6 and 7, and 9 at index 8.
	TArray<int32> Array = {7};
	EXPECT_EQ(Array.AddZeroed(3), 1);
	EXPECT_EQ(Array.AddDefaulted(2), 4);
	EXPECT_EQ(Array.AddUninitialized(2), 6);
	EXPECT_EQ(Array.Emplace(9), 8);
	EXPECT_EQ(Array.Num(), 9);
	// Stops before index 6, because the two uninitialized elements there have no value to check.
	for (int32 Index = 1; Index < 6; ++Index)
	{
		EXPECT_EQ(Array[Index], 0);
	}
	Array.SetNumZeroed(12);
	EXPECT_EQ(Array.Last(), 0);
	// The array now ends at index 11, and Last counts back from there: 11 - 3 = 8, where the 9 was
	// put.
	EXPECT_EQ(Array.Last(3), 9);
}

TEST(TArrayTest, SearchingAndSorting)
{
	// The value 3 appears at indices 1 and 3, so Find and FindLast must give different answers.
	TArray<int32> Array = {5, 3, 8, 3, 1};
	EXPECT_EQ(Array.Find(3), 1);
	EXPECT_EQ(Array.FindLast(3), 3);
	EXPECT_EQ(Array.Find(42), INDEX_NONE);
	EXPECT_TRUE(Array.Contains(8));
	EXPECT_FALSE(Array.Contains(4));
	EXPECT_EQ(*Array.FindByPredicate([](int32 Value) { return Value > 5; }), 8);
	EXPECT_EQ(Array.FindByPredicate([](int32 Value) { return Value > 10; }), nullptr);
	EXPECT_TRUE(Array.ContainsByPredicate([](int32 Value) { return Value == 1; }));
	Array.Sort();
	EXPECT_EQ(ValuesOf(Array), (std::vector<int32>{1, 3, 3, 5, 8}));
	EXPECT_EQ(Array.Top(), 8);
	// The right side is a prefix of the sorted array, so the comparison has to take the length
	// into account.
	EXPECT_NE(Array, (TArray<int32>{1, 3, 3, 5}));
}

TEST(TArrayTest, ZeroFilledArrayIsAValidEmptyArray)
{
	// No constructor runs on these bytes; all zeros must already be the empty state. The storage
	// is aligned for the array type, and the destructor is called by hand because a byte buffer
	// would not run it.
	alignas(TArray<FString>) uint8 Storage[sizeof(TArray<FString>)] = {};
	TArray<FString>& Array = *reinterpret_cast<TArray<FString>*>(Storage);
	EXPECT_EQ(Array.Num(), 0);
	Array.Add(FString(TEXT("value")));
	EXPECT_EQ(Array[0], TEXT("value"));
	Array.~TArray<FString>();
}

TEST(FScriptArrayTest, WorksOnTheMemoryOfATypedArray)
{
	TArray<int32> Typed = {10, 20, 30};
	FScriptArray& Script = *reinterpret_cast<FScriptArray*>(&Typed);
	EXPECT_EQ(Script.Num(), 3);
	EXPECT_EQ(Script.GetData(), Typed.GetData());

	// Adds two elements without giving them values and answers the index of the first; the test
	// then writes 40 and 50 there. GetData is fetched anew for each write because growth can move
	// the block.
	const int32 First = Script.Add(2, sizeof(int32), alignof(int32));
	EXPECT_EQ(First, 3);
	static_cast<int32*>(Script.GetData())[3] = 40;
	static_cast<int32*>(Script.GetData())[4] = 50;
	EXPECT_EQ(ValuesOf(Typed), (std::vector<int32>{10, 20, 30, 40, 50}));

	// The arguments are index, then count: one slot opens at index 1, and its value is written
	// next.
	Script.Insert(1, 1, sizeof(int32), alignof(int32));
	static_cast<int32*>(Script.GetData())[1] = 15;
	EXPECT_EQ(ValuesOf(Typed), (std::vector<int32>{10, 15, 20, 30, 40, 50}));

	Script.Remove(0, 2, sizeof(int32), alignof(int32));
	EXPECT_EQ(ValuesOf(Typed), (std::vector<int32>{20, 30, 40, 50}));
	EXPECT_TRUE(Script.IsValidIndex(3));
	EXPECT_FALSE(Script.IsValidIndex(4));

	// The typed array goes on using what the script array left it.
	Typed.Add(60);
	EXPECT_EQ(ValuesOf(Typed), (std::vector<int32>{20, 30, 40, 50, 60}));

	// A slack of 0 releases the allocation, so Max drops to 0 too; the typed array must then be
	// able to grow again.
	Script.Empty(0, sizeof(int32), alignof(int32));
	EXPECT_EQ(Typed.Num(), 0);
	EXPECT_EQ(Typed.Max(), 0);
	Typed.Add(1);
	EXPECT_EQ(Typed[0], 1);
}

TEST(FScriptArrayTest, HonoursTheElementAlignment)
{
	FScriptArray Script;
	// Three elements of 64 bytes, each needing 64-byte alignment, which is more than a general
	// allocation need provide. The insertion of 100 more repeats the check after the array has
	// grown.
	Script.Add(3, 64, 64);
	EXPECT_EQ((UPTRINT)Script.GetData() % 64, 0u);
	Script.Insert(0, 100, 64, 64);
	EXPECT_EQ((UPTRINT)Script.GetData() % 64, 0u);
	EXPECT_EQ(Script.Num(), 103);
}

namespace
{
	// Lists the keys in iteration order as standard strings, whose comparison is exact; FString's
	// own equality ignores case and would miss a changed spelling.
	std::vector<std::u16string> KeysOf(const TMap<FString, FString>& Map)
	{
		std::vector<std::u16string> Keys;
		for (const TPair<FString, FString>& Pair : Map)
		{
			Keys.emplace_back(*Pair.Key);
		}
		return Keys;
	}

	// The keys are not in alphabetical order, so a map that sorted them would fail the order
	// checks.
	TMap<FString, FString> MakeColumns()
	{
		TMap<FString, FString> Columns;
		Columns.Add(TEXT("id"), TEXT("INT PRIMARY KEY"));
		Columns.Add(TEXT("name"), TEXT("VARCHAR(64)"));
		Columns.Add(TEXT("score"), TEXT("DOUBLE"));
		Columns.Add(TEXT("alpha"), TEXT("TEXT"));
		Columns.Add(TEXT("zulu"), TEXT(""));
		Columns.Add(TEXT("middle"), TEXT("BIGINT"));
		return Columns;
	}
}

TEST(TMapTest, IteratesPairsInTheOrderTheyWereAdded)
{
	const TMap<FString, FString> Columns = MakeColumns();
	const std::vector<std::u16string> Expected = {u"id", u"name", u"score", u"alpha", u"zulu", u"middle"};
	EXPECT_EQ(KeysOf(Columns), Expected);

	TArray<FString> Keys;
	EXPECT_EQ(Columns.GetKeys(Keys), 6);
	TArray<FString> Values;
	Columns.GenerateValueArray(Values);
	// Keys and values are extracted in the same order, so index 2 names the same pair in both
	// arrays.
	EXPECT_EQ(Keys[2], TEXT("score"));
	EXPECT_EQ(Values[2], TEXT("DOUBLE"));

	std::vector<std::u16string> IteratedKeys;
	for (auto It = Columns.CreateConstIterator(); It; ++It)
	{
		IteratedKeys.emplace_back(*It.Key());
		EXPECT_EQ(It.Value(), *Columns.Find(It.Key()));
	}
	EXPECT_EQ(IteratedKeys, Expected);
}

TEST(TMapTest, AddingAnExistingKeyReplacesTheValueInPlace)
{
	TMap<FString, FString> Columns = MakeColumns();
	FString& Stored = Columns.Add(TEXT("score"), TEXT("FLOAT"));
	EXPECT_EQ(Stored, TEXT("FLOAT"));
	// Keys ignore case, as FString's comparison does.
	Columns.Add(TEXT("NAME"), TEXT("CHAR(8)"));
	EXPECT_EQ(Columns.Num(), 6);
	// The replaced pair stays in second place but takes on the new spelling of its key.
	EXPECT_EQ(KeysOf(Columns), (std::vector<std::u16string>{u"id", u"NAME", u"score", u"alpha", u"zulu", u"middle"}));
	EXPECT_EQ(Columns.FindRef(TEXT("name")), TEXT("CHAR(8)"));
	EXPECT_EQ(Columns[TEXT("score")], TEXT("FLOAT"));
}

TEST(TMapTest, RemovalMovesTheLastPairIntoTheHole)
{
	TMap<FString, FString> Columns = MakeColumns();
	EXPECT_EQ(Columns.Remove(TEXT("name")), 1);
	EXPECT_EQ(Columns.Remove(TEXT("name")), 0);
	// The last pair, middle, now fills the place where name was; the others have not moved.
	EXPECT_EQ(KeysOf(Columns), (std::vector<std::u16string>{u"id", u"middle", u"score", u"alpha", u"zulu"}));
	EXPECT_FALSE(Columns.Contains(TEXT("name")));
	for (const TCHAR* Key : {TEXT("id"), TEXT("middle"), TEXT("score"), TEXT("alpha"), TEXT("zulu")})
	{
		EXPECT_TRUE(Columns.Contains(Key)) << "lost key after removal";
	}
	// Without further removals the order is insertion order again from here on.
	Columns.Add(TEXT("last"), TEXT("DATE"));
	EXPECT_EQ(KeysOf(Columns).back(), u"last");
}

TEST(TMapTest, LookupsSurviveManyRemovalsWithCollidingKeys)
{
	// Multiples of 1024 share their low bits, so they crowd into one probe chain of the index.
	TMap<int32, int32> Map;
	for (int32 Index = 0; Index < 600; ++Index)
	{
		Map.Add(Index * 1024, Index);
	}
	for (int32 Index = 0; Index < 600; Index += 2)
	{
		EXPECT_EQ(Map.Remove(Index * 1024), 1);
	}
	EXPECT_EQ(Map.Num(), 300);
	for (int32 Index = 0; Index < 600; ++Index)
	{
		// Every even key is gone and every odd key must still be found, so a removal may not cut
		// the probe chain for keys further along it.
		const int32* Found = Map.Find(Index * 1024);
		if (Index % 2 == 0)
		{
			EXPECT_EQ(Found, nullptr) << Index;
		}
		else
		{
			ASSERT_NE(Found, nullptr) << Index;
			EXPECT_EQ(*Found, Index);
		}
	}
}

TEST(TMapTest, FindFamily)
{
	TMap<int32, FString> Map;
	Map.Add(1, TEXT("one"));
	EXPECT_EQ(Map.Find(2), nullptr);
	EXPECT_TRUE(Map.FindRef(2).IsEmpty());
	EXPECT_EQ(Map.FindOrAdd(2), TEXT(""));
	// Only FindOrAdd added a pair; had Find or FindRef inserted key 2 as well, the lookup of a
	// missing key would not have left the map unchanged.
	EXPECT_EQ(Map.Num(), 2);
	Map.FindOrAdd(2) = TEXT("two");
	EXPECT_EQ(Map.FindChecked(2), TEXT("two"));
	EXPECT_EQ(*Map.FindKey(FString(TEXT("one"))), 1);

	const TMap<int32, FString>& ConstMap = Map;
	EXPECT_EQ(*ConstMap.Find(1), TEXT("one"));
	EXPECT_TRUE(ConstMap.Contains(2));

	TMap<int32, FString> Copy(Map);
	// Emptying the source shows that the copy owns its own pairs.
	Map.Empty();
	EXPECT_EQ(Map.Num(), 0);
	EXPECT_EQ(Map.Find(1), nullptr);
	EXPECT_EQ(Copy.FindRef(1), TEXT("one"));
	TMap<int32, FString> Moved(MoveTemp(Copy));
	EXPECT_EQ(Moved.Num(), 2);
	Moved.Reset();
	Moved.Add(3, TEXT("three"));
	EXPECT_EQ(Moved.FindRef(3), TEXT("three"));
}

TEST(TMapTest, IteratorCanRemoveTheCurrentPair)
{
	TMap<int32, int32> Map;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		Map.Add(Index, Index * 10);
	}
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		// Removal moves the last pair into the current place, so the iterator must still visit
		// that pair, and just once: a skipped value would stay at Index * 10 and one visited twice
		// would gain 2. Seven of the keys 0 to 19 are multiples of 3, leaving 13.
		if (It.Key() % 3 == 0)
		{
			It.RemoveCurrent();
		}
		else
		{
			It.Value() += 1;
		}
	}
	EXPECT_EQ(Map.Num(), 13);
	for (int32 Index = 0; Index < 20; ++Index)
	{
		EXPECT_EQ(Map.Contains(Index), Index % 3 != 0) << Index;
		if (Index % 3 != 0)
		{
			EXPECT_EQ(Map[Index], Index * 10 + 1);
		}
	}
}

TEST_F(FTrackedElementTest, MapValuesAreDestroyedOnReplaceRemoveAndEmpty)
{
	{
		TMap<int32, FTracked> Map;
		for (int32 Index = 0; Index < 50; ++Index)
		{
			Map.Add(Index, FTracked(Index));
		}
		// Replacing a value must end the life of the old one, so the live count stays at 50.
		Map.Add(7, FTracked(700));
		EXPECT_EQ(Map.FindChecked(7).Value(), 700);
		EXPECT_EQ(FTracked::Live, 50);
		Map.Remove(3);
		// One removal and one addition cancel out; the copy made next doubles the count to 100.
		Map.Emplace(100, 1000);
		EXPECT_EQ(FTracked::Live, 50);
		TMap<int32, FTracked> Copy = Map;
		EXPECT_EQ(FTracked::Live, 100);
		Copy.Empty();
		EXPECT_EQ(FTracked::Live, 50);
	}
}

TEST(TMapTest, ZeroFilledMapIsAValidEmptyMap)
{
	// As with the array, zeroed memory must work as an empty map without a constructor, for
	// lookups as well as for the first addition.
	alignas(TMap<FString, int32>) uint8 Storage[sizeof(TMap<FString, int32>)] = {};
	TMap<FString, int32>& Map = *reinterpret_cast<TMap<FString, int32>*>(Storage);
	EXPECT_EQ(Map.Num(), 0);
	EXPECT_EQ(Map.Find(TEXT("missing")), nullptr);
	Map.Add(TEXT("key"), 5);
	EXPECT_EQ(Map.FindRef(TEXT("KEY")), 5);
	Map.~TMap<FString, int32>();
}

// Type-erased code places keys and values by this layout; it must be TPair's.
template<typename KeyType, typename ValueType>
constexpr bool LayoutMatchesPair()
{
	// Compares both member offsets as well as size and alignment, since padding between the
	// members or after them could differ on its own.
	typedef TPair<KeyType, ValueType> PairType;
	constexpr FScriptMapLayout Layout = FScriptMap::GetScriptLayout(sizeof(KeyType), alignof(KeyType), sizeof(ValueType), alignof(ValueType));
	return Layout.KeyOffset == offsetof(PairType, Key) && Layout.ValueOffset == offsetof(PairType, Value)
		&& Layout.SetElementSize == sizeof(PairType) && Layout.SetElementAlignment == alignof(PairType);
}

// The pairs mix small and large alignments in both orders. With a uint8 key and a double value
// aligned to 8, the value sits at offset 8; the reverse kind of pair has its padding at the end.
static_assert(LayoutMatchesPair<int32, int32>(), "");
static_assert(LayoutMatchesPair<uint8, double>(), "");
static_assert(LayoutMatchesPair<int64, uint8>(), "");
static_assert(LayoutMatchesPair<FString, int64>(), "");
static_assert(LayoutMatchesPair<uint16, FString>(), "");
static_assert(LayoutMatchesPair<FString, FString>(), "");

TEST(FScriptMapTest, TypedMapRebuildsItsIndexAfterTypeErasedWrites)
{
	TMap<int32, FString> Map;
	Map.Add(1, TEXT("one"));
	// A lookup before the raw writes means the later ones also check that the typed map notices
	// pairs added behind its back.
	EXPECT_TRUE(Map.Contains(1));

	typedef TPair<int32, FString> PairType;
	constexpr FScriptMapLayout Layout = FScriptMap::GetScriptLayout(sizeof(int32), alignof(int32), sizeof(FString), alignof(FString));
	FScriptMap& Script = *reinterpret_cast<FScriptMap*>(&Map);
	for (int32 Key = 2; Key <= 40; ++Key)
	{
		// The new slot is raw memory, so key and value must be constructed in place at their
		// layout offsets; assigning to the FString would treat garbage as an existing string.
		const int32 Index = Script.AddUninitialized(Layout.SetElementSize, Layout.SetElementAlignment);
		uint8* Pair = static_cast<uint8*>(Script.GetData(Index, Layout.SetElementSize));
		new (Pair + Layout.KeyOffset) int32(Key);
		new (Pair + Layout.ValueOffset) FString(FString::FromInt(Key * 100));
	}
	EXPECT_EQ(Script.Num(), 40);
	EXPECT_EQ(Map.Num(), 40);
	for (int32 Key = 1; Key <= 40; ++Key)
	{
		ASSERT_TRUE(Map.Contains(Key)) << Key;
	}
	EXPECT_EQ(Map.FindRef(17), TEXT("1700"));
	EXPECT_EQ(Map.FindRef(1), TEXT("one"));

	// Emptying through the script map destroys nothing, so the pairs go first.
	for (PairType& Pair : Map)
	{
		Pair.~PairType();
	}
	Script.Empty(Layout.SetElementSize, Layout.SetElementAlignment);
	EXPECT_EQ(Map.Num(), 0);
	EXPECT_FALSE(Map.Contains(1));
}

TEST(TSetTest, HoldsEachElementOnce)
{
	TSet<FString> Set;
	// Starts as true so that the call has to write false for a new element.
	bool bAlreadyInSet = true;
	Set.Add(TEXT("Alpha"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
	Set.Add(TEXT("Beta"));
	// Counts as already present, yet the stored spelling becomes ALPHA while its place stays
	// first, as the order check below shows.
	Set.Add(TEXT("ALPHA"), &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);
	Set.Add(TEXT("Gamma"));
	EXPECT_EQ(Set.Num(), 3);
	EXPECT_TRUE(Set.Contains(TEXT("gamma")));
	EXPECT_EQ(*Set.Find(TEXT("beta")), TEXT("Beta"));
	EXPECT_EQ(Set.Find(TEXT("Delta")), nullptr);

	std::vector<std::u16string> Order;
	for (const FString& Element : Set)
	{
		Order.emplace_back(*Element);
	}
	EXPECT_EQ(Order, (std::vector<std::u16string>{u"ALPHA", u"Beta", u"Gamma"}));

	EXPECT_EQ(Set.Remove(TEXT("alpha")), 1);
	EXPECT_EQ(Set.Remove(TEXT("alpha")), 0);
	EXPECT_EQ(Set.Num(), 2);
	EXPECT_TRUE(Set.Contains(TEXT("Beta")));
	EXPECT_TRUE(Set.Contains(TEXT("Gamma")));

	TSet<FString> Copy(Set);
	TSet<FString> Moved(MoveTemp(Set));
	EXPECT_EQ(Set.Num(), 0);
	EXPECT_FALSE(Set.Contains(TEXT("Beta")));
	EXPECT_TRUE(Moved.Contains(TEXT("Beta")));
	Copy.Reset();
	EXPECT_EQ(Copy.Num(), 0);
	Copy.Add(TEXT("again"));
	EXPECT_TRUE(Copy.Contains(TEXT("AGAIN")));
}

TEST_F(FTrackedElementTest, SetOfTrackedElementsBalances)
{
	{
		TSet<FTracked> Set;
		for (int32 Index = 0; Index < 100; ++Index)
		{
			// The values run from 0 to 39 and repeat, so 100 additions leave 40 elements and every
			// duplicate must be cleaned up.
			Set.Add(FTracked(Index % 40));
		}
		EXPECT_EQ(Set.Num(), 40);
		// Removes the ten multiples of 4 from 0 to 36, which leaves 30.
		for (int32 Index = 0; Index < 40; Index += 4)
		{
			Set.Remove(FTracked(Index));
		}
		EXPECT_EQ(Set.Num(), 30);
		EXPECT_TRUE(Set.Contains(FTracked(39)));
		EXPECT_FALSE(Set.Contains(FTracked(36)));
	}
}
