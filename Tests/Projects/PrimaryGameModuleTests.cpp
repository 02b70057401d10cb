/*
 * Checks what the primary game module macro puts into the program: the project name buffer, the
 * engine directory, the debugger's pointer, the global new and delete, and the module's factory.
 * Allocation is judged by comparing snapshots of the engine allocator's counters. To see the
 * factory run out of memory, malloc is routed through a wrapper that fails while a flag is set.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// The program links the game module Quarnatel, whose IMPLEMENT_PRIMARY_GAME_MODULE defines the
// globals and operators tested here.

namespace
{
	/** While set, the program's own malloc calls (the engine allocator's among them) find no memory. */
	bool GMallocFails = false;
}

// Both names belong to the linker's --wrap=malloc option, which sends calls of malloc to
// __wrap_malloc and binds __real_malloc to the C library's function. C linkage keeps the names
// exactly as the linker expects them.
extern "C" void* __real_malloc(std::size_t Size);

extern "C" void* __wrap_malloc(std::size_t Size)
{
	return GMallocFails ? nullptr : __real_malloc(Size);
}

namespace
{
	// The engine's own projects quote the name; both spellings fill the buffer alike.
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("\"Quarnatel\""), 0) == u'Q', "quotes are not part of the name");
	// With the opening quote skipped, units 0 to 8 are the nine letters. Unit 9 falls on the
	// closing quote and must read as zero.
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("\"Quarnatel\""), 8) == u'l', "the name keeps its last unit");
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("\"Quarnatel\""), 9) == u'\0', "the closing quote is not part of the name");
	static_assert(UE::ModuleBoilerplate::ProjectNameUnit(TEXT("Quarnatel"), 9) == u'\0', "the buffer's tail is zeros");

	/** Keeps the compiler from dropping an allocation whose block nothing reads. */
	void* volatile EscapedBlock = nullptr;

	TEST(FPrimaryGameModuleTest, TheProjectNameIsQuarnatelFollowedByZeros)
	{
		// The array starts as zeros and copy writes nine letters without a terminator, so the
		// other 55 units stay zero.
		TCHAR Expected[64] = {};
		const std::u16string Name = u"Quarnatel";
		Name.copy(Expected, Name.size());

		// Has to hold before the loop, which reads 64 units from both arrays.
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
		// Only the new and the delete lie between the snapshots; the checks wait until the end
		// because GoogleTest may allocate too.
		const FMemoryCounters BeforeNew = FMemory::GetCounters();
		int64* Block = new int64(42);
		// The language lets a compiler remove a matching new and delete. Storing the address in a
		// volatile pointer prevents that.
		EscapedBlock = Block;
		const FMemoryCounters AfterNew = FMemory::GetCounters();
		delete Block;
		const FMemoryCounters AfterDelete = FMemory::GetCounters();

		EXPECT_EQ(AfterNew.Allocations, BeforeNew.Allocations + 1);
		EXPECT_EQ(AfterNew.LiveAllocations, BeforeNew.LiveAllocations + 1);
		EXPECT_EQ(AfterDelete.Frees, AfterNew.Frees + 1);
		EXPECT_EQ(AfterDelete.LiveAllocations, BeforeNew.LiveAllocations);
	}

	TEST(FPrimaryGameModuleTest, TheModuleIsKnownAsQuarnatelAndIsAGameModuleUnlikeThePlugins)
	{
		FModuleManager& Manager = FModuleManager::Get();
		IModuleInterface* Module = Manager.LoadModule(FName("Quarnatel"));
		IModuleInterface* Plugin = Manager.LoadModule(FName("MySQL"));

		ASSERT_NE(Module, nullptr);
		ASSERT_NE(Plugin, nullptr);
		EXPECT_TRUE(Module->IsGameModule());
		EXPECT_FALSE(Plugin->IsGameModule());
		EXPECT_TRUE(Module->SupportsDynamicReloading());
		EXPECT_TRUE(Module->SupportsAutomaticShutdown());
		// These tests have no fixture to clean up, so each unloads what it loaded.
		EXPECT_TRUE(Manager.UnloadModule(FName("Quarnatel")));
		EXPECT_TRUE(Manager.UnloadModule(FName("MySQL")));
	}

	TEST(FPrimaryGameModuleTest, TheFactoryGivesNoModuleWhenTheAllocatorHasNoMemory)
	{
		FModuleManager& Manager = FModuleManager::Get();
		// Made before memory is cut off, so that building the name cannot be the step that fails.
		const FName Name("Quarnatel");
		EModuleLoadResult FailureReason = EModuleLoadResult::Success;
		const FMemoryCounters Before = FMemory::GetCounters();

		// The flag covers just the one load, since any other code that needs malloc would fail as
		// well.
		GMallocFails = true;
		IModuleInterface* Module = Manager.LoadModuleWithFailureReason(Name, FailureReason);
		GMallocFails = false;

		EXPECT_EQ(Module, nullptr);
		EXPECT_EQ(FailureReason, EModuleLoadResult::FailedToInitialize);
		EXPECT_FALSE(Manager.IsModuleLoaded(Name));
		// The failed load must not leave a block behind, so the live count returns to its earlier
		// value.
		EXPECT_EQ(FMemory::GetCounters().LiveAllocations, Before.LiveAllocations);
		// With memory again, the same factory makes the module.
		ASSERT_NE(Manager.LoadModule(Name), nullptr);
		EXPECT_TRUE(Manager.UnloadModule(Name));
	}
}
