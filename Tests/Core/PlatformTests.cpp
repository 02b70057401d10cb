/*
 * Compares the platform layer's executable paths with what realpath gives, checks that threads
 * calling BaseDir at once get the same pointer, and compares captured standard error with the
 * expected UTF-8 bytes.
 */
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"

#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
	std::string Utf8(const TCHAR* Text)
	{
		return FTCHARToUTF8(Text).Get();
	}

	/** The test program's own path, found from the name it was started by rather than from /proc. */
	std::string ResolvedInvocationPath()
	{
		char Resolved[PATH_MAX];
		// A failed lookup gives an empty string, which the caller asserts against before using it.
		return realpath(program_invocation_name, Resolved) ? Resolved : "";
	}
}

TEST(PlatformProcessTest, BaseDirIsTheExecutablesDirectoryWithTrailingSlash)
{
	const std::string Executable = ResolvedInvocationPath();
	ASSERT_FALSE(Executable.empty());
	// The + 1 keeps the slash: "/a/b/tests" gives "/a/b/".
	const std::string ExpectedDir = Executable.substr(0, Executable.rfind('/') + 1);

	const std::string BaseDir = Utf8(FPlatformProcess::BaseDir());
	EXPECT_EQ(BaseDir, ExpectedDir);
	ASSERT_FALSE(BaseDir.empty());
	EXPECT_EQ(BaseDir.back(), '/');
	EXPECT_EQ(BaseDir.find('\\'), std::string::npos);
	EXPECT_EQ(Utf8(FPlatformProcess::ExecutablePath()), Executable);
}

TEST(PlatformProcessTest, BaseDirIsWorkedOutOnceForAllThreads)
{
	std::vector<const TCHAR*> Seen(8, nullptr);
	std::vector<std::thread> Threads;
	for (size_t Index = 0; Index < Seen.size(); ++Index)
	{
		Threads.emplace_back([&Seen, Index] { Seen[Index] = FPlatformProcess::BaseDir(); });
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (const TCHAR* Dir : Seen)
	{
		// Compares pointers, not text, so a second buffer with equal contents would fail.
		EXPECT_EQ(Dir, FPlatformProcess::BaseDir());
	}
}

TEST(PlatformMiscTest, LowLevelOutputDebugStringWritesUtf8LineToStderr)
{
	::testing::internal::CaptureStderr();
	FPlatformMisc::LowLevelOutputDebugString(u"Plugin 'MySQL' \u00E9\U0001F600 missing");
	// Null text still writes a line end, the second of the two newlines expected below.
	FPlatformMisc::LowLevelOutputDebugString(nullptr);
	const std::string Written = ::testing::internal::GetCapturedStderr();
	EXPECT_EQ(Written, "Plugin 'MySQL' \xC3\xA9\xF0\x9F\x98\x80 missing\n\n");
}
