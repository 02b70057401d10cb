/*
 * Replaces the global new and delete operators of this test program and checks that they go
 * through FMemory, by comparing its counters before and after each step. A table pairs each form
 * of new with a matching delete and drives one parameterised test. Separate tests cover
 * over-aligned types, failed allocations, the new handler and deleting null. The counters are
 * shared by the whole process, so the tests compare differences and not absolute values.
 */
#include "HAL/MemoryOperators.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <ostream>
#include <string>

// Defines the operators for the whole program, so allocations of the test framework are counted
// too. For that reason snapshots are taken close around the operation under test.
REPLACEMENT_OPERATOR_NEW_AND_DELETE

#if defined(__SANITIZE_ADDRESS__)
// The out-of-memory tests need malloc to answer null instead of aborting the program.
extern "C" const char* __asan_default_options()
{
	return "allocator_may_return_null=1";
}
#endif

namespace
{
	// An alignment of 64 exceeds what plain new guarantees, so new expressions for this type
	// choose the overloads that take std::align_val_t.
	struct alignas(64) FCacheLine
	{
		uint8 Bytes[64];
	};

	// One way to allocate and the way to release it that belongs with it. Alignment is what the
	// returned address must be divisible by.
	struct FOperatorForm
	{
		const char* Name;
		std::function<void*()> Allocate;
		std::function<void(void*)> Release;
		std::size_t Alignment;
	};

	// Found by the test framework through its name and argument type; it shows a case by name when
	// it reports a parameter.
	void PrintTo(const FOperatorForm& Form, std::ostream* Out)
	{
		*Out << Form.Name;
	}

	// Not a multiple of 16, 64 or 256, so the size alone does not suggest any of the alignments
	// tested.
	constexpr std::size_t BlockSize = 40;
	constexpr std::align_val_t Align64 { 64 };
	constexpr std::align_val_t Align256 { 256 };

	// Aligned blocks are released with the alignment they were allocated with, as the language
	// requires. SizeIgnoredBySizedDelete passes 1 for a block of 40 bytes: LiveBytes must still
	// return to its old value, so the operator may not rely on the size it is given. ZeroBytes
	// must give a real address, because new does not answer null for size 0.
	const FOperatorForm OperatorForms[] = {
		{ "Plain", [] { return ::operator new(BlockSize); }, [](void* P) { ::operator delete(P); }, 16 },
		{ "Array", [] { return ::operator new[](BlockSize); }, [](void* P) { ::operator delete[](P); }, 16 },
		{ "NothrowWithNothrowDelete", [] { return ::operator new(BlockSize, std::nothrow); }, [](void* P) { ::operator delete(P, std::nothrow); }, 16 },
		{ "NothrowArrayWithNothrowDelete", [] { return ::operator new[](BlockSize, std::nothrow); }, [](void* P) { ::operator delete[](P, std::nothrow); }, 16 },
		{ "PlainWithSizedDelete", [] { return ::operator new(BlockSize); }, [](void* P) { ::operator delete(P, BlockSize); }, 16 },
		{ "ArrayWithSizedDelete", [] { return ::operator new[](BlockSize); }, [](void* P) { ::operator delete[](P, BlockSize); }, 16 },
		{ "SizeIgnoredBySizedDelete", [] { return ::operator new(BlockSize); }, [](void* P) { ::operator delete(P, std::size_t(1)); }, 16 },
		{ "Aligned", [] { return ::operator new(BlockSize, Align64); }, [](void* P) { ::operator delete(P, Align64); }, 64 },
		{ "AlignedArray", [] { return ::operator new[](BlockSize, Align256); }, [](void* P) { ::operator delete[](P, Align256); }, 256 },
		{ "AlignedWithSizedDelete", [] { return ::operator new(BlockSize, Align64); }, [](void* P) { ::operator delete(P, BlockSize, Align64); }, 64 },
		{ "AlignedArrayWithSizedDelete", [] { return ::operator new[](BlockSize, Align64); }, [](void* P) { ::operator delete[](P, BlockSize, Align64); }, 64 },
		{ "AlignedNothrow", [] { return ::operator new(BlockSize, Align64, std::nothrow); }, [](void* P) { ::operator delete(P, Align64, std::nothrow); }, 64 },
		{ "AlignedNothrowArray", [] { return ::operator new[](BlockSize, Align64, std::nothrow); }, [](void* P) { ::operator delete[](P, Align64, std::nothrow); }, 64 },
		{ "ZeroBytes", [] { return ::operator new(0); }, [](void* P) { ::operator delete(P); }, 16 },
	};

	class MemoryOperatorFormTest : public ::testing::TestWithParam<FOperatorForm>
	{
	};

	/** Allocates and releases, so an allocation that unexpectedly succeeds does not leak. */
	template<typename AllocateFunction>
	void AllocateAndRelease(AllocateFunction&& Allocate)
	{
		::operator delete(Allocate());
	}

	/** Far beyond any address space, and not a constant, so the compiler cannot refuse it. */
	std::size_t ImpossibleSize()
	{
		// SIZE_MAX / 4 is about 2^62 with a 64-bit size_t. Reading it through a volatile hides the
		// value from the compiler.
		volatile std::size_t Size = SIZE_MAX / 4;
		return Size;
	}
}

TEST_P(MemoryOperatorFormTest, EveryFormGoesThroughFMemory)
{
	const FOperatorForm& Form = GetParam();
	const FMemoryCounters Before = FMemory::GetCounters();
	void* Block = Form.Allocate();
	// Read before the assertion, so that only the allocation lies between the first two snapshots.
	const FMemoryCounters Allocated = FMemory::GetCounters();
	ASSERT_NE(Block, nullptr);
	Form.Release(Block);
	const FMemoryCounters After = FMemory::GetCounters();

	// Only the address value is used here; the block itself has already been released.
	EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Block) % Form.Alignment, 0u);
	EXPECT_EQ(Allocated.Allocations, Before.Allocations + 1);
	EXPECT_EQ(Allocated.LiveAllocations, Before.LiveAllocations + 1);
	EXPECT_EQ(After.Frees, Before.Frees + 1);
	EXPECT_EQ(After.LiveAllocations, Before.LiveAllocations);
	// Live bytes must return exactly to the old value, so the release has to account for the same
	// size as the allocation.
	EXPECT_EQ(After.LiveBytes, Before.LiveBytes);
}

INSTANTIATE_TEST_SUITE_P(Forms, MemoryOperatorFormTest, ::testing::ValuesIn(OperatorForms), FCaseName());

TEST(MemoryOperatorTest, OverAlignedTypesAreAligned)
{
	const FMemoryCounters Before = FMemory::GetCounters();
	FCacheLine* One = new FCacheLine;
	FCacheLine* Many = new FCacheLine[3];
	EXPECT_EQ(reinterpret_cast<std::uintptr_t>(One) % 64, 0u);
	EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Many) % 64, 0u);
	// The array of three is a single block, so the two new expressions add 2 and not 4.
	EXPECT_EQ(FMemory::GetCounters().LiveAllocations, Before.LiveAllocations + 2);
	delete One;
	delete[] Many;
	EXPECT_EQ(FMemory::GetCounters().LiveAllocations, Before.LiveAllocations);
}

TEST(MemoryOperatorTest, OutOfMemoryThrowsOrAnswersNull)
{
	const std::size_t Size = ImpossibleSize();
	EXPECT_THROW(AllocateAndRelease([Size] { return ::operator new(Size); }), std::bad_alloc);
	EXPECT_THROW(AllocateAndRelease([Size] { return ::operator new[](Size, Align64); }), std::bad_alloc);
	// The nothrow forms must turn the failure into null; an exception escaping here would fail the
	// test.
	EXPECT_EQ(::operator new(Size, std::nothrow), nullptr);
	EXPECT_EQ(::operator new[](Size, Align64, std::nothrow), nullptr);
}

namespace
{
	int32 GHandlerCalls = 0;

	void GiveUpOnSecondCall()
	{
		// After a handler returns, operator new tries again. The first call changes nothing, so
		// the retry fails and asks again; the second call removes the handler, which leaves
		// operator new no choice but to throw. Without the removal the loop would not end.
		if (++GHandlerCalls == 2)
		{
			std::set_new_handler(nullptr);
		}
	}
}

TEST(MemoryOperatorTest, ThrowingNewAsksTheNewHandlerFirst)
{
	// Reset so that the count also holds when the test is repeated in the same process.
	GHandlerCalls = 0;
	std::set_new_handler(&GiveUpOnSecondCall);
	EXPECT_THROW(AllocateAndRelease([] { return ::operator new(ImpossibleSize()); }), std::bad_alloc);
	// Two calls show that new retried after the first one, and the null handler below shows that
	// none is left installed for later tests.
	EXPECT_EQ(GHandlerCalls, 2);
	EXPECT_EQ(std::get_new_handler(), nullptr);
}

TEST(MemoryOperatorTest, DeleteOfNullIsHarmless)
{
	const FMemoryCounters Before = FMemory::GetCounters();
	::operator delete(nullptr);
	::operator delete[](nullptr, Align64);
	delete static_cast<FCacheLine*>(nullptr);
	// Deleting null must not be counted as a free, whichever form of delete is used.
	EXPECT_EQ(FMemory::GetCounters().Frees, Before.Frees);
}
