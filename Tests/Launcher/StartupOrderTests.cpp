// The engine loop in-process, on a project of recording modules: start-up by loading phase,
// default objects before any content, shut-down in reverse.
#include "CaseTables.h"
#include "LaunchEngineLoop.h"
#include "LauncherTestLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace
{
	const FString StartupProjectDir = FString(LAUNCHER_TEST_CONTENT_DIR) + TEXT("StartupProject/");

	// Runs the whole engine loop in this process and compares the complete event list. The list is
	// not cleared first, so nothing may have recorded an event in the process before this test.
	TEST(EngineLoop, StartsModulesByPhaseBuildsDefaultObjectsFirstAndShutsDownInReverse)
	{
		// Two frames, which is why Content.Tick is expected exactly twice.
		const TArray<FString> Args = {StartupProjectDir + TEXT("Startup.uproject"), TEXT("-Content=") + StartupProjectDir + TEXT("Startup.json"), TEXT("-Frames=2")};

		EXPECT_EQ(GuardedMain(Args), 0);

		// The four shut-down entries mirror the four start-up entries, and the content's events
		// lie between the two groups.
		const std::vector<std::string> Expected = {
			"LauncherTestObject.DefaultObject",
			"StartupEarliest.StartupModule",
			"StartupPlugin.StartupModule",
			"StartupGame.StartupModule",
			"StartupLate.StartupModule",
			"Content.BeginPlay",
			"Content.Tick",
			"Content.Tick",
			"StartupLate.ShutdownModule",
			"StartupGame.ShutdownModule",
			"StartupPlugin.ShutdownModule",
			"StartupEarliest.ShutdownModule",
		};
		EXPECT_EQ(LauncherTestEvents(), Expected);
	}

	TEST(EngineLoop, ContentStatementsLoopBranchSetReadFieldsAndConstruct)
	{
		const TArray<FString> Args = {StartupProjectDir + TEXT("Startup.uproject"), TEXT("-Content=") + StartupProjectDir + TEXT("Statements.json"), TEXT("-Frames=5")};
		// The list belongs to the process, so events left by an earlier test are dropped before
		// this run.
		LauncherTestEvents().clear();

		EXPECT_EQ(GuardedMain(Args), 0);

		std::vector<std::string> ContentEvents;
		for (const std::string& Event : LauncherTestEvents())
		{
			// rfind with position 0 can match only at the start, which makes it a prefix test.
			// Module and default-object events are filtered out, since this test is about content
			// alone.
			if (Event.rfind("Content.", 0) == 0)
			{
				ContentEvents.push_back(Event);
			}
		}
		// The tick event quits in the first frame, so the frame limit is never reached.
		const std::vector<std::string> Expected = {"Content.0a", "Content.1b", "Content.2c", "Content.then", "Content.else", "Content.Kestrel",
			"Content.47", "Content.Object LauncherTestObject", "Content.Tick"};
		EXPECT_EQ(ContentEvents, Expected);
	}

	// One command line and what parsing it should give. ContentFile, MaxFrames and bNoColor are
	// compared only when bAccepted is true; Error is compared in both cases and is empty for an
	// accepted line.
	struct FCommandLineCase : FNamedCase
	{
		std::vector<const char*> Args;
		bool bAccepted;
		const char* ContentFile;
		// 0 stands for no frame limit, as in the first case, which passes no -Frames= switch.
		int32 MaxFrames;
		bool bNoColor;
		const char* Error;
	};

	// The accepted cases cover the defaults and free order and letter case: "-FRAMES=12" given
	// after the project still yields 12. Each rejected case pins the exact message, with the
	// offending text quoted in it.
	const FCommandLineCase CommandLineCases[] = {
		{"ProjectAloneGivesTheDemoAndNoLimit", {"Dir/Game.uproject"}, true, "Dir/Content/Maps/Demo.json", 0, false, ""},
		{"SwitchesInAnySpelling", {"-content=Map.json", "Game.uproject", "-FRAMES=12", "-nocolor"}, true, "Map.json", 12, true, ""},
		{"FramesMustBeAPositiveNumber", {"Game.uproject", "-Frames=0"}, false, "", 0, false, "-Frames= takes a number of frames from 1 to 999999999, not '0'"},
		{"FramesMustBeDigits", {"Game.uproject", "-Frames=5x"}, false, "", 0, false, "-Frames= takes a number of frames from 1 to 999999999, not '5x'"},
		{"UnknownSwitch", {"Game.uproject", "-Fast"}, false, "", 0, false, "unknown argument '-Fast'"},
		{"SecondProject", {"Game.uproject", "Other.uproject"}, false, "", 0, false, "unknown argument 'Other.uproject'"},
		{"NoProject", {"-Frames=3"}, false, "", 0, false, "no project file given"},
	};

	using FCommandLineTest = ::testing::TestWithParam<FCommandLineCase>;

	TEST_P(FCommandLineTest, ReadsTheEngineStyleCommandLine)
	{
		const FCommandLineCase& Case = GetParam();
		TArray<FString> Args;
		for (const char* Arg : Case.Args)
		{
			Args.Add(FString(UTF8_TO_TCHAR(Arg)));
		}
		FLaunchOptions Options;
		FString Error;

		// Stops the case when acceptance differs, because the options compared below would then
		// mean nothing.
		ASSERT_EQ(FLaunchOptions::Parse(Args, Options, Error), Case.bAccepted);

		EXPECT_EQ(std::string(TCHAR_TO_UTF8(*Error)), Case.Error);
		if (Case.bAccepted)
		{
			EXPECT_EQ(std::string(TCHAR_TO_UTF8(*Options.ContentFile)), Case.ContentFile);
			EXPECT_EQ(Options.MaxFrames, Case.MaxFrames);
			EXPECT_EQ(Options.bNoColor, Case.bNoColor);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Launcher, FCommandLineTest, ::testing::ValuesIn(CommandLineCases), FCaseName());

	// Which engine directories exist on disk for a case, and which of them the search should
	// return.
	struct FEngineDirectoryCase : FNamedCase
	{
		bool bEngineAtTheDefaultPlace;
		bool bForeignEngineDirExists;
		/** "default", "foreign" or "" for none. */
		const char* Expected;
	};

	const FEngineDirectoryCase EngineDirectoryCases[] = {
		{"TheDefaultPlaceComesFirst", true, true, "default"},
		{"TheBuildsDirectoryWhenThereIsNoneAtTheDefaultPlace", false, true, "foreign"},
		{"NoneWhenNeitherIsThere", false, false, ""},
	};

	using FEngineDirectoryTest = ::testing::TestWithParam<FEngineDirectoryCase>;

	// Builds a small directory tree for each case, runs the search on it and compares the path
	// found.
	TEST_P(FEngineDirectoryTest, IsFoundBesideTheProgramBeforeTheBuildsOwn)
	{
		namespace fs = std::filesystem;
		const FEngineDirectoryCase& Case = GetParam();
		// Process id and case name keep test runs that happen at the same time out of each other's
		// directories.
		const fs::path Root = fs::temp_directory_path() / ("EngineDirectoryTest_" + std::to_string(getpid()) + "_" + Case.Name);
		// Three levels below Root, so the default place, Root / "Engine", is reached from here as
		// ../../../Engine.
		const fs::path BaseDir = Root / "Project" / "Build" / "Binaries";
		fs::create_directories(BaseDir);
		if (Case.bEngineAtTheDefaultPlace)
		{
			fs::create_directories(Root / "Engine");
		}
		if (Case.bForeignEngineDirExists)
		{
			fs::create_directories(Root / "Installed" / "Engine");
		}
		// Directories are passed and expected with a closing slash, which a filesystem path does
		// not add by itself. The foreign path is passed even when the directory was not created,
		// as the last case needs.
		const FString Foreign = FString(UTF8_TO_TCHAR((Root / "Installed" / "Engine").string().c_str())) + TEXT("/");
		const std::string Expected = std::string(Case.Expected) == "default" ? (Root / "Engine").string() + "/"
			: std::string(Case.Expected) == "foreign" ? (Root / "Installed" / "Engine").string() + "/" : "";

		const FString Found = FindEngineDirectory(FString(UTF8_TO_TCHAR((BaseDir.string() + "/").c_str())), *Foreign);
		// The tree is removed before the comparison, so a failed expectation leaves nothing
		// behind; Found is only text by now.
		fs::remove_all(Root);

		EXPECT_EQ(std::string(TCHAR_TO_UTF8(*Found)), Expected);
	}

	INSTANTIATE_TEST_SUITE_P(Launcher, FEngineDirectoryTest, ::testing::ValuesIn(EngineDirectoryCases), FCaseName());
}
