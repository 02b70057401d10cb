/*
 * Opens projects, finds their plugins and runs the loading phases, then checks which modules load,
 * in what order, and which problems are reported. Some tests read this repository's own project,
 * while others write descriptors into a temporary folder. The project, plugin and module managers
 * are shared by the tests, so a test first opens its project and refreshes the plugin list, and
 * its modules are unloaded afterwards. Descriptor names resolve to recording modules registered
 * once for the suite.
 */
#include "Interfaces/IPluginManager.h"
#include "Interfaces/IProjectManager.h"
#include "ProjectsTestHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	// File names are appended directly, so QUARNATEL_SOURCE_DIR has to end with a slash.
	const FString RepositoryDir = FString(QUARNATEL_SOURCE_DIR);

	/** For each phase that loaded something, in phase order: the phase and the modules it loaded, in load order. */
	using FPhaseLoads = std::vector<std::pair<std::string, std::vector<std::string>>>;

	/** Messages of a list that hold Fragment. */
	int32 CountMessagesHolding(const TArray<FString>& Messages, const char* Fragment)
	{
		int32 Count = 0;
		for (const FString& Message : Messages)
		{
			// Counts messages, not occurrences: a message that holds Fragment twice still adds
			// one.
			Count += Utf8(Message).find(Fragment) != std::string::npos ? 1 : 0;
		}
		return Count;
	}

	class FProjectLoadingTest : public ::testing::Test
	{
	protected:
		// Runs once for the suite because each registration uses up one of the 32 slots in
		// RegisterRecordingModule. These fifteen names fit, but registering them before each test
		// would exceed the slots at the third test.
		static void SetUpTestSuite()
		{
			// Modules that must stay unloaded, such as SampleEditor and TurnedOffModule, are
			// registered too. If one were loaded by mistake it would appear in the phase lists.
			// BrokenGame and BrokenPluginModule are left out so that their loads fail.
			for (const char* Name : {"MySQL", "Quarnatel", "SampleGame", "SampleEditor", "SampleLate", "SampleFirst", "SampleSecond",
				"ProjectPluginModule", "EngineCopyModule", "TurnedOffModule", "NestedModule", "InnerModule", "EngineWantedModule", "EngineIdleModule", "EngineOnModule"})
			{
				RegisterRecordingModule(Name);
			}
		}

		void TearDown() override
		{
			FModuleManager::Get().UnloadModulesAtShutdown();
			// Root stays empty in a test that writes no files, and then there is no folder to
			// remove.
			if (!Root.empty())
			{
				fs::remove_all(Root);
			}
		}

		/** Opens a project and finds its plugins, as the engine does before it loads anything. */
		void OpenProject(const FString& ProjectFile, const FString& EngineDir)
		{
			// The refresh comes last because plugins are looked for in the project's and the
			// engine's folders, and the project has a say in which are enabled.
			ASSERT_TRUE(IProjectManager::Get().LoadProjectFile(ProjectFile));
			IPluginManager::Get().SetEngineDirectory(EngineDir);
			IPluginManager::Get().RefreshPluginsList();
		}

		/** Runs every loading phase as the engine's start-up does: the plugins' modules of a phase, then the project's. */
		FPhaseLoads LoadEveryPhase()
		{
			FPhaseLoads Loads;
			for (int32 Phase = 0; Phase < ELoadingPhase::Max; ++Phase)
			{
				// A phase's modules are found by comparing lengths. The list is in load order and
				// nothing is unloaded in between, so the names past the old length are new. With
				// {MySQL} before and {MySQL, Quarnatel} after, the phase is credited with
				// {Quarnatel}.
				const std::vector<std::string> Before = LoadedModuleNames();
				EXPECT_TRUE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::Type(Phase)));
				EXPECT_TRUE(IProjectManager::Get().LoadModulesForProject(ELoadingPhase::Type(Phase)));
				const std::vector<std::string> After = LoadedModuleNames();
				// A phase that loads nothing gets no entry, so a second run over the same project
				// returns an empty list.
				if (After.size() > Before.size())
				{
					Loads.emplace_back(Utf8(ELoadingPhase::ToString(ELoadingPhase::Type(Phase))), std::vector<std::string>(After.begin() + Before.size(), After.end()));
				}
			}
			return Loads;
		}

		/** A path below this test's own folder, as an engine string. */
		FString PathOf(const std::string& RelativePath) const
		{
			return FString(UTF8_TO_TCHAR((Root / RelativePath).generic_string().c_str()));
		}

		void WriteFile(const std::string& RelativePath, const std::string& Contents)
		{
			if (Root.empty())
			{
				// Named after the process too: several builds' tests may run side by side.
				Root = fs::path(::testing::TempDir()) / ("ProjectLoading-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
				// Clears what an earlier run with the same process id may have left, since a stray
				// descriptor would be found as a plugin.
				fs::remove_all(Root);
			}
			const fs::path File = Root / RelativePath;
			fs::create_directories(File.parent_path());
			// The temporary stream is closed at the end of this statement, so the text is written
			// out before a manager reads the file.
			std::ofstream(File) << Contents;
		}

		/** A plugin descriptor with one module. */
		void WritePlugin(const std::string& RelativePath, const std::string& ModuleName, const std::string& LoadingPhase, const std::string& ExtraFields = "")
		{
			// ExtraFields lands between two fields of the JSON object, so a value that is not
			// empty must bring its own trailing comma, as in "EnabledByDefault": false, below.
			WriteFile(RelativePath, R"({ "FileVersion": 3, )" + ExtraFields + R"( "Modules": [ { "Name": ")" + ModuleName
				+ R"(", "Type": "Runtime", "LoadingPhase": ")" + LoadingPhase + R"(" } ] })");
		}

		/** A project and engine with plugins of every kind: see each plugin's comment. */
		void WriteSampleProject()
		{
			// SampleGame names no phase and is expected in Default. SampleFirst and SampleSecond
			// stand after SampleLate but load before it, because the phase counts before the place
			// in the file. Absent has no descriptor, and being optional it must not be reported.
			WriteFile("Sample/Sample.uproject", R"({
				"FileVersion": 3,
				"Modules": [
					{ "Name": "SampleGame", "Type": "Runtime" },
					{ "Name": "SampleEditor", "Type": "Editor" },
					{ "Name": "SampleLate", "Type": "ClientOnly", "LoadingPhase": "PostEngineInit" },
					{ "Name": "SampleFirst", "Type": "RuntimeNoCommandlet", "LoadingPhase": "PostConfigInit" },
					{ "Name": "SampleSecond", "Type": "CookedOnly", "LoadingPhase": "PostConfigInit" }
				],
				"Plugins": [
					{ "Name": "TurnedOff", "Enabled": false },
					{ "Name": "EngineWanted", "Enabled": true },
					{ "Name": "Absent", "Enabled": true, "Optional": true }
				]
			})");
			// Enabled: a project plugin that nothing mentions.
			WritePlugin("Sample/Plugins/Tools/ProjectPlugin/ProjectPlugin.uplugin", "ProjectPluginModule", "PreDefault");
			// Disabled by the project.
			WritePlugin("Sample/Plugins/TurnedOff/TurnedOff.uplugin", "TurnedOffModule", "PreDefault");
			// Disabled by its own descriptor.
			WritePlugin("Sample/Plugins/OffByDefault/OffByDefault.uplugin", "TurnedOffModule", "PreDefault", R"("EnabledByDefault": false,)");
			// Enabled; the plugin below it is part of it, not a plugin of its own.
			WritePlugin("Sample/Plugins/Nested/Nested.uplugin", "NestedModule", "Default");
			WritePlugin("Sample/Plugins/Nested/Inner/Inner.uplugin", "InnerModule", "Default");
			// Enabled by the project, although engine plugins are not by default.
			WritePlugin("Engine/Plugins/EngineWanted/EngineWanted.uplugin", "EngineWantedModule", "PreDefault");
			// Disabled: an engine plugin that nothing mentions.
			WritePlugin("Engine/Plugins/EngineIdle/EngineIdle.uplugin", "EngineIdleModule", "PreDefault");
			// Enabled by its own descriptor.
			WritePlugin("Engine/Plugins/EngineOn/EngineOn.uplugin", "EngineOnModule", "PostDefault", R"("EnabledByDefault": true,)");
			// Hidden by the project plugin of the same name.
			WritePlugin("Engine/Plugins/ProjectPlugin/ProjectPlugin.uplugin", "EngineCopyModule", "PreDefault", R"("EnabledByDefault": true,)");
		}

		// The running test's own folder. It is empty until the first WriteFile, so PathOf is
		// useful only after that.
		fs::path Root;
	};

	TEST_F(FProjectLoadingTest, TheRepositoryProjectLoadsMySQLBeforeTheGameModule)
	{
		OpenProject(RepositoryDir + TEXT("Quarnatel.uproject"), RepositoryDir + TEXT("Engine/"));

		// The comparison is exact, so it also proves that no other phase loads a module. MySQL is
		// up before the game module starts.
		EXPECT_EQ(LoadEveryPhase(), (FPhaseLoads{{"PreDefault", {"MySQL"}}, {"Default", {"Quarnatel"}}}));

		IPlugin* MySQL = IPluginManager::Get().FindPlugin(TEXT("MySQL"));
		ASSERT_NE(MySQL, nullptr);
		EXPECT_TRUE(MySQL->IsEnabled());
		EXPECT_EQ(MySQL->GetLoadedFrom(), EPluginLoadedFrom::Project);
		EXPECT_EQ(Utf8(MySQL->GetBaseDir()), Utf8(RepositoryDir + TEXT("Plugins/MySQL")));
	}

	TEST_F(FProjectLoadingTest, TheMissingVaRestPluginIsReportedOnceAndSkipped)
	{
		OpenProject(RepositoryDir + TEXT("Quarnatel.uproject"), RepositoryDir + TEXT("Engine/"));

		// Running all the phases twice would push the count past one if the problem were reported
		// again for each phase or each run.
		LoadEveryPhase();
		LoadEveryPhase();

		EXPECT_EQ(IPluginManager::Get().FindPlugin(TEXT("VaRest")), nullptr);
		const TArray<FString>& Problems = IPluginManager::Get().GetReportedProblems();
		ASSERT_EQ(Problems.Num(), 1);
		EXPECT_EQ(Utf8(Problems[0]), "The project enables the plugin 'VaRest', which is not present; it is skipped.");
	}

	TEST_F(FProjectLoadingTest, PluginsAreEnabledByTheirPlaceTheirDescriptorAndTheProject)
	{
		WriteSampleProject();
		OpenProject(PathOf("Sample/Sample.uproject"), PathOf("Engine"));

		const struct
		{
			const TCHAR* Name;
			bool bEnabled;
			EPluginLoadedFrom LoadedFrom;
		} Cases[] =
		{
			{TEXT("ProjectPlugin"), true, EPluginLoadedFrom::Project},
			{TEXT("TurnedOff"), false, EPluginLoadedFrom::Project},
			{TEXT("OffByDefault"), false, EPluginLoadedFrom::Project},
			{TEXT("Nested"), true, EPluginLoadedFrom::Project},
			{TEXT("EngineWanted"), true, EPluginLoadedFrom::Engine},
			{TEXT("EngineIdle"), false, EPluginLoadedFrom::Engine},
			{TEXT("EngineOn"), true, EPluginLoadedFrom::Engine},
		};
		for (const auto& Case : Cases)
		{
			const IPlugin* Plugin = IPluginManager::Get().FindPlugin(Case.Name);
			ASSERT_NE(Plugin, nullptr) << Utf8(Case.Name);
			EXPECT_EQ(Plugin->IsEnabled(), Case.bEnabled) << Utf8(Case.Name);
			EXPECT_EQ(Plugin->GetLoadedFrom(), Case.LoadedFrom) << Utf8(Case.Name);
		}
		EXPECT_EQ(IPluginManager::Get().FindPlugin(TEXT("Inner")), nullptr);
		// Nine descriptors are written but seven plugins are found: Inner belongs to Nested, and
		// the engine's ProjectPlugin is hidden by the project's. The four enabled ones are
		// ProjectPlugin, Nested, EngineWanted and EngineOn.
		EXPECT_EQ(IPluginManager::Get().GetDiscoveredPlugins().Num(), int32(UE_ARRAY_COUNT(Cases)));
		EXPECT_EQ(IPluginManager::Get().GetEnabledPlugins().Num(), 4);
		EXPECT_EQ(IPluginManager::Get().GetReportedProblems().Num(), 0) << "an optional plugin that is absent is no problem";
	}

	TEST_F(FProjectLoadingTest, EachPhaseLoadsItsModulesOfThisProgramPluginsFirst)
	{
		WriteSampleProject();
		OpenProject(PathOf("Sample/Sample.uproject"), PathOf("Engine"));

		// In PreDefault the project's plugin comes before the engine's, and in Default the
		// plugin's NestedModule comes before the project's SampleGame. SampleEditor is absent
		// because editor modules are not loaded in this program.
		EXPECT_EQ(LoadEveryPhase(), (FPhaseLoads{
			{"PostConfigInit", {"SampleFirst", "SampleSecond"}},
			{"PreDefault", {"ProjectPluginModule", "EngineWantedModule"}},
			{"Default", {"NestedModule", "SampleGame"}},
			{"PostDefault", {"EngineOnModule"}},
			{"PostEngineInit", {"SampleLate"}}}));
	}

	TEST_F(FProjectLoadingTest, AModuleWithoutAFactoryFailsItsPhaseAndIsReportedOnce)
	{
		WriteFile("Broken/Broken.uproject", R"({ "FileVersion": 3, "Modules": [ { "Name": "BrokenGame", "Type": "Runtime" } ] })");
		WritePlugin("Broken/Plugins/BrokenPlugin/BrokenPlugin.uplugin", "BrokenPluginModule", "Default");
		OpenProject(PathOf("Broken/Broken.uproject"), FString());

		// Both attempts must fail, yet the counts below allow one message for each module.
		for (int32 Attempt = 0; Attempt < 2; ++Attempt)
		{
			EXPECT_FALSE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::Default));
			EXPECT_FALSE(IProjectManager::Get().LoadModulesForProject(ELoadingPhase::Default));
		}
		// Nothing is listed for PostDefault, so it succeeds: a missing module fails its own phase,
		// not the whole project.
		EXPECT_TRUE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::PostDefault));
		EXPECT_TRUE(IProjectManager::Get().LoadModulesForProject(ELoadingPhase::PostDefault));

		EXPECT_EQ(CountMessagesHolding(IProjectManager::Get().GetReportedProblems(),
			"The game module 'BrokenGame' could not be found: no module of that name is linked into the program."), 1);
		EXPECT_EQ(CountMessagesHolding(IPluginManager::Get().GetReportedProblems(),
			"The module 'BrokenPluginModule' of the plugin 'BrokenPlugin' could not be found"), 1);
	}

	TEST_F(FProjectLoadingTest, AProjectThatCannotBeReadKeepsTheCurrentOne)
	{
		OpenProject(RepositoryDir + TEXT("Quarnatel.uproject"), FString());
		// The JSON stops after a comma, so parsing fails before any field could be used.
		WriteFile("Bad/Bad.uproject", "{ \"FileVersion\": 3,");

		EXPECT_FALSE(IProjectManager::Get().LoadProjectFile(PathOf("Bad/Bad.uproject")));

		EXPECT_EQ(Utf8(IProjectManager::Get().GetProjectFilePath()), Utf8(RepositoryDir + TEXT("Quarnatel.uproject")));
		// The path and the parsed descriptor are both checked, since a failed load must replace
		// neither of them.
		ASSERT_NE(IProjectManager::Get().GetCurrentProject(), nullptr);
		EXPECT_EQ(Utf8(IProjectManager::Get().GetCurrentProject()->EngineAssociation), "4.22");
		EXPECT_EQ(CountMessagesHolding(IProjectManager::Get().GetReportedProblems(), "Bad.uproject: Not valid JSON"), 1);
	}
}
