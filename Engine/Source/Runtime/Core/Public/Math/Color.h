#pragma once

#include "CoreTypes.h"

/**
 * An 8-bit-per-channel colour laid out as the engine lays it out on little-endian machines:
 * B, G, R, A in memory, so that the four bytes read as one packed ARGB word
 * (A << 24 | R << 16 | G << 8 | B).
 */
struct CORE_API FColor
{
	// The union keeps the word-sized alignment and lets DWColor() name the four bytes as one word.
	union
	{
		struct
		{
			uint8 B;
			uint8 G;
			uint8 R;
			uint8 A;
		};
		uint32 AlignmentDummy;
	};

	/** Transparent black. */
	constexpr FColor()
		: AlignmentDummy(0)
	{
	}

	/** A colour from its channels; opaque unless told otherwise. */
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB)
		, G(InG)
		, R(InR)
		, A(InA)
	{
	}

	/** A colour from its packed ARGB word. */
	constexpr explicit FColor(uint32 InColor)
		: AlignmentDummy(InColor)
	{
	}

	/** The packed ARGB word. */
	uint32& DWColor()
	{
		return AlignmentDummy;
	}

	/** The packed ARGB word. */
	const uint32& DWColor() const
	{
		return AlignmentDummy;
	}

	bool operator==(const FColor& Other) const
	{
		return DWColor() == Other.DWColor();
	}

	bool operator!=(const FColor& Other) const
	{
		return !(*this == Other);
	}

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;
};

static_assert(sizeof(FColor) == 4 && alignof(FColor) == 4, "FColor must be one packed 32-bit word");
