#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>

// The program links the game module Quarnatel, whose IMPLEMENT_PRIMARY_GAME_MODULE defines the
// globals and operators tested here.

namespace
{
	// The engine's own projects quote the name; both spellings fill the buffer alike.
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("\"Quarnatel\""), 0) == u'Q', "quotes are not part of the name");
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("\"Quarnatel\""), 8) == u'l', "the name keeps its last unit");
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("\"Quarnatel\""), 9) == u'\0', "the closing quote is not part of the name");
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("Quarnatel"), 9) == u'\0', "the buffer's tail is zeros");

	/** Keeps the compiler from dropping an allocation whose block nothing reads. */
	void* volatile EscapedBlock = nullptr;

	TEST(FPrimaryGameModuleTest, TheProjectNameIsQuarnatelFollowedByZeros)
	{
		TCHAR Expected[64] = {};
		const std::u16string Name = u"Quarnatel";
		Name.copy(Expected, Name.size());

		ASSERT_EQ(sizeof(GInternalProjectName), sizeof(Expected));
		for (int32 Index = 0; Index < 64; ++Index)
		{
			EXPECT_EQ(GInternalProjectName[Index], Expected[Index]) << "at unit " << Index;
		}
	}

	TEST(FPrimaryGameModuleTest, TheEngineDirectoryIsTheBuildsAbsolutePathWithATrailingSlash)
	{
		ASSERT_NE(GForeignEngineDir, nullptr);
		const std::string EngineDir = TCHAR_TO_UTF8(GForeignEngineDir);

		EXPECT_EQ(EngineDir, EXPECTED_ENGINE_DIRECTORY);
		EXPECT_EQ(EngineDir.front(), '/');
		EXPECT_EQ(EngineDir.back(), '/');
		EXPECT_EQ(EngineDir.find('\\'), std::string::npos);
	}

	TEST(FPrimaryGameModuleTest, TheDebuggerNameTablePointsAtTheNameTable)
	{
		EXPECT_NE(GFNameTableForDebuggerVisualizers_MT, nullptr);
		EXPECT_EQ(GFNameTableForDebuggerVisualizers_MT, FName::GetNameTableForDebuggerVisualizers_MT());
	}

	TEST(FPrimaryGameModuleTest, PlainNewAndDeleteGoThroughTheEngineAllocator)
	{
		const FMemoryCounters BeforeNew = FMemory::GetCounters();
		int64* Block = new int64(42);
		EscapedBlock = Block;
		const FMemoryCounters AfterNew = FMemory::GetCounters();
		delete Block;
		const FMemoryCounters AfterDelete = FMemory::GetCounters();

		EXPECT_EQ(AfterNew.Allocations, BeforeNew.Allocations + 1);
		EXPECT_EQ(AfterNew.LiveAllocations, BeforeNew.LiveAllocations + 1);
		EXPECT_EQ(AfterDelete.Frees, AfterNew.Frees + 1);
		EXPECT_EQ(AfterDelete.LiveAllocations, BeforeNew.LiveAllocations);
	}

	TEST(FPrimaryGameModuleTest, TheModuleIsKnownAsQuarnatelAndIsAGameModule)
	{
		FModuleManager& Manager = FModuleManager::Get();
		IModuleInterface* Module = Manager.LoadModule(FName("Quarnatel"));

		ASSERT_NE(Module, nullptr);
		EXPECT_TRUE(Module->IsGameModule());
		EXPECT_TRUE(Manager.UnloadModule(FName("Quarnatel")));
	}
}
