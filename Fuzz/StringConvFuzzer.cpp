// The UTF-8 and UTF-16 converters against the reference decoder and encoder: the same units
// for the same input, the exact lengths they announce, never a unit beyond a short buffer,
// and a short buffer filled with whole characters only.

#include "FuzzSupport.h"

#include "Containers/StringConv.h"

#include <algorithm>
#include <cstring>
#include <vector>

using FuzzSupport::Require;

namespace
{
	/** memcmp that also takes the null data of an empty vector. */
	bool SameBytes(const void* First, const void* Second, size_t Size)
	{
		return Size == 0 || std::memcmp(First, Second, Size) == 0;
	}

	void CheckUtf8ToUtf16(const uint8_t* Data, size_t Size)
	{
		const ANSICHAR* Source = reinterpret_cast<const ANSICHAR*>(Data);
		const std::vector<char16_t> Expected = FuzzSupport::ReferenceUtf8ToUtf16(Data, Size);
		const int32 Length = FUTF8ToTCHAR_Convert::ConvertedLength(Source, int32(Size));
		Require(Length == int32(Expected.size()), "UTF-8: ConvertedLength differs from the reference");

		// One unit of room to spare, marked, shows a write past the announced length.
		std::vector<TCHAR> Units(Expected.size() + 1, TCHAR(0x5A5A));
		const int32 Written = FUTF8ToTCHAR_Convert::Convert(Units.data(), Length, Source, int32(Size));
		Require(Written == Length, "UTF-8: Convert wrote other than ConvertedLength");
		Require(SameBytes(Units.data(), Expected.data(), Expected.size() * sizeof(TCHAR)), "UTF-8: units differ from the reference");
		Require(Units[Expected.size()] == TCHAR(0x5A5A), "UTF-8: Convert wrote past its room");

		// Too little room: a prefix of the text that does not split a surrogate pair.
		if (Length > 0)
		{
			const int32 Room = Length - 1;
			std::vector<TCHAR> Short(size_t(Room) + 1, TCHAR(0x5A5A));
			const int32 ShortWritten = FUTF8ToTCHAR_Convert::Convert(Short.data(), Room, Source, int32(Size));
			Require(ShortWritten >= 0 && ShortWritten <= Room, "UTF-8: Convert overran a short buffer");
			Require(Short[size_t(Room)] == TCHAR(0x5A5A), "UTF-8: Convert wrote past a short buffer");
			Require(SameBytes(Short.data(), Expected.data(), size_t(ShortWritten) * sizeof(TCHAR)), "UTF-8: a short conversion is no prefix");
			Require(ShortWritten == 0 || !(Short[size_t(ShortWritten) - 1] >= 0xD800 && Short[size_t(ShortWritten) - 1] <= 0xDBFF),
				"UTF-8: a short conversion ends in half a pair");
		}

		// The NUL-terminated form ends at the first zero byte.
		const FUTF8ToTCHAR Converted(Source, int32(Size));
		const size_t ZeroAt = std::find(Data, Data + Size, uint8_t(0)) - Data;
		const std::vector<char16_t> UpToZero = FuzzSupport::ReferenceUtf8ToUtf16(Data, ZeroAt);
		Require(Converted.Length() == int32(UpToZero.size()), "UTF-8: FUTF8ToTCHAR length differs");
		Require(SameBytes(Converted.Get(), UpToZero.data(), UpToZero.size() * sizeof(TCHAR)) && Converted.Get()[UpToZero.size()] == 0,
			"UTF-8: FUTF8ToTCHAR differs");
	}

	void CheckUtf16ToUtf8(const uint8_t* Data, size_t Size)
	{
		std::vector<TCHAR> Source(Size / 2);
		if (!Source.empty())
		{
			std::memcpy(Source.data(), Data, Source.size() * sizeof(TCHAR));
		}
		const std::vector<uint8_t> Expected = FuzzSupport::ReferenceUtf16ToUtf8(reinterpret_cast<const char16_t*>(Source.data()), Source.size());
		const int32 Length = FTCHARToUTF8_Convert::ConvertedLength(Source.data(), int32(Source.size()));
		Require(Length == int32(Expected.size()), "UTF-16: ConvertedLength differs from the reference");

		std::vector<ANSICHAR> Bytes(Expected.size() + 1, ANSICHAR(0x5A));
		const int32 Written = FTCHARToUTF8_Convert::Convert(Bytes.data(), Length, Source.data(), int32(Source.size()));
		Require(Written == Length, "UTF-16: Convert wrote other than ConvertedLength");
		Require(SameBytes(Bytes.data(), Expected.data(), Expected.size()), "UTF-16: bytes differ from the reference");
		Require(Bytes[Expected.size()] == ANSICHAR(0x5A), "UTF-16: Convert wrote past its room");

		if (Length > 0)
		{
			const int32 Room = Length - 1;
			std::vector<ANSICHAR> Short(size_t(Room) + 1, ANSICHAR(0x5A));
			const int32 ShortWritten = FTCHARToUTF8_Convert::Convert(Short.data(), Room, Source.data(), int32(Source.size()));
			Require(ShortWritten >= 0 && ShortWritten <= Room, "UTF-16: Convert overran a short buffer");
			Require(Short[size_t(Room)] == ANSICHAR(0x5A), "UTF-16: Convert wrote past a short buffer");
			Require(SameBytes(Short.data(), Expected.data(), size_t(ShortWritten)), "UTF-16: a short conversion is no prefix");
			// Whole characters only: the byte after the prefix starts a character.
			Require((Expected[size_t(ShortWritten)] & 0xC0) != 0x80, "UTF-16: a short conversion ends inside a character");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	CheckUtf8ToUtf16(Data, Size);
	CheckUtf16ToUtf8(Data, Size);
	return 0;
}
