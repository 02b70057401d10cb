#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <type_traits>

/**
 * Raw storage shared by every array: reallocation and the growth policy, written once
 * instead of once per element type.
 */
struct CORE_API FArrayMemory
{
	/** Reallocates Data to exactly NewMax elements; the bytes of the first ones are kept. */
	static void ResizeTo(void*& Data, int32& ArrayMax, int32 NewMax, SIZE_T NumBytesPerElement, uint32 AlignmentOfElement);

	/** The capacity to allocate when RequiredNum elements no longer fit in CurrentMax. */
	static int32 CalculateGrowth(int32 RequiredNum, int32 CurrentMax);

	/** The alignment to ask FMemory for: the allocator's default covers anything up to 16. */
	static constexpr uint32 AllocatorAlignment(uint32 AlignmentOfElement)
	{
		return AlignmentOfElement <= 16 ? DEFAULT_ALIGNMENT : AlignmentOfElement;
	}
};

/**
 * An array whose element type is known only at run time (to the reflection system). Same
 * layout as every TArray; all zeros is a valid empty array. It only manages memory: it
 * never constructs or destroys an element.
 */
class CORE_API FScriptArray
{
public:
	FScriptArray() = default;
	~FScriptArray();
	FScriptArray(const FScriptArray&) = delete;
	FScriptArray& operator=(const FScriptArray&) = delete;

	/** The first element, or null when nothing was ever allocated. */
	void* GetData() { return Data; }
	const void* GetData() const { return Data; }

	/** The number of elements. */
	int32 Num() const { return ArrayNum; }

	/** The number of elements that fit without reallocating. */
	int32 Max() const { return ArrayMax; }

	/** Whether Index names an element. */
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	/** Appends Count uninitialised elements and answers the index of the first. */
	int32 Add(int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement = DEFAULT_ALIGNMENT);

	/** Opens a gap of Count uninitialised elements at Index, moving the later ones up. */
	void Insert(int32 Index, int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement = DEFAULT_ALIGNMENT);

	/** Closes the gap of Count elements at Index by moving the later ones down; destroys nothing. */
	void Remove(int32 Index, int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement = DEFAULT_ALIGNMENT);

	/** Forgets every element (destroys nothing) and keeps room for Slack; 0 frees the memory. */
	void Empty(int32 Slack, int32 NumBytesPerElement, uint32 AlignmentOfElement = DEFAULT_ALIGNMENT);

	/** Makes room for at least Number elements. */
	void Reserve(int32 Number, int32 NumBytesPerElement, uint32 AlignmentOfElement = DEFAULT_ALIGNMENT);

private:
	void* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

static_assert(sizeof(FScriptArray) == 16, "FScriptArray is { void* Data; int32 ArrayNum; int32 ArrayMax; }");

/**
 * The engine's dynamic array. It has the layout of FScriptArray, and the reflection system
 * treats a TArray<T>* as an FScriptArray*; all zeros is a valid empty array.
 *
 * Elements are moved around with memmove when the array grows or closes a gap, as the
 * engine does, so T must be trivially relocatable: an object must stay valid when its
 * bytes are copied elsewhere and the original is forgotten (true for every engine type;
 * false for types that point into themselves).
 *
 * Arguments that refer to elements of the same array (A.Add(A[0]), A.Append(A)) are safe.
 */
template<typename T>
class TArray
{
public:
	typedef T ElementType;

	TArray() = default;

	TArray(std::initializer_list<T> List)
	{
		Append(List.begin(), (int32)List.size());
	}

	/** Copies Count elements from Ptr. */
	TArray(const T* Ptr, int32 Count)
	{
		Append(Ptr, Count);
	}

	TArray(const TArray& Other)
	{
		Append(Other.Data, Other.ArrayNum);
	}

	TArray(TArray&& Other)
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructItems(0, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			Reset(Other.ArrayNum);
			Append(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other)
	{
		if (this != &Other)
		{
			DestructItems(0, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<T> List)
	{
		Reset((int32)List.size());
		Append(List.begin(), (int32)List.size());
		return *this;
	}

	/** The number of elements. */
	FORCEINLINE int32 Num() const { return ArrayNum; }

	/** The number of elements that fit without reallocating. */
	FORCEINLINE int32 Max() const { return ArrayMax; }

	/** Whether the array holds no element. */
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }

	/** The first element, or null when nothing was ever allocated. */
	FORCEINLINE T* GetData() { return Data; }
	FORCEINLINE const T* GetData() const { return Data; }

	/** The size of one element in bytes. */
	FORCEINLINE static constexpr uint32 GetTypeSize() { return sizeof(T); }

	/** The bytes allocated for elements. */
	FORCEINLINE SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(T); }

	/** Whether Index names an element. */
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	/** Stops the program when Index names no element. */
	FORCEINLINE void RangeCheck(int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds"));
	}

	FORCEINLINE T& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const T& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	/** The element IndexFromTheEnd places before the last one (0: the last). */
	FORCEINLINE T& Last(int32 IndexFromTheEnd = 0)
	{
		return (*this)[ArrayNum - IndexFromTheEnd - 1];
	}

	FORCEINLINE const T& Last(int32 IndexFromTheEnd = 0) const
	{
		return (*this)[ArrayNum - IndexFromTheEnd - 1];
	}

	/** The last element. */
	FORCEINLINE T& Top() { return Last(); }
	FORCEINLINE const T& Top() const { return Last(); }

	/** Appends a copy of Item and answers its index. */
	FORCEINLINE int32 Add(const T& Item) { return Emplace(Item); }

	/** Appends Item, moved, and answers its index. */
	FORCEINLINE int32 Add(T&& Item) { return Emplace(MoveTempIfPossible(Item)); }

	/** Appends an element constructed from Args and answers its index. */
	template<typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		const int32 Index = ArrayNum;
		if (ArrayNum < ArrayMax)
		{
			new (Data + Index) T(Forward<ArgTypes>(Args)...);
		}
		else
		{
			// The arguments may live in this array; build the element before the buffer moves.
			FElementStorage Storage;
			new (Storage.Bytes) T(Forward<ArgTypes>(Args)...);
			Reserve(FArrayMemory::CalculateGrowth(ArrayNum + 1, ArrayMax));
			FMemory::Memcpy(Data + Index, Storage.Bytes, sizeof(T));
		}
		++ArrayNum;
		return Index;
	}

	/** Pushes Item onto the end. */
	FORCEINLINE void Push(const T& Item) { Add(Item); }
	FORCEINLINE void Push(T&& Item) { Add(MoveTempIfPossible(Item)); }

	/** Appends Item unless an equal element is present; answers the index of either. */
	int32 AddUnique(const T& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	/** Appends Count value-initialised elements and answers the index of the first. */
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			new (Data + Index + Offset) T();
		}
		return Index;
	}

	/** Appends Count elements whose bytes are all zero and answers the index of the first. */
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		FMemory::Memzero(Data + Index, (SIZE_T)Count * sizeof(T));
		return Index;
	}

	/** Appends Count elements that are not constructed (the caller constructs them) and answers the index of the first. */
	int32 AddUninitialized(int32 Count = 1)
	{
		checkf(Count >= 0, TEXT("Negative element count"));
		const int32 Index = ArrayNum;
		GrowFor(ArrayNum + Count);
		ArrayNum += Count;
		return Index;
	}

	/** Appends copies of Count elements from Ptr, which may point into this array. */
	void Append(const T* Ptr, int32 Count)
	{
		checkf(Count >= 0, TEXT("Negative element count"));
		if (Count == 0)
		{
			return;
		}
		const bool bFromThisArray = Ptr >= Data && Ptr < Data + ArrayMax;
		const SSIZE_T SourceOffset = bFromThisArray ? Ptr - Data : 0;
		GrowFor(ArrayNum + Count);
		if (bFromThisArray)
		{
			Ptr = Data + SourceOffset;
		}
		if constexpr (std::is_trivially_copyable<T>::value)
		{
			// Characters and plain numbers are copied as bytes: one block copy instead of a loop.
			FMemory::Memcpy(Data + ArrayNum, Ptr, (SIZE_T)Count * sizeof(T));
		}
		else
		{
			for (int32 Offset = 0; Offset < Count; ++Offset)
			{
				new (Data + ArrayNum + Offset) T(Ptr[Offset]);
			}
		}
		ArrayNum += Count;
	}

	/** Appends copies of Source's elements; Source may be this array. */
	FORCEINLINE void Append(const TArray& Source)
	{
		Append(Source.Data, Source.ArrayNum);
	}

	/** Appends Source's elements by moving them; Source is left empty. */
	void Append(TArray&& Source)
	{
		if (this == &Source)
		{
			Append(Source.Data, Source.ArrayNum);
			return;
		}
		if (ArrayNum == 0)
		{
			*this = MoveTemp(Source);
			return;
		}
		GrowFor(ArrayNum + Source.ArrayNum);
		FMemory::Memcpy(Data + ArrayNum, Source.Data, (SIZE_T)Source.ArrayNum * sizeof(T));
		ArrayNum += Source.ArrayNum;
		Source.ArrayNum = 0;
		Source.Empty();
	}

	/** Appends copies of the listed elements. */
	FORCEINLINE void Append(std::initializer_list<T> List)
	{
		Append(List.begin(), (int32)List.size());
	}

	FORCEINLINE TArray& operator+=(const TArray& Source)
	{
		Append(Source);
		return *this;
	}

	FORCEINLINE TArray& operator+=(TArray&& Source)
	{
		Append(MoveTemp(Source));
		return *this;
	}

	/** Inserts a copy of Item at Index (0..Num); answers Index. Item may be an element of this array. */
	int32 Insert(const T& Item, int32 Index)
	{
		return EmplaceAt(Index, Item);
	}

	/** Inserts Item, moved, at Index (0..Num); answers Index. */
	int32 Insert(T&& Item, int32 Index)
	{
		return EmplaceAt(Index, MoveTempIfPossible(Item));
	}

	/** Inserts an element constructed from Args at Index (0..Num). */
	template<typename... ArgTypes>
	int32 EmplaceAt(int32 Index, ArgTypes&&... Args)
	{
		checkf(Index >= 0 && Index <= ArrayNum, TEXT("Insert index out of bounds"));
		// Built aside first: the arguments may live in the part of this array that moves.
		FElementStorage Storage;
		new (Storage.Bytes) T(Forward<ArgTypes>(Args)...);
		InsertUninitialized(Index, 1);
		FMemory::Memcpy(Data + Index, Storage.Bytes, sizeof(T));
		return Index;
	}

	/** Opens a gap of Count unconstructed elements at Index (0..Num). */
	void InsertUninitialized(int32 Index, int32 Count = 1)
	{
		checkf(Index >= 0 && Index <= ArrayNum && Count >= 0, TEXT("Insert index out of bounds"));
		GrowFor(ArrayNum + Count);
		FMemory::Memmove(Data + Index + Count, Data + Index, (SIZE_T)(ArrayNum - Index) * sizeof(T));
		ArrayNum += Count;
	}

	/** Opens a gap of Count zero-filled elements at Index (0..Num). */
	void InsertZeroed(int32 Index, int32 Count = 1)
	{
		InsertUninitialized(Index, Count);
		FMemory::Memzero(Data + Index, (SIZE_T)Count * sizeof(T));
	}

	/** Removes Count elements at Index, keeping the order of the rest. */
	void RemoveAt(int32 Index, int32 Count = 1)
	{
		CheckRemoveRange(Index, Count);
		DestructItems(Index, Count);
		FMemory::Memmove(Data + Index, Data + Index + Count, (SIZE_T)(ArrayNum - Index - Count) * sizeof(T));
		ArrayNum -= Count;
	}

	/** Removes Count elements at Index by moving the last elements into the hole: fast, but the order changes. */
	void RemoveAtSwap(int32 Index, int32 Count = 1)
	{
		CheckRemoveRange(Index, Count);
		DestructItems(Index, Count);
		const int32 NumAfterHole = ArrayNum - Index - Count;
		const int32 NumToMove = std::min(Count, NumAfterHole);
		FMemory::Memcpy(Data + Index, Data + ArrayNum - NumToMove, (SIZE_T)NumToMove * sizeof(T));
		ArrayNum -= Count;
	}

	/** Removes every element equal to Item, keeping the order of the rest; answers how many. */
	int32 Remove(const T& Item)
	{
		if (IsElementOfThisArray(&Item))
		{
			// Item would be destroyed halfway through the comparisons.
			const T Copy = Item;
			return RemoveAll([&Copy](const T& Element) { return Element == Copy; });
		}
		return RemoveAll([&Item](const T& Element) { return Element == Item; });
	}

	/** Removes the first element equal to Item; answers 1 or 0. */
	int32 RemoveSingle(const T& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	/** Removes every element for which Predicate answers true, keeping the order of the rest; answers how many. */
	template<typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (Predicate(Data[ReadIndex]))
			{
				DestructItems(ReadIndex, 1);
			}
			else
			{
				if (WriteIndex != ReadIndex)
				{
					FMemory::Memcpy(Data + WriteIndex, Data + ReadIndex, sizeof(T));
				}
				++WriteIndex;
			}
		}
		const int32 NumRemoved = ArrayNum - WriteIndex;
		ArrayNum = WriteIndex;
		return NumRemoved;
	}

	/** Removes and answers the last element. */
	T Pop()
	{
		RangeCheck(ArrayNum - 1);
		T Result = MoveTemp(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1);
		return Result;
	}

	/** Destroys every element; keeps the memory, grown to NewSize elements if smaller. */
	void Reset(int32 NewSize = 0)
	{
		DestructItems(0, ArrayNum);
		ArrayNum = 0;
		if (NewSize > ArrayMax)
		{
			ResizeAllocation(NewSize);
		}
	}

	/** Destroys every element and keeps room for exactly Slack elements (0 frees the memory). */
	void Empty(int32 Slack = 0)
	{
		checkf(Slack >= 0, TEXT("Negative slack"));
		DestructItems(0, ArrayNum);
		ArrayNum = 0;
		if (Slack != ArrayMax)
		{
			ResizeAllocation(Slack);
		}
	}

	/** Grows with value-initialised elements or shrinks by destroying the last ones. */
	void SetNum(int32 NewNum)
	{
		checkf(NewNum >= 0, TEXT("Negative element count"));
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	/** Grows with zero-filled elements or shrinks by destroying the last ones. */
	void SetNumZeroed(int32 NewNum)
	{
		checkf(NewNum >= 0, TEXT("Negative element count"));
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	/** Grows with unconstructed elements or shrinks by destroying the last ones. */
	void SetNumUninitialized(int32 NewNum)
	{
		checkf(NewNum >= 0, TEXT("Negative element count"));
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	/** Replaces the contents with Count copies of Element. */
	void Init(const T& Element, int32 Count)
	{
		if (IsElementOfThisArray(&Element))
		{
			const T Copy = Element;
			Init(Copy, Count);
			return;
		}
		Reset(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			new (Data + Index) T(Element);
		}
		ArrayNum = Count;
	}

	/** Makes room for at least Number elements. */
	void Reserve(int32 Number)
	{
		if (Number > ArrayMax)
		{
			ResizeAllocation(Number);
		}
	}

	/** Gives back the memory beyond the last element. */
	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			ResizeAllocation(ArrayNum);
		}
	}

	/** The index of the first element equal to Item, or INDEX_NONE. */
	int32 Find(const T& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** Finds the first element equal to Item; answers whether there is one. */
	bool Find(const T& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}

	/** The index of the last element equal to Item, or INDEX_NONE. */
	int32 FindLast(const T& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** The index of the first element that compares equal to Key, or INDEX_NONE. */
	template<typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		return IndexOfByPredicate([&Key](const T& Element) { return Element == Key; });
	}

	/** The index of the first element for which Predicate answers true, or INDEX_NONE. */
	template<typename PredicateType>
	int32 IndexOfByPredicate(const PredicateType& Predicate) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** The first element for which Predicate answers true, or null. */
	template<typename PredicateType>
	T* FindByPredicate(const PredicateType& Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	const T* FindByPredicate(const PredicateType& Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	/** Whether an element equals Item. */
	FORCEINLINE bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }

	/** Whether Predicate answers true for an element. */
	template<typename PredicateType>
	FORCEINLINE bool ContainsByPredicate(const PredicateType& Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	/** Exchanges two elements. */
	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		RangeCheck(FirstIndex);
		RangeCheck(SecondIndex);
		::Swap(Data[FirstIndex], Data[SecondIndex]);
	}

	/** Sorts with operator<. */
	void Sort()
	{
		std::sort(begin(), end());
	}

	/** Sorts with a predicate that answers whether its first argument goes before its second. */
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(begin(), end(), Predicate);
	}

	/** Sorts with operator<, keeping equal elements in their order. */
	void StableSort()
	{
		std::stable_sort(begin(), end());
	}

	FORCEINLINE T* begin() { return Data; }
	FORCEINLINE T* end() { return Data + ArrayNum; }
	FORCEINLINE const T* begin() const { return Data; }
	FORCEINLINE const T* end() const { return Data + ArrayNum; }

	bool operator==(const TArray& Other) const
	{
		return ArrayNum == Other.ArrayNum && std::equal(begin(), end(), Other.begin());
	}

	FORCEINLINE bool operator!=(const TArray& Other) const { return !(*this == Other); }

private:
	/** Room for one element, aligned for it, in which nothing is constructed yet. */
	struct FElementStorage
	{
		alignas(T) uint8 Bytes[sizeof(T)];
	};

	static constexpr uint32 ElementAlignment = FArrayMemory::AllocatorAlignment(alignof(T));

	FORCEINLINE bool IsElementOfThisArray(const T* Address) const
	{
		return Address >= Data && Address < Data + ArrayNum;
	}

	FORCEINLINE void CheckRemoveRange(int32 Index, int32 Count) const
	{
		checkf(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum, TEXT("Remove range out of bounds"));
	}

	void GrowFor(int32 RequiredNum)
	{
		if (RequiredNum > ArrayMax)
		{
			ResizeAllocation(FArrayMemory::CalculateGrowth(RequiredNum, ArrayMax));
		}
	}

	void ResizeAllocation(int32 NewMax)
	{
		void* RawData = Data;
		FArrayMemory::ResizeTo(RawData, ArrayMax, NewMax, sizeof(T), ElementAlignment);
		Data = static_cast<T*>(RawData);
	}

	void DestructItems(int32 Index, int32 Count)
	{
		if constexpr (!std::is_trivially_destructible_v<T>)
		{
			for (int32 Offset = 0; Offset < Count; ++Offset)
			{
				Data[Index + Offset].~T();
			}
		}
	}

	T* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;

	template<typename OtherType>
	friend class TArray;
	friend struct FArrayLayoutCheck;
};

/** Checks, where the members are visible, that TArray has FScriptArray's layout. */
struct FArrayLayoutCheck
{
	static_assert(sizeof(TArray<uint8>) == sizeof(FScriptArray), "TArray must have FScriptArray's layout");
	static_assert(offsetof(TArray<uint8>, Data) == 0, "TArray must have FScriptArray's layout");
	static_assert(offsetof(TArray<uint8>, ArrayNum) == 8, "TArray must have FScriptArray's layout");
	static_assert(offsetof(TArray<uint8>, ArrayMax) == 12, "TArray must have FScriptArray's layout");
};
