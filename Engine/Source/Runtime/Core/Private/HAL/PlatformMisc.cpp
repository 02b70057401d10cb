#include "HAL/PlatformMisc.h"

#include "Containers/StringConv.h"

#include <cstdio>

void FPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	const FTCHARToUTF8 Utf8(Message);
	// One call, so that the line is not split by output of other threads.
	std::fprintf(stderr, "%s\n", Utf8.Get());
}
