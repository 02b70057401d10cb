/*
 * Reads project and plugin descriptors and checks both the values taken from valid JSON and the
 * reasons given for invalid input. Two tests load the repository's own files, others pass JSON
 * text directly or use a temporary or missing file. The invalid project texts are a table run
 * through one parameterised test, which also checks that a failed read leaves the descriptor as it
 * was. The last tests cover the names of loading phases and host types, and which host types the
 * current build loads.
 */
#include "ModuleDescriptor.h"
#include "PluginDescriptor.h"
#include "ProjectDescriptor.h"
#include "ProjectsTestHelpers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

namespace
{
	// File names are appended without a slash, so the macro's path has to end with one.
	const FString RepositoryDir = FString(QUARNATEL_SOURCE_DIR);

	// Tied to the project file in the repository: adding, removing or reordering a module or
	// plugin there means changing the counts and indices here.
	TEST(FProjectDescriptorTest, ReadsTheRepositoryProject)
	{
		FProjectDescriptor Project;
		FText FailReason;

		// Ends the test on failure and prints the reason, since the checks below would only repeat
		// that nothing was read.
		ASSERT_TRUE(Project.Load(RepositoryDir + TEXT("Quarnatel.uproject"), FailReason)) << Utf8(FailReason.ToString());

		EXPECT_EQ(Project.FileVersion, 3);
		EXPECT_EQ(Utf8(Project.EngineAssociation), "4.22");
		// A fatal check, because the lines after it index into the list; the plugin count below
		// guards its entries in the same way.
		ASSERT_EQ(Project.Modules.Num(), 1);
		EXPECT_EQ(Utf8(Project.Modules[0].Name.ToString()), "Quarnatel");
		EXPECT_EQ(Project.Modules[0].Type, EHostType::Runtime);
		EXPECT_EQ(Project.Modules[0].LoadingPhase, ELoadingPhase::Default);
		ASSERT_EQ(Project.Plugins.Num(), 2);
		EXPECT_EQ(Utf8(Project.Plugins[0].Name), "MySQL");
		EXPECT_TRUE(Project.Plugins[0].bEnabled);
		EXPECT_EQ(Utf8(Project.Plugins[1].Name), "VaRest");
		EXPECT_TRUE(Project.Plugins[1].bEnabled);
		EXPECT_FALSE(Project.Plugins[1].bOptional);
		EXPECT_TRUE(Project.Plugins[1].MarketplaceURL.IsEmpty());
	}

	TEST(FPluginDescriptorTest, ReadsTheRepositoryMySQLPlugin)
	{
		FPluginDescriptor Plugin;
		FText FailReason;

		ASSERT_TRUE(Plugin.Load(RepositoryDir + TEXT("Plugins/MySQL/MySQL.uplugin"), FailReason)) << Utf8(FailReason.ToString());

		EXPECT_EQ(Plugin.FileVersion, 3);
		EXPECT_EQ(Utf8(Plugin.FriendlyName), "MySQL");
		EXPECT_FALSE(Plugin.bCanContainContent);
		// Unspecified is a third state beside enabled and disabled; ReadsEveryField shows that an
		// explicit false gives Disabled.
		EXPECT_EQ(Plugin.EnabledByDefault, EPluginEnabledByDefault::Unspecified);
		ASSERT_EQ(Plugin.Modules.Num(), 1);
		EXPECT_EQ(Utf8(Plugin.Modules[0].Name.ToString()), "MySQL");
		EXPECT_EQ(Plugin.Modules[0].Type, EHostType::Runtime);
		// Differs from the project's own module, which loads in the Default phase.
		EXPECT_EQ(Plugin.Modules[0].LoadingPhase, ELoadingPhase::PreDefault);
	}

	TEST(FPluginDescriptorTest, ReadsEveryField)
	{
		FPluginDescriptor Plugin;
		FText FailReason;

		// The values differ from key to key, so a mix-up shows: Version is 7 where FileVersion is
		// 3, and each of the four addresses has its own text. The module leaves out its loading
		// phase on purpose.
		ASSERT_TRUE(Plugin.Read(TEXT(R"({
			"FileVersion": 3, "Version": 7, "VersionName": "1.7", "FriendlyName": "Sample",
			"Description": "What it does", "Category": "Other", "CreatedBy": "Someone",
			"CreatedByURL": "https://example.com/", "DocsURL": "https://example.com/docs",
			"MarketplaceURL": "https://example.com/store", "SupportURL": "https://example.com/help",
			"EngineVersion": "4.22.0", "EnabledByDefault": false, "CanContainContent": true,
			"IsBetaVersion": true, "Installed": true,
			"Modules": [ { "Name": "SampleEditor", "Type": "Editor" } ]
		})"), FailReason)) << Utf8(FailReason.ToString());

		EXPECT_EQ(Plugin.Version, 7);
		EXPECT_EQ(Utf8(Plugin.VersionName), "1.7");
		EXPECT_EQ(Utf8(Plugin.FriendlyName), "Sample");
		EXPECT_EQ(Utf8(Plugin.Description), "What it does");
		EXPECT_EQ(Utf8(Plugin.Category), "Other");
		EXPECT_EQ(Utf8(Plugin.CreatedBy), "Someone");
		EXPECT_EQ(Utf8(Plugin.CreatedByURL), "https://example.com/");
		EXPECT_EQ(Utf8(Plugin.DocsURL), "https://example.com/docs");
		EXPECT_EQ(Utf8(Plugin.MarketplaceURL), "https://example.com/store");
		EXPECT_EQ(Utf8(Plugin.SupportURL), "https://example.com/help");
		EXPECT_EQ(Utf8(Plugin.EngineVersion), "4.22.0");
		EXPECT_EQ(Plugin.EnabledByDefault, EPluginEnabledByDefault::Disabled);
		EXPECT_TRUE(Plugin.bCanContainContent);
		EXPECT_TRUE(Plugin.bIsBetaVersion);
		EXPECT_TRUE(Plugin.bInstalled);
		ASSERT_EQ(Plugin.Modules.Num(), 1);
		EXPECT_EQ(Plugin.Modules[0].Type, EHostType::Editor);
		EXPECT_EQ(Plugin.Modules[0].LoadingPhase, ELoadingPhase::Default) << "a module without a phase loads with the game";
	}

	// One text that must be refused. The description appears in failure messages and also supplies
	// the test's name.
	struct FInvalidDescriptorCase
	{
		// Has to stay unique once everything but letters and digits is removed, because the rest
		// becomes the test name.
		const char* Description;
		const TCHAR* Text;
		/** Text that the failure reason must hold. */
		const char* ExpectedReason;
	};

	const FInvalidDescriptorCase InvalidProjectCases[] =
	{
		{"truncated JSON", TEXT(R"({ "FileVersion": 3, "Modules": [ )"), "Not valid JSON: parse error at line 1"},
		{"a number too large for a double", TEXT(R"({ "FileVersion": 3, "Size": 722.9999E722 })"), "Not valid JSON: number overflow parsing '722.9999E722'"},
		{"a missing comma", TEXT("{ \"FileVersion\": 3\n \"EngineAssociation\": \"4.22\" }"), "line 2"},
		{"not an object", TEXT(R"([ 3 ])"), "must be one JSON object"},
		{"no file version", TEXT(R"({ "EngineAssociation": "4.22" })"), "'FileVersion'"},
		{"a file version as text", TEXT(R"({ "FileVersion": "3" })"), "'FileVersion'"},
		{"a newer file version", TEXT(R"({ "FileVersion": 4 })"), "'FileVersion' 4 is not one this engine reads (1 to 3)"},
		{"modules that are not a list", TEXT(R"({ "FileVersion": 3, "Modules": { "Name": "Game" } })"), "'Modules' must be a list"},
		{"a module without a name", TEXT(R"({ "FileVersion": 3, "Modules": [ { "Type": "Runtime" } ] })"), "without a 'Name'"},
		{"a module without a type", TEXT(R"({ "FileVersion": 3, "Modules": [ { "Name": "Game" } ] })"), "Module 'Game' has no 'Type'"},
		{"an unknown module type", TEXT(R"({ "FileVersion": 3, "Modules": [ { "Name": "Game", "Type": "Server" } ] })"), "unknown 'Type' 'Server'"},
		{"an unknown loading phase", TEXT(R"({ "FileVersion": 3, "Modules": [ { "Name": "Game", "Type": "Runtime", "LoadingPhase": "Early" } ] })"), "unknown 'LoadingPhase' 'Early'"},
		{"a plugin reference without a name", TEXT(R"({ "FileVersion": 3, "Plugins": [ { "Enabled": true } ] })"), "'Plugins' entry without a 'Name'"},
		{"a plugin reference without Enabled", TEXT(R"({ "FileVersion": 3, "Plugins": [ { "Name": "VaRest" } ] })"), "'VaRest' must say whether it is 'Enabled'"},
	};

	// Google Test finds this by the argument's type, so it must stay in the same namespace as the
	// structure.
	void PrintTo(const FInvalidDescriptorCase& Case, std::ostream* Out)
	{
		*Out << Case.Description;
	}

	class FInvalidProjectDescriptorTest : public ::testing::TestWithParam<FInvalidDescriptorCase>
	{
	};

	// A refused text must do two things: give a reason that holds the expected fragment, and
	// change nothing in the descriptor.
	TEST_P(FInvalidProjectDescriptorTest, FailsWithAReasonAndKeepsTheDescriptor)
	{
		FProjectDescriptor Project;
		// A marker that a partial read would overwrite. The case without a file version carries
		// "4.22", which would replace "before" if fields were stored ahead of the check.
		Project.EngineAssociation = TEXT("before");
		FText FailReason;

		EXPECT_FALSE(Project.Read(GetParam().Text, FailReason));

		// Searches for a fragment, so the wording around it may change; the full reason is printed
		// when it is not found.
		EXPECT_NE(Utf8(FailReason.ToString()).find(GetParam().ExpectedReason), std::string::npos) << Utf8(FailReason.ToString());
		EXPECT_EQ(Utf8(Project.EngineAssociation), "before");
	}

	// Google Test allows no blanks in test names, so the lambda keeps letters and digits only: "a
	// missing comma" becomes "amissingcomma".
	INSTANTIATE_TEST_SUITE_P(Descriptors, FInvalidProjectDescriptorTest, ::testing::ValuesIn(InvalidProjectCases),
		[](const ::testing::TestParamInfo<FInvalidDescriptorCase>& Info)
		{
			std::string Name;
			for (const char* Character = Info.param.Description; *Character; ++Character)
			{
				// isalnum is undefined for negative values, which a plain char can hold, hence the
				// cast.
				if (std::isalnum(static_cast<unsigned char>(*Character)))
				{
					Name += *Character;
				}
			}
			return Name;
		});

	TEST(FPluginDescriptorTest, AMalformedFileFailsWithTheFileNameAndThePlaceOfTheError)
	{
		// The process id keeps test runs that go on at the same time from sharing one file.
		const std::string FileName = ::testing::TempDir() + "Malformed-" + std::to_string(::getpid()) + ".uplugin";
		std::ofstream(FileName) << "{\n\t\"FileVersion\": 3,\n\t\"Modules\": [ { \"Name\": \"Broken\" ]\n}\n";
		FPluginDescriptor Plugin;
		FText FailReason;

		EXPECT_FALSE(Plugin.Load(FString(FileName.c_str()), FailReason));

		std::remove(FileName.c_str());
		const std::string Reason = Utf8(FailReason.ToString());
		// Searching backwards from position 0 can only match at the very start, so 0 means that
		// the reason begins with the file name and the place of the error.
		EXPECT_EQ(Reason.rfind(FileName + ": Not valid JSON: parse error at line 3", 0), 0u) << Reason;
	}

	// Compares the whole reason, unlike the malformed case, as no parser text follows the path.
	TEST(FPluginDescriptorTest, AMissingFileFailsWithTheFileName)
	{
		FPluginDescriptor Plugin;
		FText FailReason;

		EXPECT_FALSE(Plugin.Load(TEXT("/nonexistent/Missing.uplugin"), FailReason));

		EXPECT_EQ(Utf8(FailReason.ToString()), "Could not read the descriptor file '/nonexistent/Missing.uplugin'");
	}

	// Turns each value into its name and back, once as written and once in another case: lower for
	// phases, upper for host types.
	TEST(FModuleDescriptorTest, PhaseAndHostTypeNamesReadBackInAnyCase)
	{
		// Relies on the values running from 0 to Max without gaps, so a new phase is covered
		// without a change here.
		for (int32 Phase = 0; Phase < ELoadingPhase::Max; ++Phase)
		{
			const FString Name = ELoadingPhase::ToString(ELoadingPhase::Type(Phase));
			EXPECT_EQ(ELoadingPhase::FromString(*Name), Phase) << Utf8(Name);
			EXPECT_EQ(ELoadingPhase::FromString(*Name.ToLower()), Phase) << Utf8(Name);
		}
		for (int32 Type = 0; Type < EHostType::Max; ++Type)
		{
			const FString Name = EHostType::ToString(EHostType::Type(Type));
			EXPECT_EQ(EHostType::FromString(*Name), Type) << Utf8(Name);
			EXPECT_EQ(EHostType::FromString(*Name.ToUpper()), Type) << Utf8(Name);
		}
		// Max is both the number of values and the answer for a name that is not known, so callers
		// can tell "Later" from a real phase.
		EXPECT_EQ(ELoadingPhase::FromString(TEXT("Later")), ELoadingPhase::Max);
		EXPECT_EQ(EHostType::FromString(TEXT("")), EHostType::Max);
	}

	TEST(FModuleDescriptorTest, OnlyHostTypesOfAGameAreLoaded)
	{
		// One row per host type. Only the Developer row depends on the build: it is expected to
		// load except where UE_BUILD_SHIPPING is set.
		const struct
		{
			EHostType::Type Type;
			bool bLoaded;
		} Cases[] =
		{
			{EHostType::Runtime, true},
			{EHostType::RuntimeNoCommandlet, true},
			{EHostType::RuntimeAndProgram, true},
			{EHostType::CookedOnly, true},
			{EHostType::Developer, !UE_BUILD_SHIPPING},
			{EHostType::Editor, false},
			{EHostType::EditorNoCommandlet, false},
			{EHostType::Program, false},
			{EHostType::ServerOnly, true},
			{EHostType::ClientOnly, true},
		};
		// Compares counts only, so a type listed twice could hide one left out.
		static_assert(UE_ARRAY_COUNT(Cases) == EHostType::Max, "Every host type needs a case");

		for (const auto& Case : Cases)
		{
			// The module's name is the same in each round, so only the host type varies; the
			// message names the type that failed.
			EXPECT_EQ(FModuleDescriptor(FName("Any"), Case.Type).IsLoadedInCurrentConfiguration(), Case.bLoaded) << Utf8(EHostType::ToString(Case.Type));
		}
	}
}
