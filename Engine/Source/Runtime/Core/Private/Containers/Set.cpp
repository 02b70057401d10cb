/*
 * Keeps a hash index beside a dense array of set elements. The index is a power-of-two table of
 * element indices, with INDEX_NONE for a free slot, probed linearly from the key's hash.
 * FScriptSet drops the index when elements change instead of updating it.
 */
#include "Containers/Set.h"

int32 FSetHashIndex::SizeFor(int32 NumElements)
{
	// At most half full keeps the probe chains short.
	int32 Size = 8;
	// 5 elements need 10 slots, so 8 doubles to 16. Doubling keeps the size a power of two, which
	// the masks below require.
	while (Size < NumElements * 2)
	{
		checkf(Size <= MAX_int32 / 2, TEXT("Set too large for its index"));
		Size *= 2;
	}
	return Size;
}

void FSetHashIndex::Reset(TArray<int32>& Hash, int32 Size)
{
	Hash.Init(INDEX_NONE, Size);
}

void FSetHashIndex::Insert(TArray<int32>& Hash, uint32 KeyHash, int32 ElementIndex)
{
	const int32 Mask = Hash.Num() - 1;
	int32* Slots = Hash.GetData();
	int32 Slot = (int32)(KeyHash & (uint32)Mask);
	// Ends only because a slot is free. With 8 slots, hash 15 starts at slot 7 and, if that is
	// taken, wraps to 0.
	while (Slots[Slot] != INDEX_NONE)
	{
		Slot = (Slot + 1) & Mask;
	}
	Slots[Slot] = ElementIndex;
}

int32 FSetHashIndex::FindSlotOf(const TArray<int32>& Hash, uint32 KeyHash, int32 ElementIndex)
{
	const int32 Mask = Hash.Num() - 1;
	const int32* Slots = Hash.GetData();
	int32 Slot = (int32)(KeyHash & (uint32)Mask);
	// Compares element indices, not keys, so KeyHash must be the one used for Insert.
	while (Slots[Slot] != ElementIndex)
	{
		checkf(Slots[Slot] != INDEX_NONE, TEXT("Set element missing from its index"));
		Slot = (Slot + 1) & Mask;
	}
	return Slot;
}

void* FScriptSet::GetData(int32 Index, int32 ElementSize)
{
	checkf(Elements.IsValidIndex(Index), TEXT("Set index out of bounds"));
	return static_cast<uint8*>(Elements.GetData()) + (SIZE_T)Index * ElementSize;
}

const void* FScriptSet::GetData(int32 Index, int32 ElementSize) const
{
	checkf(Elements.IsValidIndex(Index), TEXT("Set index out of bounds"));
	return static_cast<const uint8*>(Elements.GetData()) + (SIZE_T)Index * ElementSize;
}

int32 FScriptSet::AddUninitialized(int32 ElementSize, uint32 Alignment)
{
	// The new element has no key yet to hash.
	InvalidateHash();
	return Elements.Add(1, ElementSize, Alignment);
}

void FScriptSet::Empty(int32 ElementSize, uint32 Alignment)
{
	Elements.Empty(0, ElementSize, Alignment);
	InvalidateHash();
}

void FScriptSet::InvalidateHash()
{
	Hash.Empty(0, sizeof(int32));
}
