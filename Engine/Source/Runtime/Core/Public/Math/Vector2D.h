#pragma once

#include "CoreTypes.h"

/** A vector in two dimensions, for screen positions and scales. */
struct CORE_API FVector2D
{
	float X;
	float Y;

	/** The zero vector (the engine leaves it uninitialised; zero is the safer stand-in). */
	constexpr FVector2D()
		: X(0.0f)
		, Y(0.0f)
	{
	}

	constexpr FVector2D(float InX, float InY)
		: X(InX)
		, Y(InY)
	{
	}

	/** Exact comparison of both components. */
	bool operator==(const FVector2D& Other) const
	{
		return X == Other.X && Y == Other.Y;
	}

	bool operator!=(const FVector2D& Other) const
	{
		return !(*this == Other);
	}

	/** (0, 0). */
	static const FVector2D ZeroVector;
	/** (1, 1). */
	static const FVector2D UnitVector;
};
