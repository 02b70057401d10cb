#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginDescriptor.h"

/** Where a plugin was found. */
enum class EPluginLoadedFrom
{
	/** Below the engine's Plugins folder. */
	Engine,
	/** Below the project's Plugins folder. */
	Project,
};

/** A plugin found on disk. */
class IPlugin
{
public:
	virtual ~IPlugin() = default;

	/** The plugin's name: its descriptor's file name without the extension. */
	virtual const FString& GetName() const = 0;

	/** The path of the plugin's descriptor file. */
	virtual const FString& GetDescriptorFileName() const = 0;

	/** The folder that holds the descriptor, without a trailing slash. */
	virtual FString GetBaseDir() const = 0;

	/** Whether the program uses the plugin. */
	virtual bool IsEnabled() const = 0;

	/** Where the plugin was found. */
	virtual EPluginLoadedFrom GetLoadedFrom() const = 0;

	/** The plugin's descriptor. */
	virtual const FPluginDescriptor& GetDescriptor() const = 0;
};

/**
 * Finds the plugins (*.uplugin) below the current project's Plugins folder and the engine's,
 * decides which are enabled and loads their modules by phase. Plugins are found on first use
 * and again on RefreshPluginsList().
 *
 * A project plugin is enabled unless its descriptor says otherwise, an engine plugin only when
 * its descriptor says so; the project's "Plugins" list overrides both. A plugin that the project
 * enables but that is not present is reported once and skipped (unless the project marks it
 * optional, then it is skipped silently). A project plugin hides an engine plugin of its name.
 */
class IPluginManager
{
public:
	virtual ~IPluginManager() = default;

	/** The one plugin manager of the program. */
	static PROJECTS_API IPluginManager& Get();

	/** The engine directory whose Plugins folder is searched too (in a game: GForeignEngineDir); empty for none. */
	virtual void SetEngineDirectory(const FString& InEngineDir) = 0;

	/** Finds the plugins again for the current project and decides anew which are enabled; problems are reported anew. */
	virtual void RefreshPluginsList() = 0;

	/** Loads the modules of a phase of every enabled plugin; false when one of them failed (each failure is reported once). */
	virtual bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) = 0;

	/** The plugin of that name (case-insensitive), enabled or not, or null. */
	virtual IPlugin* FindPlugin(const FString& Name) = 0;

	/** The enabled plugins: project plugins first, each group in the order of their descriptor paths. */
	virtual TArray<IPlugin*> GetEnabledPlugins() = 0;

	/** Every plugin found, enabled or not, in the same order. */
	virtual TArray<IPlugin*> GetDiscoveredPlugins() = 0;

	/** Every problem reported since plugins were last found, in the order reported. */
	virtual const TArray<FString>& GetReportedProblems() const = 0;
};
