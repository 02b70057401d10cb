/*
 * Adds one to the given integer, reading and changing no object state.
 */
#include "GameTestLibrary.h"

int32 UGameTestLibrary::AddOne(int32 Value)
{
	return Value + 1;
}
