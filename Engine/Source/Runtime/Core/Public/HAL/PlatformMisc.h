#pragma once

#include "CoreTypes.h"

/** Platform services that need none of the engine to be up. */
struct CORE_API FPlatformMisc
{
	/** Writes the message as UTF-8, followed by a newline, to standard error; a null message writes only the newline. */
	static void LowLevelOutputDebugString(const TCHAR* Message);
};
