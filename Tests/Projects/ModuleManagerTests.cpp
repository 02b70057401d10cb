/*
 * Drives the module manager through loading, lookup, unloading and shutdown, using four small
 * modules that the macros below link into the program. Each module appends its events to one
 * shared log, and the tests compare that log with exact lists, so a missing, extra or misplaced
 * call fails them. The manager is one object shared by the tests, so the fixture empties the log
 * before a test and unloads the modules after it. Factories that a test registers are not taken
 * back.
 */
#include "Modules/ModuleManager.h"
#include "ProjectsTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
	class FAlphaModule : public TRecordingModule<FDefaultModuleImpl>
	{
	public:
		FAlphaModule()
			: TRecordingModule("TestAlpha")
		{
		}
	};

	class FBetaGameModule : public TRecordingModule<FDefaultGameModuleImpl>
	{
	public:
		FBetaGameModule()
			: TRecordingModule("TestBeta")
		{
		}
	};

	/** Loads TestAlpha while it starts, as a module that depends on another does. */
	class FDependentModule : public TRecordingModule<FDefaultModuleImpl>
	{
	public:
		FDependentModule()
			: TRecordingModule("TestDependent")
		{
		}

		void StartupModule() override
		{
			// Nests one load inside another: TestAlpha is fully started before this module records
			// its own StartupModule. The checked form stops the program if TestAlpha cannot be
			// loaded.
			FModuleManager::Get().LoadModuleChecked(FName("TestAlpha"));
			TRecordingModule::StartupModule();
		}
	};

	/** Stays loaded through UnloadModulesAtShutdown. */
	class FManualShutdownModule : public TRecordingModule<FDefaultModuleImpl>
	{
	public:
		FManualShutdownModule()
			: TRecordingModule("TestManual")
		{
		}

		bool SupportsAutomaticShutdown() override
		{
			return false;
		}
	};
}

// The second argument is the name the tests load by. It matches the string each constructor gives
// its recorder, so lookups and events share one spelling.
IMPLEMENT_MODULE(FAlphaModule, TestAlpha);
IMPLEMENT_GAME_MODULE(FBetaGameModule, TestBeta);
IMPLEMENT_MODULE(FDependentModule, TestDependent);
IMPLEMENT_MODULE(FManualShutdownModule, TestManual);

namespace
{
	using FEvents = std::vector<std::string>;

	class FModuleManagerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ModuleEvents().clear();
		}

		void TearDown() override
		{
			// TestManual refuses automatic shutdown, so without this line it would survive the
			// next call and fail the count. The result is ignored because only one test loads it.
			Manager.UnloadModule(FName("TestManual"));
			Manager.UnloadModulesAtShutdown();
			EXPECT_EQ(Manager.GetModuleCount(), 0);
		}

		FModuleManager& Manager = FModuleManager::Get();
	};

	TEST_F(FModuleManagerTest, FirstLoadCreatesAndStartsTheModuleLaterLoadsAnswerTheSameObject)
	{
		IModuleInterface* First = Manager.LoadModule(FName("TestAlpha"));
		IModuleInterface* Second = Manager.LoadModule(FName("TestAlpha"));

		ASSERT_NE(First, nullptr);
		EXPECT_EQ(Second, First);
		EXPECT_EQ(Manager.GetModule(FName("TestAlpha")), First);
		EXPECT_TRUE(Manager.IsModuleLoaded(FName("TestAlpha")));
		// Two loads leave one creation and one start. PostLoadCallback would be recorded as well,
		// so the exact list also shows that a load does not call it.
		EXPECT_EQ(ModuleEvents(), (FEvents{"TestAlpha.Created", "TestAlpha.StartupModule"}));
	}

	TEST_F(FModuleManagerTest, ModulesAnswerWhetherTheyAreGameModules)
	{
		// Neither module overrides IsGameModule; the answers come from their bases,
		// FDefaultModuleImpl and FDefaultGameModuleImpl.
		EXPECT_FALSE(FModuleManager::LoadModuleChecked<FAlphaModule>(FName("TestAlpha")).IsGameModule());
		EXPECT_TRUE(FModuleManager::LoadModuleChecked<FBetaGameModule>(FName("TestBeta")).IsGameModule());
		EXPECT_TRUE(FModuleManager::GetModuleChecked<FBetaGameModule>(FName("TestBeta")).IsGameModule());
	}

	TEST_F(FModuleManagerTest, UnloadShutsTheModuleDownOnceAndDeletesIt)
	{
		Manager.LoadModule(FName("TestAlpha"));
		ModuleEvents().clear();

		EXPECT_TRUE(Manager.UnloadModule(FName("TestAlpha")));
		// Nothing is loaded under the name any more, so the second call answers false and must add
		// no event to the list checked below.
		EXPECT_FALSE(Manager.UnloadModule(FName("TestAlpha")));

		EXPECT_FALSE(Manager.IsModuleLoaded(FName("TestAlpha")));
		EXPECT_EQ(Manager.GetModule(FName("TestAlpha")), nullptr);
		EXPECT_EQ(ModuleEvents(), (FEvents{"TestAlpha.PreUnloadCallback", "TestAlpha.ShutdownModule", "TestAlpha.Deleted"}));
	}

	TEST_F(FModuleManagerTest, ShutdownUnloadsInReverseLoadOrder)
	{
		Manager.LoadModule(FName("TestBeta"));
		Manager.LoadModule(FName("TestAlpha"));
		// Asserted first, because the reversed order below proves nothing unless TestBeta really
		// precedes TestAlpha here.
		ASSERT_EQ(LoadedModuleNames(), (FEvents{"TestBeta", "TestAlpha"}));
		ModuleEvents().clear();

		Manager.UnloadModulesAtShutdown();

		EXPECT_EQ(Manager.GetModuleCount(), 0);
		EXPECT_EQ(ModuleEvents(), (FEvents{
			"TestAlpha.PreUnloadCallback", "TestAlpha.ShutdownModule", "TestAlpha.Deleted",
			"TestBeta.PreUnloadCallback", "TestBeta.ShutdownModule", "TestBeta.Deleted"}));
	}

	TEST_F(FModuleManagerTest, AModuleLoadedDuringAnotherOnesStartupIsShutDownAfterIt)
	{
		Manager.LoadModule(FName("TestDependent"));
		// The list follows the order in which startups completed, not the order of the requests:
		// TestDependent was asked for first but stands second. Unloading from the end therefore
		// stops it while TestAlpha is still running.
		EXPECT_EQ(LoadedModuleNames(), (FEvents{"TestAlpha", "TestDependent"}));
		ModuleEvents().clear();

		Manager.UnloadModulesAtShutdown();

		EXPECT_EQ(ModuleEvents(), (FEvents{
			"TestDependent.PreUnloadCallback", "TestDependent.ShutdownModule", "TestDependent.Deleted",
			"TestAlpha.PreUnloadCallback", "TestAlpha.ShutdownModule", "TestAlpha.Deleted"}));
	}

	TEST_F(FModuleManagerTest, ShutdownLeavesModulesThatDoNotSupportAutomaticShutdown)
	{
		Manager.LoadModule(FName("TestManual"));
		Manager.LoadModule(FName("TestAlpha"));

		Manager.UnloadModulesAtShutdown();

		EXPECT_EQ(LoadedModuleNames(), (FEvents{"TestManual"}));
	}

	TEST_F(FModuleManagerTest, AnUnknownNameLoadsNothing)
	{
		// Starts as Success so that the check below proves the call wrote a reason.
		EModuleLoadResult FailureReason = EModuleLoadResult::Success;

		EXPECT_EQ(Manager.LoadModuleWithFailureReason(FName("NoSuchModule"), FailureReason), nullptr);

		EXPECT_EQ(FailureReason, EModuleLoadResult::FileNotFound);
		EXPECT_FALSE(Manager.ModuleExists(TEXT("NoSuchModule")));
		EXPECT_FALSE(Manager.IsModuleLoaded(FName("NoSuchModule")));
		EXPECT_EQ(Manager.GetModuleCount(), 0);
	}

	TEST_F(FModuleManagerTest, FactoriesStillLoadTheirModulesAfterTheRegistryHasGrownAndMoved)
	{
		// Enough names that the registry's storage is moved several times after the first one.
		for (int32 Index = 0; Index < 300; ++Index)
		{
			Manager.RegisterStaticallyLinkedModule(FName(*(FString(TEXT("TestMany")) + FString::FromInt(Index))), []() -> IModuleInterface* { return new FDefaultModuleImpl(); });
		}

		for (int32 Index = 0; Index < 300; ++Index)
		{
			ASSERT_NE(Manager.LoadModule(FName(*(FString(TEXT("TestMany")) + FString::FromInt(Index)))), nullptr) << Index;
		}
		// TestAlpha comes from a macro, not from the loop, so its entry too has to survive the
		// growth.
		EXPECT_NE(Manager.LoadModule(FName("TestAlpha")), nullptr);
	}

	TEST_F(FModuleManagerTest, AFactoryThatGivesNoObjectFailsTheLoad)
	{
		Manager.RegisterStaticallyLinkedModule(FName("TestNullFactory"), []() -> IModuleInterface* { return nullptr; });
		EModuleLoadResult FailureReason = EModuleLoadResult::Success;

		EXPECT_EQ(Manager.LoadModuleWithFailureReason(FName("TestNullFactory"), FailureReason), nullptr);

		// The name is registered, so the reason is not the FileNotFound of an unknown name, and
		// ModuleExists stays true.
		EXPECT_EQ(FailureReason, EModuleLoadResult::FailedToInitialize);
		EXPECT_TRUE(Manager.ModuleExists(TEXT("TestNullFactory")));
		EXPECT_FALSE(Manager.IsModuleLoaded(FName("TestNullFactory")));
	}

	TEST_F(FModuleManagerTest, RegisteredModulesExistByNameInAnySpelling)
	{
		EXPECT_TRUE(Manager.ModuleExists(TEXT("TestAlpha")));
		// Names match without regard to case, and asking whether a module exists does not load it.
		EXPECT_TRUE(Manager.ModuleExists(TEXT("testalpha")));
		EXPECT_FALSE(Manager.IsModuleLoaded(FName("TestAlpha")));
	}

	using FModuleManagerDeathTest = FModuleManagerTest;

	// GoogleTest runs suites whose names end in DeathTest before the others. The checked call dies
	// in a child process, and its error output must hold the quoted text.
	TEST_F(FModuleManagerDeathTest, LoadModuleCheckedStopsTheProgramForAModuleThatCannotBeLoaded)
	{
		EXPECT_DEATH(Manager.LoadModuleChecked(FName("NoSuchModule")), "could not be loaded");
	}
}
