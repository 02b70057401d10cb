/*
 * Tests the raw memory functions: alignment, resizing, the allocation counters and the block
 * operations. Blocks are filled with a position-dependent pattern before a resize and checked
 * after it, so that lost or shifted bytes show. The counter test works on differences from a
 * starting snapshot, since the counters may already be above zero when it begins.
 */
#include "HAL/UnrealMemory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace
{
	bool IsAligned(const void* Pointer, uint32 Alignment)
	{
		return (UPTRINT)Pointer % Alignment == 0;
	}

	/** Fills a block with a pattern that depends on the position, so a lost or shifted byte shows. */
	void FillPattern(void* Block, SIZE_T Count)
	{
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			// The pattern wraps at 256: index 36 gives 255 and index 37 gives 6.
			static_cast<uint8*>(Block)[Index] = (uint8)(Index * 7 + 3);
		}
	}

	bool HasPattern(const void* Block, SIZE_T Count)
	{
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			if (static_cast<const uint8*>(Block)[Index] != (uint8)(Index * 7 + 3))
			{
				return false;
			}
		}
		return true;
	}

	// Subtracts field by field, so a test can state only the changes it caused itself.
	FMemoryCounters Delta(const FMemoryCounters& Before, const FMemoryCounters& After)
	{
		return FMemoryCounters{After.Allocations - Before.Allocations, After.Frees - Before.Frees,
			After.LiveAllocations - Before.LiveAllocations, After.LiveBytes - Before.LiveBytes};
	}

	struct FAlignmentCase
	{
		uint32 Requested;
		uint32 Expected;
	};

	void PrintTo(const FAlignmentCase& Case, std::ostream* Stream)
	{
		*Stream << "Alignment" << Case.Requested;
	}

	// Requests below 16, the default among them, are raised to 16; larger ones are kept as they
	// are.
	const FAlignmentCase AlignmentCases[] = {
		{DEFAULT_ALIGNMENT, 16}, {1, 16}, {4, 16}, {8, 16}, {16, 16}, {32, 32}, {64, 64}, {256, 256}, {4096, 4096},
	};
}

class FMemoryAlignmentTest : public ::testing::TestWithParam<FAlignmentCase>
{
};

TEST_P(FMemoryAlignmentTest, MallocAndReallocHonourTheAlignment)
{
	const FAlignmentCase Case = GetParam();
	// Size 0 is included because it must still give a real, aligned block.
	for (SIZE_T Count : {(SIZE_T)0, (SIZE_T)1, (SIZE_T)100, (SIZE_T)5000})
	{
		void* Block = FMemory::Malloc(Count, Case.Requested);
		ASSERT_NE(Block, nullptr);
		EXPECT_TRUE(IsAligned(Block, Case.Expected)) << "size " << Count;
		EXPECT_EQ(FMemory::GetAllocSize(Block), Count);
		FillPattern(Block, Count);

		// Growing by a lot makes malloc move the block, which must keep both alignment and bytes.
		void* Grown = FMemory::Realloc(Block, Count + 100000, Case.Requested);
		ASSERT_NE(Grown, nullptr);
		EXPECT_TRUE(IsAligned(Grown, Case.Expected)) << "size " << Count;
		EXPECT_TRUE(HasPattern(Grown, Count));
		EXPECT_EQ(FMemory::GetAllocSize(Grown), Count + 100000);

		// The added 1 keeps the size above zero, because a Realloc to zero frees the block and
		// answers null. A Count of 100 shrinks to 51 bytes, of which the first 50 are checked.
		void* Shrunk = FMemory::Realloc(Grown, Count / 2 + 1, Case.Requested);
		ASSERT_NE(Shrunk, nullptr);
		EXPECT_TRUE(IsAligned(Shrunk, Case.Expected));
		EXPECT_TRUE(HasPattern(Shrunk, Count / 2));
		FMemory::Free(Shrunk);
	}
}

INSTANTIATE_TEST_SUITE_P(Alignments, FMemoryAlignmentTest, ::testing::ValuesIn(AlignmentCases),
	[](const ::testing::TestParamInfo<FAlignmentCase>& Info) { return ::testing::PrintToString(Info.param); });

TEST(FMemoryTest, ReallocCanChangeTheAlignmentOfABlock)
{
	void* Block = FMemory::Malloc(40);
	FillPattern(Block, 40);
	// The size stays at 40, so only the new alignment gives a reason to move the block.
	void* Realigned = FMemory::Realloc(Block, 40, 512);
	EXPECT_TRUE(IsAligned(Realigned, 512));
	EXPECT_TRUE(HasPattern(Realigned, 40));
	void* Back = FMemory::Realloc(Realigned, 80);
	// Only the first 40 of the 80 bytes were ever filled.
	EXPECT_TRUE(HasPattern(Back, 40));
	FMemory::Free(Back);
}

TEST(FMemoryTest, MallocOfZeroBytesGivesDistinctBlocks)
{
	std::set<void*> Blocks;
	// All eight blocks stay allocated until the end, so an address handed out twice would make the
	// set smaller than 8.
	for (int32 Index = 0; Index < 8; ++Index)
	{
		void* Block = FMemory::Malloc(0);
		ASSERT_NE(Block, nullptr);
		Blocks.insert(Block);
	}
	EXPECT_EQ(Blocks.size(), 8u);
	for (void* Block : Blocks)
	{
		FMemory::Free(Block);
	}
}

TEST(FMemoryTest, CountersFollowMallocFreeAndRealloc)
{
	const FMemoryCounters Start = FMemory::GetCounters();

	void* Block = FMemory::Malloc(100, 64);
	FMemoryCounters Now = Delta(Start, FMemory::GetCounters());
	EXPECT_EQ(Now.Allocations, 1);
	EXPECT_EQ(Now.Frees, 0);
	EXPECT_EQ(Now.LiveAllocations, 1);
	EXPECT_EQ(Now.LiveBytes, 100);

	// Resizing is neither a new allocation nor a free; only the live bytes change.
	Block = FMemory::Realloc(Block, 250, 64);
	Now = Delta(Start, FMemory::GetCounters());
	EXPECT_EQ(Now.Allocations, 1);
	EXPECT_EQ(Now.Frees, 0);
	EXPECT_EQ(Now.LiveAllocations, 1);
	EXPECT_EQ(Now.LiveBytes, 250);

	Block = FMemory::Realloc(Block, 10);
	EXPECT_EQ(Delta(Start, FMemory::GetCounters()).LiveBytes, 10);

	// Resizing null counts as a new allocation; with the 10 bytes still held, 40 are live.
	void* Second = FMemory::Realloc(nullptr, 30);
	Now = Delta(Start, FMemory::GetCounters());
	EXPECT_EQ(Now.Allocations, 2);
	EXPECT_EQ(Now.LiveAllocations, 2);
	EXPECT_EQ(Now.LiveBytes, 40);

	// A resize to zero counts as a free. Together with the Free of Block that makes two, and
	// freeing null adds none.
	EXPECT_EQ(FMemory::Realloc(Second, 0), nullptr);
	FMemory::Free(Block);
	FMemory::Free(nullptr);
	Now = Delta(Start, FMemory::GetCounters());
	EXPECT_EQ(Now.Allocations, 2);
	EXPECT_EQ(Now.Frees, 2);
	EXPECT_EQ(Now.LiveAllocations, 0);
	EXPECT_EQ(Now.LiveBytes, 0);
}

TEST(FMemoryTest, BlockOperationsWork)
{
	uint8 Source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
	uint8 Dest[8] = {};
	FMemory::Memcpy(Dest, Source, sizeof(Source));
	EXPECT_EQ(FMemory::Memcmp(Dest, Source, sizeof(Source)), 0);

	// The ranges overlap: bytes 0 to 5 move to 2 to 7. A simple forward copy would read bytes it
	// had already overwritten and repeat 1, 2.
	FMemory::Memmove(Dest + 2, Dest, 6);
	const uint8 Moved[8] = {1, 2, 1, 2, 3, 4, 5, 6};
	EXPECT_EQ(FMemory::Memcmp(Dest, Moved, sizeof(Moved)), 0);
	// The first difference is at index 2, where 3 is greater than 1, so the result is positive.
	EXPECT_GT(FMemory::Memcmp(Source, Dest, sizeof(Source)), 0);

	FMemory::Memset(Dest, 0xAB, 4);
	EXPECT_EQ(Dest[3], 0xAB);
	// Memset covered four bytes only, so index 4 keeps the 3 that Memmove put there.
	EXPECT_EQ(Dest[4], 3);
	// Without a size argument the whole array is cleared, down to its last byte.
	FMemory::Memzero(Dest);
	EXPECT_EQ(Dest[7], 0);

	// Empty ranges may come with null pointers, as empty containers hand out.
	FMemory::Memcpy(nullptr, nullptr, 0);
	FMemory::Memmove(nullptr, nullptr, 0);
	FMemory::Memzero(nullptr, 0);
	EXPECT_EQ(FMemory::Memcmp(nullptr, nullptr, 0), 0);
}
