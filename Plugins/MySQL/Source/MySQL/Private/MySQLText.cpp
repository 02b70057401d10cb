#include "MySQLText.h"

#include <cstring>

namespace MySQLText
{
	std::string ToUtf8(const FString& Text)
	{
		const FTCHARToUTF8 Converted(*Text, Text.Len());
		return std::string(Converted.Get(), Converted.Length());
	}

	FString FromUtf8(const std::string& Text)
	{
		const FUTF8ToTCHAR Converted(Text.data(), static_cast<int32>(Text.size()));
		return FString(Converted.Length(), Converted.Get());
	}

	void AppendFromUtf8(TArray<TCHAR>& Out, const std::string& Text)
	{
		const void* ZeroByte = std::memchr(Text.data(), 0, Text.size());
		const int32 ByteCount = static_cast<int32>(ZeroByte ? static_cast<const char*>(ZeroByte) - Text.data() : Text.size());
		// UTF-8 never takes fewer bytes than UTF-16 takes units, so the bytes' count is room enough.
		const int32 OldNum = Out.AddUninitialized(ByteCount);
		const int32 Written = FUTF8ToTCHAR_Convert::Convert(Out.GetData() + OldNum, ByteCount, Text.data(), ByteCount);
		Out.SetNumUninitialized(OldNum + Written);
	}
}
