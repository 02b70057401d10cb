#include "Containers/Map.h"

// The pairs check the index too, but a failure should name the container the caller used.
void* FScriptMap::GetData(int32 Index, int32 ElementSize)
{
	checkf(Index >= 0 && Index < Num(), TEXT("Map index out of bounds"));
	return Pairs.GetData(Index, ElementSize);
}

const void* FScriptMap::GetData(int32 Index, int32 ElementSize) const
{
	checkf(Index >= 0 && Index < Num(), TEXT("Map index out of bounds"));
	return Pairs.GetData(Index, ElementSize);
}

int32 FScriptMap::AddUninitialized(int32 ElementSize, uint32 Alignment)
{
	return Pairs.AddUninitialized(ElementSize, Alignment);
}

void FScriptMap::Empty(int32 ElementSize, uint32 Alignment)
{
	Pairs.Empty(ElementSize, Alignment);
}

void FScriptMap::InvalidateHash()
{
	Pairs.InvalidateHash();
}
