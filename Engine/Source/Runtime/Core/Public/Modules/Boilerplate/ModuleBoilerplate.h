#pragma once

#include "CoreTypes.h"
#include "HAL/MemoryOperators.h"
#include "UObject/NameTypes.h"

/**
 * Program-wide globals that the primary game module (or IMPLEMENT_APPLICATION) defines once per
 * program. Only code linked into a program that uses one of those macros may refer to them.
 */

/** The project's name, zero-filled to 64 UTF-16 units. */
extern TCHAR GInternalProjectName[64];

/** Absolute engine directory fixed at build time, with forward slashes and a trailing slash; null when the build gave none. */
extern const TCHAR* GForeignEngineDir;

/** The name table, for debugger visualisers to find; nothing in the program reads it. */
extern FNameEntry*** GFNameTableForDebuggerVisualizers_MT;

namespace UE
{
namespace ModuleBoilerplate
{
	/** Capacity of GInternalProjectName, its terminating zero included. */
	constexpr SIZE_T ProjectNameCapacity = 64;

	/** Whether a stringised project name came in quotes, as in IMPLEMENT_PRIMARY_GAME_MODULE(F, Game, "Game"). */
	template<SIZE_T N>
	constexpr bool IsQuotedName(const TCHAR (&Literal)[N])
	{
		return N >= 3 && Literal[0] == u'"' && Literal[N - 2] == u'"';
	}

	/** Length of the project name held in a stringised literal, quotes not counted. */
	template<SIZE_T N>
	constexpr SIZE_T ProjectNameLength(const TCHAR (&Literal)[N])
	{
		return N - 1 - (IsQuotedName(Literal) ? 2 : 0);
	}

	/** Unit Index of the project name buffer: the name's units, then zeros. */
	template<SIZE_T N>
	constexpr TCHAR ProjectNameUnit(const TCHAR (&Literal)[N], SIZE_T Index)
	{
		return Index < ProjectNameLength(Literal) ? Literal[Index + (IsQuotedName(Literal) ? 1 : 0)] : u'\0';
	}
}
}

// The buffer is filled by constant expressions, so it holds the name before any code runs.
#define UE_PROJECT_NAME_UNITS_8(Literal, First) \
	UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 0), UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 1), \
	UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 2), UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 3), \
	UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 4), UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 5), \
	UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 6), UE::ModuleBoilerplate::ProjectNameUnit(Literal, First + 7)

#define UE_PROJECT_NAME_INITIALIZER(Literal) \
	{ \
		UE_PROJECT_NAME_UNITS_8(Literal, 0), UE_PROJECT_NAME_UNITS_8(Literal, 8), \
		UE_PROJECT_NAME_UNITS_8(Literal, 16), UE_PROJECT_NAME_UNITS_8(Literal, 24), \
		UE_PROJECT_NAME_UNITS_8(Literal, 32), UE_PROJECT_NAME_UNITS_8(Literal, 40), \
		UE_PROJECT_NAME_UNITS_8(Literal, 48), UE_PROJECT_NAME_UNITS_8(Literal, 56) \
	}

/** Defines the project-name global. */
#define IMPLEMENT_PROJECT_NAME(GameName) \
	static_assert(UE::ModuleBoilerplate::ProjectNameLength(TEXT(#GameName)) < UE::ModuleBoilerplate::ProjectNameCapacity, \
		"The project name must leave room for its terminating zero in GInternalProjectName"); \
	TCHAR GInternalProjectName[UE::ModuleBoilerplate::ProjectNameCapacity] = UE_PROJECT_NAME_INITIALIZER(TEXT(#GameName));

/** Defines the engine-directory global from UE_ENGINE_DIRECTORY, a compile definition holding a quoted path. */
#ifdef UE_ENGINE_DIRECTORY
	#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY);
#else
	#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = nullptr;
#endif

/** Defines the name-table pointer for debugger visualisers. */
#define UE4_VISUALIZERS_HELPERS \
	FNameEntry*** GFNameTableForDebuggerVisualizers_MT = FName::GetNameTableForDebuggerVisualizers_MT();

/** Definitions that one program holds once, from its primary game module or IMPLEMENT_APPLICATION. */
#define IMPLEMENT_PROGRAM_BOILERPLATE(GameName) \
	IMPLEMENT_PROJECT_NAME(GameName) \
	IMPLEMENT_FOREIGN_ENGINE_DIR() \
	UE4_VISUALIZERS_HELPERS \
	REPLACEMENT_OPERATOR_NEW_AND_DELETE

/**
 * A symbol per module name, so that two modules registered under one name fail at link time
 * instead of one silently replacing the other.
 */
#define PER_MODULE_BOILERPLATE_ANYLINK(ModuleImplClass, ModuleName) \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() \
	{ \
	}

/** Per-module definitions: none in a program that links all modules into one executable. */
#define PER_MODULE_BOILERPLATE
