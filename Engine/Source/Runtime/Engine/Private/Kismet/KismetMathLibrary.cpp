#include "Kismet/KismetMathLibrary.h"

int32 UKismetMathLibrary::Add_IntInt(int32 A, int32 B)
{
	// Wraps as the engine's does, without the undefined behaviour of a signed overflow.
	return int32(uint32(A) + uint32(B));
}

bool UKismetMathLibrary::Less_IntInt(int32 A, int32 B)
{
	return A < B;
}
