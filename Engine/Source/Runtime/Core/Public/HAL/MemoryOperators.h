#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"

#include <cstddef>
#include <new>

/** What the program-wide allocation operators do; REPLACEMENT_OPERATOR_NEW_AND_DELETE defines the operators themselves. */
namespace UE4MemoryOperators
{
	/** The block for a throwing new: asks the new-handler for room as the standard requires, then throws std::bad_alloc. */
	inline void* AllocateOrThrow(std::size_t Size, uint32 Alignment)
	{
		for (;;)
		{
			if (void* Block = FMemory::Malloc(Size, Alignment))
			{
				return Block;
			}
			std::new_handler Handler = std::get_new_handler();
			if (!Handler)
			{
				throw std::bad_alloc();
			}
			Handler();
		}
	}

	/** The block for a nothrow new: null when the allocator has none. */
	inline void* AllocateOrNull(std::size_t Size, uint32 Alignment) noexcept
	{
		return FMemory::Malloc(Size, Alignment);
	}

	/** Gives a block of any form back; sizes and alignments that sized or aligned deletes pass are not needed. */
	inline void Release(void* Block) noexcept
	{
		FMemory::Free(Block);
	}

	/** FMemory's alignment parameter for an aligned form's std::align_val_t. */
	inline uint32 ToAlignment(std::align_val_t Alignment) noexcept
	{
		return uint32(Alignment);
	}
}

/**
 * Routes every form of the global operators new, new[], delete and delete[] to FMemory: plain,
 * nothrow, aligned and aligned nothrow allocation; plain, sized, nothrow, aligned, sized aligned
 * and aligned nothrow release. Expand it once per program, at global scope, in one source file:
 * the primary game module does.
 */
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	void* operator new(std::size_t Size) { return UE4MemoryOperators::AllocateOrThrow(Size, DEFAULT_ALIGNMENT); } \
	void* operator new[](std::size_t Size) { return UE4MemoryOperators::AllocateOrThrow(Size, DEFAULT_ALIGNMENT); } \
	void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return UE4MemoryOperators::AllocateOrNull(Size, DEFAULT_ALIGNMENT); } \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return UE4MemoryOperators::AllocateOrNull(Size, DEFAULT_ALIGNMENT); } \
	void* operator new(std::size_t Size, std::align_val_t Alignment) { return UE4MemoryOperators::AllocateOrThrow(Size, UE4MemoryOperators::ToAlignment(Alignment)); } \
	void* operator new[](std::size_t Size, std::align_val_t Alignment) { return UE4MemoryOperators::AllocateOrThrow(Size, UE4MemoryOperators::ToAlignment(Alignment)); } \
	void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept { return UE4MemoryOperators::AllocateOrNull(Size, UE4MemoryOperators::ToAlignment(Alignment)); } \
	void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept { return UE4MemoryOperators::AllocateOrNull(Size, UE4MemoryOperators::ToAlignment(Alignment)); } \
	void operator delete(void* Block) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete[](void* Block) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete(void* Block, std::size_t) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete[](void* Block, std::size_t) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete(void* Block, const std::nothrow_t&) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete[](void* Block, const std::nothrow_t&) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete(void* Block, std::align_val_t) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete[](void* Block, std::align_val_t) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete(void* Block, std::size_t, std::align_val_t) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete[](void* Block, std::size_t, std::align_val_t) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete(void* Block, std::align_val_t, const std::nothrow_t&) noexcept { UE4MemoryOperators::Release(Block); } \
	void operator delete[](void* Block, std::align_val_t, const std::nothrow_t&) noexcept { UE4MemoryOperators::Release(Block); }
