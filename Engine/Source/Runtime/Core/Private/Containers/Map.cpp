#include "Containers/Map.h"

void* FScriptMap::GetData(int32 Index, int32 ElementSize)
{
	checkf(Elements.IsValidIndex(Index), TEXT("Map index out of bounds"));
	return static_cast<uint8*>(Elements.GetData()) + (SIZE_T)Index * ElementSize;
}

const void* FScriptMap::GetData(int32 Index, int32 ElementSize) const
{
	checkf(Elements.IsValidIndex(Index), TEXT("Map index out of bounds"));
	return static_cast<const uint8*>(Elements.GetData()) + (SIZE_T)Index * ElementSize;
}

int32 FScriptMap::AddUninitialized(int32 ElementSize, uint32 Alignment)
{
	InvalidateHash();
	return Elements.Add(1, ElementSize, Alignment);
}

void FScriptMap::Empty(int32 ElementSize, uint32 Alignment)
{
	Elements.Empty(0, ElementSize, Alignment);
	InvalidateHash();
}

void FScriptMap::InvalidateHash()
{
	Hash.Empty(0, sizeof(int32));
}
