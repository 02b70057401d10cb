/*
 * Reports failed checks on stderr through one shared helper; a failed assertion then aborts the
 * process, while a failed ensure returns to its caller.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <cstdlib>

namespace
{
	void PrintFailure(const ANSICHAR* Kind, const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Message)
	{
		const FTCHARToUTF8 MessageUtf8(Message);
		std::fprintf(stderr, "%s failed: %s [File:%s] [Line: %d]\n", Kind, Expression, File, (int)Line);
		if (MessageUtf8.Length() > 0)
		{
			std::fprintf(stderr, "%s\n", MessageUtf8.Get());
		}
		// abort() need not flush open streams, so the report is pushed out before AssertFailed
		// reaches it.
		std::fflush(stderr);
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	PrintFailure("Assertion", Expression, File, Line, Message);
	std::abort();
}

void FDebug::EnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	PrintFailure("Ensure condition", Expression, File, Line, Message);
}
