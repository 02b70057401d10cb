#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/**
 * A key with its value: the element of a map. Type-erased code relies on its layout (the
 * key at offset 0, the value at the key's size rounded up to the value's alignment), so it
 * has exactly these two members, in this order, and nothing else.
 */
template<typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;
};

template<typename KeyType, typename ValueType>
FORCEINLINE bool operator==(const TPair<KeyType, ValueType>& A, const TPair<KeyType, ValueType>& B)
{
	return A.Key == B.Key && A.Value == B.Value;
}

template<typename KeyType, typename ValueType>
FORCEINLINE bool operator!=(const TPair<KeyType, ValueType>& A, const TPair<KeyType, ValueType>& B)
{
	return !(A == B);
}

template<typename KeyType, typename ValueType>
FORCEINLINE uint32 GetTypeHash(const TPair<KeyType, ValueType>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}
