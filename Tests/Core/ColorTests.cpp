// Values that an on-screen outcome message carries: its colour, its text scale and its text.
#include "Internationalization/Text.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
	// One row of the packing table. Packed has alpha in the top byte, then red, green and blue, so
	// opaque red is 0xFFFF0000.
	struct FColorCase
	{
		const char* Name;
		FColor Color;
		uint32 Packed;
	};

	// The last row gives every channel its own byte, so any swap of channels shows: 0x12, 0x34,
	// 0x56 and 0x78 pack to 0x78123456.
	const FColorCase ColorCases[] = {
		{ "Red", FColor::Red, 0xFFFF0000u },
		{ "Green", FColor::Green, 0xFF00FF00u },
		{ "Blue", FColor::Blue, 0xFF0000FFu },
		{ "White", FColor::White, 0xFFFFFFFFu },
		{ "Black", FColor::Black, 0xFF000000u },
		{ "Transparent", FColor::Transparent, 0x00000000u },
		{ "Yellow", FColor::Yellow, 0xFFFFFF00u },
		{ "Cyan", FColor::Cyan, 0xFF00FFFFu },
		{ "Magenta", FColor::Magenta, 0xFFFF00FFu },
		{ "Channels", FColor(0x12, 0x34, 0x56, 0x78), 0x78123456u },
	};
}

TEST(ColorTest, ChannelsPackAsArgb)
{
	for (const FColorCase& Case : ColorCases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Color.DWColor(), Case.Packed);
		// Unpacking is checked beside packing, so an error in just one direction cannot hide.
		EXPECT_EQ(FColor(Case.Packed), Case.Color);
	}
}

TEST(ColorTest, RedIsOpaqueFullRed)
{
	EXPECT_EQ(FColor::Red.R, 255);
	EXPECT_EQ(FColor::Red.G, 0);
	EXPECT_EQ(FColor::Red.B, 0);
	EXPECT_EQ(FColor::Red.A, 255);
	EXPECT_EQ(FColor::Red.DWColor(), 0xFFFF0000u);
}

TEST(ColorTest, MemoryOrderIsBgra)
{
	// The packed value is 0x04010203; in little-endian memory its lowest byte, blue, comes first,
	// giving 3, 2, 1, 4.
	const FColor Color(1, 2, 3, 4);
	uint8 Bytes[4];
	std::memcpy(Bytes, &Color, sizeof(Bytes));
	EXPECT_EQ(Bytes[0], 3);
	EXPECT_EQ(Bytes[1], 2);
	EXPECT_EQ(Bytes[2], 1);
	EXPECT_EQ(Bytes[3], 4);
}

TEST(ColorTest, DWColorWritesTheChannels)
{
	FColor Color;
	EXPECT_EQ(Color, FColor::Transparent);
	// DWColor also yields a writable reference. 0x80FF4020 splits into alpha 0x80, red 0xFF, green
	// 0x40 and blue 0x20.
	Color.DWColor() = 0x80FF4020u;
	EXPECT_EQ(Color, FColor(0xFF, 0x40, 0x20, 0x80));
	EXPECT_NE(Color, FColor::Red);
}

TEST(Vector2DTest, ConstantsAndComparison)
{
	EXPECT_EQ(FVector2D(), FVector2D::ZeroVector);
	EXPECT_EQ(FVector2D(1.0f, 1.0f), FVector2D::UnitVector);
	// Each of these two vectors differs from UnitVector in one component only, so a comparison
	// that ignored either component would fail.
	EXPECT_NE(FVector2D(1.0f, 0.0f), FVector2D::UnitVector);
	EXPECT_NE(FVector2D(0.0f, 1.0f), FVector2D::UnitVector);
}

TEST(TextTest, HoldsTheStringItWasMadeFrom)
{
	FString Source(u"Searched data successfully!");
	const FText Copied = FText::FromString(Source);
	const FText Moved = FText::FromString(FString(u"Searched data successfully!"));
	EXPECT_TRUE(Copied.ToString().Equals(Source, ESearchCase::CaseSensitive));
	EXPECT_TRUE(Copied.EqualTo(Moved));
	// The strings differ only in the case of their first letter, which pins EqualTo as
	// case-sensitive.
	EXPECT_FALSE(Copied.EqualTo(FText::FromString(FString(u"searched data successfully!"))));
	EXPECT_FALSE(Copied.IsEmpty());
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().EqualTo(FText()));
}
