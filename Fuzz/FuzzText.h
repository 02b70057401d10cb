// Fuzz input as an engine string: the bytes read as UTF-8 (every byte counts, zero bytes
// included), the way a file's text reaches the code under test.

#pragma once

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <cstddef>
#include <cstdint>

namespace FuzzSupport
{
	inline FString TextFromBytes(const uint8_t* Data, size_t Size)
	{
		FString Text;
		const ANSICHAR* Source = reinterpret_cast<const ANSICHAR*>(Data);
		const int32 Length = FUTF8ToTCHAR_Convert::ConvertedLength(Source, int32(Size));
		if (Length > 0)
		{
			TArray<TCHAR>& Chars = Text.GetCharArray();
			Chars.AddUninitialized(Length + 1);
			FUTF8ToTCHAR_Convert::Convert(Chars.GetData(), Length, Source, int32(Size));
			Chars[Length] = 0;
		}
		return Text;
	}
}
