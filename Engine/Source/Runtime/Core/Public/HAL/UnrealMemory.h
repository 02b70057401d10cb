#pragma once

#include "CoreTypes.h"

#include <cstring>

/** A snapshot of the allocator's counters; tests compare two of them. */
struct FMemoryCounters
{
	/** Blocks handed out so far (Malloc, and Realloc of a null block). */
	int64 Allocations;
	/** Blocks given back so far (Free of a block, and Realloc to zero bytes). */
	int64 Frees;
	/** Blocks handed out and not given back. */
	int64 LiveAllocations;
	/** Bytes requested for the live blocks. */
	int64 LiveBytes;
};

/**
 * The engine's allocator. It sits on the C library's malloc (so sanitizers see every block)
 * with a small header in front of each block that records its size and where malloc's block
 * starts, which lets it honour any power-of-two alignment. It needs no initialisation, so it
 * serves allocations made during static initialisation, when the global operator new is
 * routed to it.
 */
struct CORE_API FMemory
{
	/** Allocates Count bytes (0 gives a unique block too); Alignment 0 means 16. Null when out of memory. */
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);

	/**
	 * Resizes a block, keeping its first bytes. A null Original allocates; a Count of 0 frees
	 * and answers null. Resizing a block keeps it one allocation in the counters.
	 */
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);

	/** Gives a block back; null is ignored. */
	static void Free(void* Original);

	/** The size that was asked for when the block was made or last resized; 0 for null. */
	static SIZE_T GetAllocSize(void* Original);

	/** The counters as they stand now. */
	static FMemoryCounters GetCounters();

	// The block operations accept a Count of 0 with null pointers, which the C functions do not.

	/** Copies between blocks that do not overlap. */
	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memcpy(Dest, Src, Count) : Dest;
	}

	/** Copies between blocks that may overlap. */
	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memmove(Dest, Src, Count) : Dest;
	}

	/** Fills a block with one byte value. */
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count)
	{
		return Count ? std::memset(Dest, Char, Count) : Dest;
	}

	/** Fills a block with zeros. */
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count)
	{
		return Memset(Dest, 0, Count);
	}

	/** Fills one object's bytes with zeros. */
	template<typename T>
	static FORCEINLINE void Memzero(T& Object)
	{
		Memzero(&Object, sizeof(T));
	}

	/** Compares two blocks byte by byte: negative, zero or positive as with memcmp. */
	static FORCEINLINE int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count)
	{
		return Count ? std::memcmp(Buf1, Buf2, Count) : 0;
	}
};
