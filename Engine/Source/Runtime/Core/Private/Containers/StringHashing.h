#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

/** FNV-1a over the characters with ASCII letters folded, so texts that differ only in case hash alike. */
inline uint32 HashTextIgnoreCase(const TCHAR* Text, int32 Length)
{
	uint32 Hash = 2166136261u;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		const uint16 Folded = (uint16)FChar::ToUpper(Text[Index]);
		Hash = (Hash ^ (Folded & 0xff)) * 16777619u;
		Hash = (Hash ^ (Folded >> 8)) * 16777619u;
	}
	return Hash;
}

/** Compares Length characters of two texts with ASCII letters folded: negative, zero or positive. */
inline int32 CompareTextIgnoreCase(const TCHAR* A, const TCHAR* B, int32 Length)
{
	for (int32 Index = 0; Index < Length; ++Index)
	{
		const TCHAR FoldedA = FChar::ToUpper(A[Index]);
		const TCHAR FoldedB = FChar::ToUpper(B[Index]);
		if (FoldedA != FoldedB)
		{
			return FoldedA < FoldedB ? -1 : 1;
		}
	}
	return 0;
}
