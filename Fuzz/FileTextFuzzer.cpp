// The decoder behind FFileHelper::LoadFileToString: a byte-order mark picks UTF-16 (in a file
// of even size) or UTF-8, anything else is UTF-8. The result is compared with the reference
// decoder; a text that was there before must be replaced, whatever the bytes.

#include "FuzzSupport.h"

#include "Containers/UnrealString.h"
#include "Misc/FileHelper.h"

#include <cstring>
#include <vector>

using FuzzSupport::Require;

namespace
{
	std::vector<char16_t> ExpectedText(const uint8_t* Data, size_t Size)
	{
		const bool bEven = Size % 2 == 0;
		if (bEven && Size >= 2 && ((Data[0] == 0xFF && Data[1] == 0xFE) || (Data[0] == 0xFE && Data[1] == 0xFF)))
		{
			const bool bBigEndian = Data[0] == 0xFE;
			std::vector<char16_t> Units;
			for (size_t Index = 2; Index + 1 < Size; Index += 2)
			{
				Units.push_back(bBigEndian ? char16_t((Data[Index] << 8) | Data[Index + 1]) : char16_t((Data[Index + 1] << 8) | Data[Index]));
			}
			return Units;
		}
		if (Size >= 3 && Data[0] == 0xEF && Data[1] == 0xBB && Data[2] == 0xBF)
		{
			return FuzzSupport::ReferenceUtf8ToUtf16(Data + 3, Size - 3);
		}
		return FuzzSupport::ReferenceUtf8ToUtf16(Data, Size);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FString Result(TEXT("a text from before, long enough to hold memory of its own"));
	FFileHelper::BufferToString(Result, Data, int32(Size));

	const std::vector<char16_t> Expected = ExpectedText(Data, Size);
	const TArray<TCHAR>& Chars = Result.GetCharArray();
	if (Expected.empty())
	{
		Require(Result.IsEmpty() && Chars.Num() == 0, "an empty text holds characters or memory");
		return 0;
	}
	Require(Chars.Num() == int32(Expected.size()) + 1, "the text's length differs from the reference");
	Require(std::memcmp(Chars.GetData(), Expected.data(), Expected.size() * sizeof(TCHAR)) == 0, "the text differs from the reference");
	Require(Chars[int32(Expected.size())] == 0, "the text is not terminated");
	return 0;
}
