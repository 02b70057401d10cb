/*
 * Manages the raw storage behind arrays whose element size and alignment the caller passes on each
 * call. FArrayMemory chooses and sets capacities, and FScriptArray opens and closes ranges of
 * elements on top of it. Only bytes are moved and no constructors or destructors run, so that is
 * the caller's part. The size and alignment must stay the same for an array's whole life.
 */
#include "Containers/Array.h"

#include <limits>

void FArrayMemory::ResizeTo(void*& Data, int32& ArrayMax, int32 NewMax, SIZE_T NumBytesPerElement, uint32 AlignmentOfElement)
{
	checkf(NewMax >= 0, TEXT("Negative array capacity"));
	// Dividing the limit avoids the overflow that multiplying could cause; a zero element size
	// counts as 1.
	checkf((uint64)NewMax <= std::numeric_limits<SIZE_T>::max() / (NumBytesPerElement ? NumBytesPerElement : 1), TEXT("Array size overflows memory"));
	if (NewMax == 0)
	{
		FMemory::Free(Data);
		Data = nullptr;
	}
	else
	{
		// The block may move, so pointers to elements do not outlive a resize.
		void* NewData = FMemory::Realloc(Data, (SIZE_T)NewMax * NumBytesPerElement, AllocatorAlignment(AlignmentOfElement));
		checkf(NewData != nullptr, TEXT("Out of memory"));
		Data = NewData;
	}
	ArrayMax = NewMax;
}

int32 FArrayMemory::CalculateGrowth(int32 RequiredNum, int32 CurrentMax)
{
	// A sum that wrapped round shows up here as negative. For a valid one, capacity 10 with 11
	// needed grows to 10 + 5 + 4 = 19, while 100 needed gives 100.
	checkf(RequiredNum >= 0, TEXT("Array size overflows int32"));
	// Half again as much plus a few, so small arrays skip the tiny steps and large ones stay amortised.
	const int64 Grown = (int64)CurrentMax + CurrentMax / 2 + 4;
	const int64 NewMax = Grown > RequiredNum ? Grown : RequiredNum;
	return NewMax > MAX_int32 ? MAX_int32 : (int32)NewMax;
}

FScriptArray::~FScriptArray()
{
	FMemory::Free(Data);
}

int32 FScriptArray::Add(int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement)
{
	checkf(Count >= 0 && (int64)ArrayNum + Count <= MAX_int32, TEXT("Bad element count"));
	const int32 OldNum = ArrayNum;
	if (ArrayNum + Count > ArrayMax)
	{
		FArrayMemory::ResizeTo(Data, ArrayMax, FArrayMemory::CalculateGrowth(ArrayNum + Count, ArrayMax), NumBytesPerElement, AlignmentOfElement);
	}
	ArrayNum += Count;
	return OldNum;
}

void FScriptArray::Insert(int32 Index, int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement)
{
	checkf(Index >= 0 && Index <= ArrayNum, TEXT("Insert index out of bounds"));
	const int32 OldNum = Add(Count, NumBytesPerElement, AlignmentOfElement);
	uint8* Bytes = static_cast<uint8*>(Data);
	// Data is read after Add, which may have moved it. With 5 elements, Insert(2, 3) shifts
	// elements 2 to 4 up to 5 to 7 and leaves 2 to 4 for the caller to fill.
	FMemory::Memmove(Bytes + (SIZE_T)(Index + Count) * NumBytesPerElement, Bytes + (SIZE_T)Index * NumBytesPerElement, (SIZE_T)(OldNum - Index) * NumBytesPerElement);
}

void FScriptArray::Remove(int32 Index, int32 Count, int32 NumBytesPerElement, uint32)
{
	checkf(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum, TEXT("Remove range out of bounds"));
	uint8* Bytes = static_cast<uint8*>(Data);
	FMemory::Memmove(Bytes + (SIZE_T)Index * NumBytesPerElement, Bytes + (SIZE_T)(Index + Count) * NumBytesPerElement, (SIZE_T)(ArrayNum - Index - Count) * NumBytesPerElement);
	ArrayNum -= Count;
}

void FScriptArray::Empty(int32 Slack, int32 NumBytesPerElement, uint32 AlignmentOfElement)
{
	ArrayNum = 0;
	// Capacity becomes exactly Slack, larger or smaller; 0 frees the block.
	if (Slack != ArrayMax)
	{
		FArrayMemory::ResizeTo(Data, ArrayMax, Slack, NumBytesPerElement, AlignmentOfElement);
	}
}

void FScriptArray::Reserve(int32 Number, int32 NumBytesPerElement, uint32 AlignmentOfElement)
{
	if (Number > ArrayMax)
	{
		FArrayMemory::ResizeTo(Data, ArrayMax, Number, NumBytesPerElement, AlignmentOfElement);
	}
}
