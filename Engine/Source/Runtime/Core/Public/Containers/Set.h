#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

/**
 * How a set finds the key of its elements, hashes it and compares two keys. The default
 * uses the element itself as its key, GetTypeHash and operator==.
 */
template<typename ElementType>
struct DefaultKeyFuncs
{
	typedef ElementType KeyType;
	typedef const ElementType& KeyInitType;
	typedef const ElementType& ElementInitType;

	/** The key of an element. */
	static FORCEINLINE const KeyType& GetSetKey(const ElementType& Element) { return Element; }

	/** Whether two keys are the same key. */
	static FORCEINLINE bool Matches(const KeyType& A, const KeyType& B) { return A == B; }

	/** The hash of a key; equal keys must hash alike. */
	static FORCEINLINE uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

/** Names one element of a set, by its index in the set's element array. */
class FSetElementId
{
public:
	/** An id that names no element. */
	FSetElementId() = default;

	/** Whether the id names an element (when it was handed out). */
	FORCEINLINE bool IsValidId() const { return Index != INDEX_NONE; }

	/** The element's index in the set's element array. */
	FORCEINLINE int32 AsInteger() const { return Index; }

	/** The id of the element at an index of the element array. */
	static FORCEINLINE FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	FORCEINLINE bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }
	FORCEINLINE bool operator!=(const FSetElementId& Other) const { return Index != Other.Index; }

private:
	explicit FSetElementId(int32 InIndex)
		: Index(InIndex)
	{
	}

	int32 Index = INDEX_NONE;
};

/**
 * The hash index of a set: an open-addressing table of element indices with linear
 * probing, INDEX_NONE marking a free slot. Its size is a power of two, at least twice the
 * number of elements. Non-template, so every set shares one copy of the probing code.
 */
struct CORE_API FSetHashIndex
{
	/** The table size for NumElements elements. */
	static int32 SizeFor(int32 NumElements);

	/** Empties Hash to Size free slots. */
	static void Reset(TArray<int32>& Hash, int32 Size);

	/** Puts ElementIndex into the first free slot from its home slot on. */
	static void Insert(TArray<int32>& Hash, uint32 KeyHash, int32 ElementIndex);

	/** The slot that holds ElementIndex, searching from the home slot of KeyHash. */
	static int32 FindSlotOf(const TArray<int32>& Hash, uint32 KeyHash, int32 ElementIndex);
};

/**
 * A set of unique elements with a hash index. Its layout is fixed, for the reflection
 * system: the elements in insertion order, then the index, which is rebuilt lazily
 * whenever it is empty while there are elements (type-erased code writes the elements
 * and empties the index). All zeros is a valid empty set.
 *
 * Iteration follows insertion order until an element is removed: removal moves the last
 * element into the hole. Lookups through a const set may rebuild the index, so a set is
 * not safe for concurrent use, not even for reading.
 */
template<typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet
{
public:
	typedef InElementType ElementType;
	typedef typename KeyFuncs::KeyType KeyType;
	typedef typename KeyFuncs::KeyInitType KeyInitType;

	TSet() = default;

	TSet(std::initializer_list<ElementType> List)
	{
		for (const ElementType& Element : List)
		{
			Add(Element);
		}
	}

	TSet(const TSet&) = default;
	TSet& operator=(const TSet&) = default;

	TSet(TSet&& Other)
		: Elements(MoveTemp(Other.Elements))
		, Hash(MoveTemp(Other.Hash))
	{
	}

	TSet& operator=(TSet&& Other)
	{
		Elements = MoveTemp(Other.Elements);
		Hash = MoveTemp(Other.Hash);
		return *this;
	}

	/** The number of elements. */
	FORCEINLINE int32 Num() const { return Elements.Num(); }

	/** Whether the set holds no element. */
	FORCEINLINE bool IsEmpty() const { return Elements.Num() == 0; }

	/** Adds a copy of Element; an element with the same key is replaced in its place. */
	FORCEINLINE FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(Element, bIsAlreadyInSetPtr);
	}

	/** Adds Element, moved; an element with the same key is replaced in its place. */
	FORCEINLINE FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTempIfPossible(Element), bIsAlreadyInSetPtr);
	}

	/** Adds an element constructed from Arg; an element with the same key is replaced in its place. */
	template<typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(Forward<ArgType>(Arg));
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		const int32 ExistingIndex = FindIndexByHash(KeyHash, KeyFuncs::GetSetKey(Element));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = ExistingIndex != INDEX_NONE;
		}
		if (ExistingIndex != INDEX_NONE)
		{
			Elements[ExistingIndex] = MoveTemp(Element);
			return FSetElementId::FromInteger(ExistingIndex);
		}
		const int32 NewIndex = Elements.Add(MoveTemp(Element));
		IndexNewElement(NewIndex, KeyHash);
		return FSetElementId::FromInteger(NewIndex);
	}

	/** The id of the element with Key; invalid when there is none. */
	FSetElementId FindId(KeyInitType Key) const
	{
		return FSetElementId::FromInteger(FindIndex(Key));
	}

	/** The element with Key, or null. */
	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key);
		return Index != INDEX_NONE ? &Elements[Index] : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const
	{
		const int32 Index = FindIndex(Key);
		return Index != INDEX_NONE ? &Elements[Index] : nullptr;
	}

	/** Whether an element has Key. */
	FORCEINLINE bool Contains(KeyInitType Key) const { return FindIndex(Key) != INDEX_NONE; }

	/** Removes the element with Key; answers how many were removed (0 or 1). */
	int32 Remove(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		Remove(FSetElementId::FromInteger(Index));
		return 1;
	}

	/** Removes the element that Id names; the last element moves into its place. */
	void Remove(FSetElementId Id)
	{
		const int32 Index = Id.AsInteger();
		Elements.RangeCheck(Index);
		EnsureHash();
		UnindexElement(Index);
		const int32 LastIndex = Elements.Num() - 1;
		if (Index != LastIndex)
		{
			const uint32 LastHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Elements[LastIndex]));
			Hash[FSetHashIndex::FindSlotOf(Hash, LastHash, LastIndex)] = Index;
		}
		Elements.RemoveAtSwap(Index);
	}

	/** Removes every element and keeps room for exactly Slack (0 frees the memory). */
	void Empty(int32 Slack = 0)
	{
		Elements.Empty(Slack);
		Hash.Empty();
	}

	/** Removes every element and keeps the memory. */
	void Reset()
	{
		Elements.Reset();
		Hash.Reset();
	}

	/** Makes room for Number elements without reallocating. */
	void Reserve(int32 Number)
	{
		if (Number > Elements.Max())
		{
			Elements.Reserve(Number);
			RebuildHash(FSetHashIndex::SizeFor(Number));
		}
	}

	/** Gives back memory that the elements do not need. */
	void Shrink()
	{
		Elements.Shrink();
		Hash.Empty();
	}

	/** The elements, copied into an array in iteration order. */
	TArray<ElementType> Array() const
	{
		return Elements;
	}

	FORCEINLINE ElementType& operator[](FSetElementId Id) { return Elements[Id.AsInteger()]; }
	FORCEINLINE const ElementType& operator[](FSetElementId Id) const { return Elements[Id.AsInteger()]; }

	/** Walks the elements in iteration order; can remove the current one. */
	template<bool bConst>
	class TBaseIterator
	{
	public:
		typedef std::conditional_t<bConst, const TSet, TSet> SetType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;

		explicit TBaseIterator(SetType& InSet)
			: Set(InSet)
		{
		}

		FORCEINLINE TBaseIterator& operator++()
		{
			++Index;
			return *this;
		}

		/** Whether the iterator stands on an element. */
		FORCEINLINE explicit operator bool() const { return Index < Set.Num(); }

		FORCEINLINE ItElementType& operator*() const { return Set.Elements[Index]; }
		FORCEINLINE ItElementType* operator->() const { return &Set.Elements[Index]; }

		/** The id of the current element. */
		FORCEINLINE FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

		/** Removes the current element; the next ++ reaches the element that moved into its place. */
		void RemoveCurrent()
		{
			static_assert(!bConst, "A const iterator cannot remove");
			Set.Remove(GetId());
			--Index;
		}

	protected:
		SetType& Set;
		int32 Index = 0;
	};

	typedef TBaseIterator<false> TIterator;
	typedef TBaseIterator<true> TConstIterator;

	/** An iterator over the elements that can remove the current one. */
	FORCEINLINE TIterator CreateIterator() { return TIterator(*this); }
	FORCEINLINE TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	FORCEINLINE ElementType* begin() { return Elements.begin(); }
	FORCEINLINE ElementType* end() { return Elements.end(); }
	FORCEINLINE const ElementType* begin() const { return Elements.begin(); }
	FORCEINLINE const ElementType* end() const { return Elements.end(); }

private:
	/** Rebuilds the index when it is missing (after type-erased writes, or while empty). */
	FORCEINLINE void EnsureHash() const
	{
		if (Hash.Num() == 0 && Elements.Num() > 0)
		{
			RebuildHash(FSetHashIndex::SizeFor(Elements.Num()));
		}
	}

	void RebuildHash(int32 Size) const
	{
		FSetHashIndex::Reset(Hash, Size);
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			FSetHashIndex::Insert(Hash, KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Elements[Index])), Index);
		}
	}

	/** Records the element just appended at NewIndex, growing the index when it gets crowded. */
	void IndexNewElement(int32 NewIndex, uint32 KeyHash)
	{
		const int32 NeededSize = FSetHashIndex::SizeFor(Elements.Num());
		if (Hash.Num() < NeededSize)
		{
			RebuildHash(NeededSize);
		}
		else
		{
			FSetHashIndex::Insert(Hash, KeyHash, NewIndex);
		}
	}

	/** Takes the element at Index out of the index, closing the gap in its probe chain. */
	void UnindexElement(int32 Index)
	{
		const int32 Mask = Hash.Num() - 1;
		int32 FreeSlot = FSetHashIndex::FindSlotOf(Hash, KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Elements[Index])), Index);
		for (int32 Slot = (FreeSlot + 1) & Mask; Hash[Slot] != INDEX_NONE; Slot = (Slot + 1) & Mask)
		{
			const int32 HomeSlot = (int32)(KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Elements[Hash[Slot]])) & (uint32)Mask);
			// An entry may move back into the free slot only if that keeps it at or after its home slot.
			const int32 DistanceFromHome = (Slot - HomeSlot) & Mask;
			const int32 DistanceToFree = (Slot - FreeSlot) & Mask;
			if (DistanceFromHome >= DistanceToFree)
			{
				Hash[FreeSlot] = Hash[Slot];
				FreeSlot = Slot;
			}
		}
		Hash[FreeSlot] = INDEX_NONE;
	}

	int32 FindIndex(KeyInitType Key) const
	{
		return FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
	}

	int32 FindIndexByHash(uint32 KeyHash, KeyInitType Key) const
	{
		if (Elements.Num() == 0)
		{
			return INDEX_NONE;
		}
		EnsureHash();
		const int32 Mask = Hash.Num() - 1;
		for (int32 Slot = (int32)(KeyHash & (uint32)Mask); Hash[Slot] != INDEX_NONE; Slot = (Slot + 1) & Mask)
		{
			const int32 Index = Hash[Slot];
			if (KeyFuncs::Matches(KeyFuncs::GetSetKey(Elements[Index]), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	TArray<ElementType> Elements;
	mutable TArray<int32> Hash;

	friend struct FSetLayoutCheck;
};

/** The layout of one set element as type-erased code computes it. */
struct FScriptSetLayout
{
	int32 Size;
	int32 Alignment;
};

/**
 * A set whose element type is known only at run time, with TSet's layout. Type-erased code
 * writes the elements only; it empties the index, which the typed set rebuilds when it
 * next looks something up.
 */
class CORE_API FScriptSet
{
public:
	/** The number of elements. */
	int32 Num() const { return Elements.Num(); }

	/** The element at Index. */
	void* GetData(int32 Index, int32 ElementSize);
	const void* GetData(int32 Index, int32 ElementSize) const;

	/** Appends one unconstructed element, drops the index, and answers the element's index. */
	int32 AddUninitialized(int32 ElementSize, uint32 Alignment);

	/** Forgets every element (destroys nothing) and frees the memory. */
	void Empty(int32 ElementSize, uint32 Alignment);

	/** Drops the index, so the typed set rebuilds it. */
	void InvalidateHash();

	/** The element layout for an element type of this size and alignment. */
	static constexpr FScriptSetLayout GetScriptLayout(int32 ElementSize, int32 ElementAlignment)
	{
		return FScriptSetLayout{Align(ElementSize, (uint64)ElementAlignment), ElementAlignment};
	}

private:
	FScriptArray Elements;
	FScriptArray Hash;
};

/** Checks, where the members are visible, that TSet has FScriptSet's layout. */
struct FSetLayoutCheck
{
	static_assert(sizeof(TSet<int32>) == 32 && sizeof(FScriptSet) == 32, "A set is { Elements; Hash; }");
	static_assert(offsetof(TSet<int32>, Elements) == 0 && offsetof(TSet<int32>, Hash) == 16, "A set is { Elements; Hash; }");
};
