#include "HAL/PlatformProcess.h"

#include "Containers/StringConv.h"

#include <climits>

#include <unistd.h>

namespace
{
	/**
	 * The executable's path and directory, read once from /proc/self/exe. Plain arrays, so the
	 * texts need no allocation and outlive every static destructor that might still ask for them.
	 */
	struct FExecutablePaths
	{
		/** A UTF-8 path of PATH_MAX bytes never needs more UTF-16 units than that. */
		TCHAR Executable[PATH_MAX + 1] = {};
		TCHAR Directory[PATH_MAX + 1] = {};

		FExecutablePaths()
		{
			ANSICHAR Utf8Path[PATH_MAX];
			const ssize_t Length = readlink("/proc/self/exe", Utf8Path, sizeof(Utf8Path));
			// A link that fills the whole buffer may have been cut short: better no path than a wrong one.
			if (Length <= 0 || Length >= ssize_t(sizeof(Utf8Path)))
			{
				return;
			}
			const int32 Units = FUTF8ToTCHAR_Convert::Convert(Executable, PATH_MAX, Utf8Path, int32(Length));
			Executable[Units] = 0;
			CopyDirectoryOf(Units);
		}

		/** Copies the executable's path up to and including its last slash. */
		void CopyDirectoryOf(int32 PathLength)
		{
			int32 SlashIndex = PathLength - 1;
			while (SlashIndex >= 0 && Executable[SlashIndex] != TCHAR('/'))
			{
				--SlashIndex;
			}
			for (int32 Index = 0; Index <= SlashIndex; ++Index)
			{
				Directory[Index] = Executable[Index];
			}
			Directory[SlashIndex + 1] = 0;
		}
	};

	const FExecutablePaths& GetExecutablePaths()
	{
		static const FExecutablePaths Paths;
		return Paths;
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	return GetExecutablePaths().Directory;
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	return GetExecutablePaths().Executable;
}
