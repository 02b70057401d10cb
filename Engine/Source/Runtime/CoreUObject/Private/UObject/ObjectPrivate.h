// What the parts of the object system share among themselves.
#pragma once

#include "UObject/Object.h"

/** Runs a class constructor with Initializer as the construction in progress. */
void RunClassConstructor(FObjectInitializer& Initializer, void (*Constructor)(const FObjectInitializer&));

/** Runs the destructor of an unreachable object and frees its memory. */
void DestroyObjectInternal(UObject* Object);

/** Rounds Value up to a multiple of Alignment (a power of two). */
inline int32 AlignUp(int32 Value, int32 Alignment)
{
	return (Value + Alignment - 1) & ~(Alignment - 1);
}
