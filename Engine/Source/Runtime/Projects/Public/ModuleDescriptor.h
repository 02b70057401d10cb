#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

/** When, during the engine's start-up, a module is loaded. */
namespace ELoadingPhase
{
	enum Type
	{
		/** Before anything else, even before the engine's own configuration is read. */
		EarliestPossible,
		/** Right after the engine's configuration is read. */
		PostConfigInit,
		/** Before the early loading screen appears. */
		PreEarlyLoadingScreen,
		/** Before the loading screen appears. */
		PreLoadingScreen,
		/** Before the game modules load. */
		PreDefault,
		/** With the game modules. */
		Default,
		/** After the game modules. */
		PostDefault,
		/** After the engine has started. */
		PostEngineInit,
		/** Never loaded by phase; only when asked for by name. */
		None,
		/** Count of phases; also the answer for an unknown phase name. */
		Max
	};

	/** The phase of that descriptor name (case-insensitive), or Max. */
	PROJECTS_API Type FromString(const TCHAR* Text);

	/** The descriptor name of a phase. */
	PROJECTS_API const TCHAR* ToString(const Type Value);
}

/** Which kinds of program a module is built into. */
namespace EHostType
{
	enum Type
	{
		/** Every program that runs the engine, game or editor, but no standalone tool. */
		Runtime,
		/** Like Runtime, but not while a commandlet runs. */
		RuntimeNoCommandlet,
		/** Like Runtime, and standalone tools too. */
		RuntimeAndProgram,
		/** Only programs that run cooked content. */
		CookedOnly,
		/** Programs built with the developer tools. */
		Developer,
		/** Only the editor. */
		Editor,
		/** Only the editor, and not while a commandlet runs. */
		EditorNoCommandlet,
		/** Only standalone tools. */
		Program,
		/** Programs that act as a server. */
		ServerOnly,
		/** Programs that act as a client. */
		ClientOnly,
		/** Count of host types; also the answer for an unknown type name. */
		Max
	};

	/** The host type of that descriptor name (case-insensitive), or Max. */
	PROJECTS_API Type FromString(const TCHAR* Text);

	/** The descriptor name of a host type. */
	PROJECTS_API const TCHAR* ToString(const Type Value);
}

/** One entry of the "Modules" list of a project or plugin descriptor. */
struct PROJECTS_API FModuleDescriptor
{
	/** The module's name, as the module manager knows it. */
	FName Name;

	/** Which programs hold the module. */
	EHostType::Type Type;

	/** When the module is loaded; Default when the descriptor names no phase. */
	ELoadingPhase::Type LoadingPhase;

	FModuleDescriptor(const FName InName = FName(), EHostType::Type InType = EHostType::Runtime, ELoadingPhase::Type InLoadingPhase = ELoadingPhase::Default);

	/**
	 * Whether this program holds the module. The program is a game that runs cooked content as
	 * client and server at once and runs no commandlet; it is neither the editor nor a tool.
	 * Developer tools are part of every configuration but Shipping.
	 */
	bool IsLoadedInCurrentConfiguration() const;

	/**
	 * Loads, in list order, the modules of the list that belong to LoadingPhase and to this
	 * program and are not loaded yet. Each module that fails is added to OutFailures with why.
	 */
	static void LoadModulesForPhase(ELoadingPhase::Type LoadingPhase, const TArray<FModuleDescriptor>& Modules, TMap<FName, EModuleLoadResult>& OutFailures);
};
