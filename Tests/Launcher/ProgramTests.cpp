// The program Quarnatel as a user runs it, against the throwaway server: a content file with a
// mistake stops it before anything reaches the server.
#include "CaseTables.h"
#include "GeneralLog.h"
#include "ProgramRun.h"
#include "TestServer.h"

#include <gtest/gtest.h>

namespace
{
	const std::string ProgramPath = QUARNATEL_PROGRAM;
	const std::string ProjectDir = QUARNATEL_PROJECT_DIR;
	const std::string ErrorContentDir = LAUNCHER_TEST_CONTENT_DIR "Errors/";
	const std::string ExpectedDir = LAUNCHER_TEST_EXPECTED_DIR;
	const std::string MissingPluginReport = "The project enables the plugin 'VaRest', which is not present; it is skipped.\n";

	/** The login of the throwaway server, handed to content as run.sh hands it: in the environment. */
	std::map<std::string, std::string> ServerLogin()
	{
		const FTestServer& Server = FTestServer::Get();
		return {{"QUARNATEL_DB_HOST", Server.Host}, {"QUARNATEL_DB_USER", Server.User}, {"QUARNATEL_DB_PASSWORD", Server.Password}};
	}

	/** Runs a content file; the frame limit only stops content that never quits by itself. */
	FProgramRun RunContent(const std::string& ContentFile)
	{
		return RunProgram(ProgramPath, {ProjectDir + "Quarnatel.uproject", "-Content=" + ContentFile, "-Frames=300", "-NoColor"}, ServerLogin(), ProjectDir);
	}

	/** Named after the content file in Content/Errors. */
	struct FLoaderErrorCase : FNamedCase
	{
		const char* Message;
	};

	// Each file's first statement would run a statement on the server; the mistake comes after it.
	const FLoaderErrorCase LoaderErrorCases[] = {
		{"BadJson", ":22: expected JSON: syntax error while parsing object - unexpected string literal; expected '}'"},
		{"UnknownClass", ":22: expected a class by its reflected name, such as \"/Script/Engine.Actor\"; no class is named \"/Script/MySQL.MySQLHelperFunctions\""},
		{"UnknownFunction", ":22: expected a function that graphs can call on /Script/MySQL.MySQLHelperFunctionLib, found \"MySqlDBConnect\""},
		{"WrongArgumentType", ":24: expected a value of type bool, found the string \"yes\""},
		{"MissingArgument", ":24: expected an argument for every parameter of PrintString(InString, bPrintToScreen, bPrintToLog, Duration); bPrintToLog has none"},
		{"ExtraArgument", ":24: expected an input parameter of PrintString(InString, bPrintToScreen, bPrintToLog, Duration), found \"TextColor\""},
		{"UnknownVariable", ":24: expected the name of a variable of the level or of the event, found \"Greeting\""},
		{"UnsetEnvironmentVariable", ":24: expected the environment variable QUARNATEL_UNSET_IN_TESTS to be set, for ${QUARNATEL_UNSET_IN_TESTS}"},
		{"IntOutOfRange", ":23: expected an int between -2147483648 and 2147483647, found 3000000000"},
		// No such file in Content/Errors.
		{"Unreadable", ":1: expected a content file that can be read"},
	};

	using FLoaderErrorTest = ::testing::TestWithParam<FLoaderErrorCase>;

	TEST_P(FLoaderErrorTest, StopsTheProgramWithWhereAndWhatBeforeAnythingReachesTheServer)
	{
		const FLoaderErrorCase& Case = GetParam();
		const std::string File = ErrorContentDir + Case.Name + ".json";
		const FGeneralLog Log;

		const FProgramRun Run = RunContent(File);

		EXPECT_EQ(Run.ExitCode, 1);
		EXPECT_EQ(Run.Out, "");
		EXPECT_EQ(Run.Err, MissingPluginReport + File + Case.Message + "\n");
		EXPECT_TRUE(Log.ReadEntries().empty());
	}

	INSTANTIATE_TEST_SUITE_P(Launcher, FLoaderErrorTest, ::testing::ValuesIn(LoaderErrorCases), FCaseName());

	TEST(QuarnatelProgram, TheDemoShowsTheCheckedInTranscript)
	{
		// Nothing the demo shows changes from run to run, so the transcript is compared whole.
		const FProgramRun Run = RunContent(ProjectDir + "Content/Maps/Demo.json");

		EXPECT_EQ(Run.ExitCode, 0);
		EXPECT_EQ(Run.Err, MissingPluginReport);
		// The shipped program shows no on-screen text: the demo runs all the same and quits.
		EXPECT_EQ(Run.Out, UE_BUILD_SHIPPING ? std::string() : ReadFile(ExpectedDir + "Demo.transcript"));
	}
}
