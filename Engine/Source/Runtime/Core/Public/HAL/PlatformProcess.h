#pragma once

#include "CoreTypes.h"

/** Facts about the running process. */
struct CORE_API FPlatformProcess
{
	/**
	 * The directory of the running executable, with forward slashes and a trailing slash.
	 * Worked out on the first call and kept for the run; empty when it cannot be found out.
	 */
	static const TCHAR* BaseDir();

	/** The absolute path of the running executable; empty when it cannot be found out. */
	static const TCHAR* ExecutablePath();
};
