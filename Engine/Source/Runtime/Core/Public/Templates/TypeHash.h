#pragma once

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>

/** Mixes a second hash into a first one, so that the order of the two matters. */
FORCEINLINE constexpr uint32 HashCombine(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

/** Integers up to 32 bits hash to their own value. */
template<typename T>
FORCEINLINE constexpr std::enable_if_t<std::is_integral_v<T> && (sizeof(T) <= 4), uint32> GetTypeHash(T Value)
{
	return (uint32)Value;
}

/** 64-bit integers fold their upper half into the lower one. */
template<typename T>
FORCEINLINE constexpr std::enable_if_t<std::is_integral_v<T> && (sizeof(T) == 8), uint32> GetTypeHash(T Value)
{
	return (uint32)(uint64)Value + ((uint32)((uint64)Value >> 32) * 23u);
}

/** Enumerations hash as their underlying integer. */
template<typename T>
FORCEINLINE constexpr std::enable_if_t<std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
	return GetTypeHash((std::underlying_type_t<T>)Value);
}

/** Pointers are mixed: their low bits are all zero for aligned objects, which would crowd the buckets. */
FORCEINLINE uint32 GetTypeHash(const void* Pointer)
{
	uint64 Bits = (uint64)(UPTRINT)Pointer;
	Bits ^= Bits >> 33;
	Bits *= 0xff51afd7ed558ccdull;
	Bits ^= Bits >> 33;
	return (uint32)Bits;
}

/** Floats hash their bits; both zeros compare equal, so they hash alike. */
FORCEINLINE uint32 GetTypeHash(float Value)
{
	if (Value == 0.0f)
	{
		return 0;
	}
	uint32 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

/** Doubles hash their bits; both zeros compare equal, so they hash alike. */
FORCEINLINE uint32 GetTypeHash(double Value)
{
	if (Value == 0.0)
	{
		return 0;
	}
	uint64 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}
