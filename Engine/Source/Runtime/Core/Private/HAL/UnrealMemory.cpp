#include "HAL/UnrealMemory.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
	/** Sits right before every block handed out: enough to free and resize it. */
	struct alignas(16) FBlockHeader
	{
		/** What malloc answered. */
		void* MallocBlock;
		/** The bytes that were asked for. */
		SIZE_T Size;
	};
	static_assert(sizeof(FBlockHeader) == 16, "The header keeps 16-byte alignment of the block after it");

	/** What malloc guarantees on this platform, and so what the default alignment costs nothing extra. */
	constexpr SIZE_T MallocAlignment = alignof(std::max_align_t);
	static_assert(MallocAlignment >= 16, "The default alignment of 16 relies on malloc's");

	/**
	 * The counters of one thread. Only its own thread writes them, so an update is a plain
	 * load and store, with no locked instruction on the path of every block; other threads
	 * only read them, when they sum the counters of all threads.
	 */
	struct FThreadCounters
	{
		std::atomic<int64> Allocations{0};
		std::atomic<int64> Frees{0};
		std::atomic<int64> LiveBytes{0};
		/** The thread that registered before this one. */
		FThreadCounters* Next = nullptr;
	};

	// Constant-initialised, so usable before any dynamic initialiser has run. A thread's
	// counters stay in the list after it ends, so that its blocks still count; they come from
	// malloc itself, which cannot call back into this allocator.
	std::atomic<FThreadCounters*> GAllThreadCounters(nullptr);
	thread_local FThreadCounters* GThisThreadCounters = nullptr;

	FThreadCounters& GetThreadCounters()
	{
		if (!GThisThreadCounters)
		{
			void* Memory = std::malloc(sizeof(FThreadCounters));
			checkf(Memory != nullptr, TEXT("Out of memory for the allocator's own counters"));
			FThreadCounters* Counters = new (Memory) FThreadCounters;
			Counters->Next = GAllThreadCounters.load(std::memory_order_relaxed);
			while (!GAllThreadCounters.compare_exchange_weak(Counters->Next, Counters, std::memory_order_release, std::memory_order_relaxed))
			{
			}
			GThisThreadCounters = Counters;
		}
		return *GThisThreadCounters;
	}

	/** Adds to a counter that only this thread writes. */
	FORCEINLINE void Add(std::atomic<int64>& Counter, int64 Amount)
	{
		Counter.store(Counter.load(std::memory_order_relaxed) + Amount, std::memory_order_relaxed);
	}

	SIZE_T EffectiveAlignment(uint32 Alignment)
	{
		checkf((Alignment & (Alignment - 1)) == 0, TEXT("Alignment must be a power of two"));
		return Alignment < 16 ? 16 : Alignment;
	}

	FBlockHeader* HeaderOf(void* Block)
	{
		return static_cast<FBlockHeader*>(Block) - 1;
	}

	/** Whether the block lies right after its header at the start of malloc's block, so realloc can move it. */
	bool IsPlainBlock(void* Block)
	{
		return HeaderOf(Block)->MallocBlock == static_cast<void*>(HeaderOf(Block));
	}

	void* PlaceBlock(void* MallocBlock, SIZE_T Alignment, SIZE_T Size)
	{
		const UPTRINT FirstByte = (UPTRINT)MallocBlock + sizeof(FBlockHeader);
		void* Block = (void*)((FirstByte + Alignment - 1) & ~(UPTRINT)(Alignment - 1));
		*HeaderOf(Block) = FBlockHeader{MallocBlock, Size};
		return Block;
	}

	void* AllocateBlock(SIZE_T Count, SIZE_T Alignment)
	{
		const SIZE_T Padding = Alignment > MallocAlignment ? Alignment - MallocAlignment : 0;
		if (Count > ~(SIZE_T)0 - sizeof(FBlockHeader) - Padding)
		{
			return nullptr;
		}
		void* MallocBlock = std::malloc(sizeof(FBlockHeader) + Padding + Count);
		return MallocBlock ? PlaceBlock(MallocBlock, Alignment, Count) : nullptr;
	}

	void CountAllocation(SIZE_T Size)
	{
		FThreadCounters& Counters = GetThreadCounters();
		Add(Counters.Allocations, 1);
		Add(Counters.LiveBytes, (int64)Size);
	}

	void CountFree(SIZE_T Size)
	{
		FThreadCounters& Counters = GetThreadCounters();
		Add(Counters.Frees, 1);
		Add(Counters.LiveBytes, -(int64)Size);
	}
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	void* Block = AllocateBlock(Count, EffectiveAlignment(Alignment));
	if (Block)
	{
		CountAllocation(Count);
	}
	return Block;
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (!Original)
	{
		return Malloc(Count, Alignment);
	}
	if (Count == 0)
	{
		Free(Original);
		return nullptr;
	}
	const SIZE_T EffectiveAlign = EffectiveAlignment(Alignment);
	const SIZE_T OldSize = HeaderOf(Original)->Size;
	void* Block = nullptr;
	if (EffectiveAlign <= MallocAlignment && IsPlainBlock(Original))
	{
		// Only this layout survives realloc moving the bytes: the header stays at malloc's start.
		if (Count > ~(SIZE_T)0 - sizeof(FBlockHeader))
		{
			return nullptr;
		}
		void* MallocBlock = std::realloc(HeaderOf(Original), sizeof(FBlockHeader) + Count);
		if (!MallocBlock)
		{
			return nullptr;
		}
		Block = PlaceBlock(MallocBlock, EffectiveAlign, Count);
	}
	else
	{
		Block = AllocateBlock(Count, EffectiveAlign);
		if (!Block)
		{
			return nullptr;
		}
		Memcpy(Block, Original, OldSize < Count ? OldSize : Count);
		std::free(HeaderOf(Original)->MallocBlock);
	}
	Add(GetThreadCounters().LiveBytes, (int64)Count - (int64)OldSize);
	return Block;
}

void FMemory::Free(void* Original)
{
	if (!Original)
	{
		return;
	}
	const FBlockHeader Header = *HeaderOf(Original);
	std::free(Header.MallocBlock);
	CountFree(Header.Size);
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? HeaderOf(Original)->Size : 0;
}

FMemoryCounters FMemory::GetCounters()
{
	FMemoryCounters Sum{0, 0, 0, 0};
	for (const FThreadCounters* Counters = GAllThreadCounters.load(std::memory_order_acquire); Counters; Counters = Counters->Next)
	{
		Sum.Allocations += Counters->Allocations.load(std::memory_order_relaxed);
		Sum.Frees += Counters->Frees.load(std::memory_order_relaxed);
		Sum.LiveBytes += Counters->LiveBytes.load(std::memory_order_relaxed);
	}
	// A block given back on another thread than the one that made it counts on each side.
	Sum.LiveAllocations = Sum.Allocations - Sum.Frees;
	return Sum;
}
