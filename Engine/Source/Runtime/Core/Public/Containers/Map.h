#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

/** How a map hashes and compares the keys of its pairs: GetTypeHash and operator== of the key. */
template<typename InKeyType, typename InValueType>
struct TDefaultMapKeyFuncs
{
	typedef InKeyType KeyType;
	typedef const InKeyType& KeyInitType;
	typedef const TPair<InKeyType, InValueType>& ElementInitType;

	/** The key of a pair. */
	static FORCEINLINE const KeyType& GetSetKey(const TPair<InKeyType, InValueType>& Element) { return Element.Key; }

	/** Whether two keys are the same key. */
	static FORCEINLINE bool Matches(const KeyType& A, const KeyType& B) { return A == B; }

	/** The hash of a key; equal keys must hash alike. */
	static FORCEINLINE uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

/**
 * The engine's hash map: a set of key-value pairs (TPair) indexed by key. Same layout and
 * rules as TSet: the pairs lie in insertion order, the index is rebuilt lazily, removal
 * moves the last pair into the hole, and all zeros is a valid empty map.
 */
template<typename InKeyType, typename InValueType, typename KeyFuncs = TDefaultMapKeyFuncs<InKeyType, InValueType>>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;
	typedef TSet<ElementType, KeyFuncs> SetType;

	TMap() = default;

	TMap(std::initializer_list<ElementType> List)
	{
		for (const ElementType& Pair : List)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;

	/** The number of pairs. */
	FORCEINLINE int32 Num() const { return Pairs.Num(); }

	/** Whether the map holds no pair. */
	FORCEINLINE bool IsEmpty() const { return Pairs.IsEmpty(); }

	/** Sets the value of Key, adding the pair at the end when the key is new; answers the stored value. */
	FORCEINLINE ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }
	FORCEINLINE ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, MoveTempIfPossible(Value)); }
	FORCEINLINE ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(MoveTempIfPossible(Key), Value); }
	FORCEINLINE ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(MoveTempIfPossible(Key), MoveTempIfPossible(Value)); }

	/** Sets the value of Key to a default value, as Add does. */
	FORCEINLINE ValueType& Add(const KeyType& Key) { return Emplace(Key, ValueType()); }
	FORCEINLINE ValueType& Add(KeyType&& Key) { return Emplace(MoveTempIfPossible(Key), ValueType()); }

	/** Sets the value of a key built from KeyArg to a value built from ValueArg, as Add does. */
	template<typename KeyArgType, typename ValueArgType>
	ValueType& Emplace(KeyArgType&& KeyArg, ValueArgType&& ValueArg)
	{
		const FSetElementId Id = Pairs.Emplace(ElementType{KeyType(Forward<KeyArgType>(KeyArg)), ValueType(Forward<ValueArgType>(ValueArg))});
		return Pairs[Id].Value;
	}

	/** The value of Key, adding a default one first when the key is new. */
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Add(Key);
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Add(MoveTempIfPossible(Key));
	}

	/** The value of Key, or null. */
	FORCEINLINE ValueType* Find(const KeyType& Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	FORCEINLINE const ValueType* Find(const KeyType& Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	/** A copy of the value of Key, or a default value. */
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}

	/** The value of Key; the key must be present. */
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		checkf(Found != nullptr, TEXT("Key not found in map"));
		return *Found;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		checkf(Found != nullptr, TEXT("Key not found in map"));
		return *Found;
	}

	/** The value of Key; the key must be present. */
	FORCEINLINE ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	FORCEINLINE const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	/** The key of the first pair whose value equals Value, or null. */
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	/** Whether a pair has Key. */
	FORCEINLINE bool Contains(const KeyType& Key) const { return Pairs.Contains(Key); }

	/** Removes the pair with Key; answers how many were removed (0 or 1). */
	FORCEINLINE int32 Remove(const KeyType& Key) { return Pairs.Remove(Key); }

	/** Removes every pair and keeps room for exactly Slack (0 frees the memory). */
	FORCEINLINE void Empty(int32 Slack = 0) { Pairs.Empty(Slack); }

	/** Removes every pair and keeps the memory. */
	FORCEINLINE void Reset() { Pairs.Reset(); }

	/** Makes room for Number pairs without reallocating. */
	FORCEINLINE void Reserve(int32 Number) { Pairs.Reserve(Number); }

	/** Gives back memory that the pairs do not need. */
	FORCEINLINE void Shrink() { Pairs.Shrink(); }

	/** Replaces OutKeys with the keys in iteration order; answers their number. */
	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	/** Replaces OutKeys with the keys in iteration order. */
	FORCEINLINE void GenerateKeyArray(TArray<KeyType>& OutKeys) const { GetKeys(OutKeys); }

	/** Replaces OutValues with the values in iteration order. */
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutValues.Add(Pair.Value);
		}
	}

	/** Walks the pairs in iteration order; can remove the current one. */
	template<bool bConst>
	class TBaseIterator
	{
	public:
		typedef std::conditional_t<bConst, const TMap, TMap> MapType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;
		typedef std::conditional_t<bConst, const ValueType, ValueType> ItValueType;

		explicit TBaseIterator(MapType& Map)
			: PairIt(Map.Pairs)
		{
		}

		FORCEINLINE TBaseIterator& operator++()
		{
			++PairIt;
			return *this;
		}

		/** Whether the iterator stands on a pair. */
		FORCEINLINE explicit operator bool() const { return (bool)PairIt; }

		FORCEINLINE ItElementType& operator*() const { return *PairIt; }
		FORCEINLINE ItElementType* operator->() const { return &*PairIt; }

		/** The key of the current pair. */
		FORCEINLINE const KeyType& Key() const { return PairIt->Key; }

		/** The value of the current pair. */
		FORCEINLINE ItValueType& Value() const { return PairIt->Value; }

		/** Removes the current pair; the next ++ reaches the pair that moved into its place. */
		FORCEINLINE void RemoveCurrent() { PairIt.RemoveCurrent(); }

	private:
		typename SetType::template TBaseIterator<bConst> PairIt;
	};

	typedef TBaseIterator<false> TIterator;
	typedef TBaseIterator<true> TConstIterator;

	/** An iterator over the pairs that can remove the current one. */
	FORCEINLINE TIterator CreateIterator() { return TIterator(*this); }
	FORCEINLINE TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	FORCEINLINE ElementType* begin() { return Pairs.begin(); }
	FORCEINLINE ElementType* end() { return Pairs.end(); }
	FORCEINLINE const ElementType* begin() const { return Pairs.begin(); }
	FORCEINLINE const ElementType* end() const { return Pairs.end(); }

private:
	SetType Pairs;
};

/** Where the key and value of a pair lie, and the size of a pair, as type-erased code computes them. */
struct FScriptMapLayout
{
	int32 KeyOffset;
	int32 ValueOffset;
	int32 SetElementSize;
	int32 SetElementAlignment;
};

/**
 * A map whose key and value types are known only at run time, with TMap's layout. Type-erased
 * code writes the pairs only; it empties the index, which the typed map rebuilds when it
 * next looks something up.
 */
class CORE_API FScriptMap
{
public:
	/** The number of pairs. */
	int32 Num() const { return Pairs.Num(); }

	/** The pair at Index. */
	void* GetData(int32 Index, int32 ElementSize);
	const void* GetData(int32 Index, int32 ElementSize) const;

	/** Appends one unconstructed pair, drops the index, and answers the pair's index. */
	int32 AddUninitialized(int32 ElementSize, uint32 Alignment);

	/** Forgets every pair (destroys nothing) and frees the memory. */
	void Empty(int32 ElementSize, uint32 Alignment);

	/** Drops the index, so the typed map rebuilds it. */
	void InvalidateHash();

	/** The layout of TPair<Key, Value> for keys and values of these sizes and alignments. */
	static constexpr FScriptMapLayout GetScriptLayout(int32 KeySize, int32 KeyAlignment, int32 ValueSize, int32 ValueAlignment)
	{
		const int32 ValueOffset = Align(KeySize, (uint64)ValueAlignment);
		const int32 PairAlignment = KeyAlignment > ValueAlignment ? KeyAlignment : ValueAlignment;
		return FScriptMapLayout{0, ValueOffset, Align(ValueOffset + ValueSize, (uint64)PairAlignment), PairAlignment};
	}

private:
	/** A map is a set of pairs, so the set's type-erased code does the work. */
	FScriptSet Pairs;
};

static_assert(sizeof(TMap<int32, int32>) == sizeof(FScriptMap) && sizeof(FScriptMap) == 32, "A map is { Elements; Hash; }");
