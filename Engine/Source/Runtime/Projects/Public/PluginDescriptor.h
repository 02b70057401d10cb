#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"

/** Versions of the plugin descriptor format. */
namespace EPluginDescriptorVersion
{
	enum Type
	{
		Invalid = 0,
		Initial = 1,
		NameHash = 2,
		ProjectPluginUnification = 3,
		/** The newest version this reader understands. */
		Latest = ProjectPluginUnification
	};
}

/** Whether a plugin is enabled when no project says otherwise. */
enum class EPluginEnabledByDefault : uint8
{
	/** Project plugins are, engine plugins are not. */
	Unspecified,
	Enabled,
	Disabled,
};

/** The contents of a plugin's descriptor file (*.uplugin). */
struct PROJECTS_API FPluginDescriptor
{
	/** Version of the descriptor format. */
	int32 FileVersion;

	/** Version of the plugin, a number that grows with every release. */
	int32 Version;

	/** Version of the plugin as people read it. */
	FString VersionName;

	/** Name of the plugin as people read it. */
	FString FriendlyName;

	/** What the plugin does. */
	FString Description;

	/** Where the plugin browser lists the plugin. */
	FString Category;

	/** Who made the plugin, and where to find them. */
	FString CreatedBy;
	FString CreatedByURL;

	/** Where the plugin's documentation, store page and support are. */
	FString DocsURL;
	FString MarketplaceURL;
	FString SupportURL;

	/** The engine version the plugin was made for; empty for any. */
	FString EngineVersion;

	/** The plugin's code modules. */
	TArray<FModuleDescriptor> Modules;

	/** Whether the plugin is enabled when no project says otherwise. */
	EPluginEnabledByDefault EnabledByDefault;

	/** Whether the plugin has a content folder of its own. */
	bool bCanContainContent;

	/** Whether the plugin is marked as a beta version. */
	bool bIsBetaVersion;

	/** Whether the plugin was installed from a store rather than made in the project. */
	bool bInstalled;

	FPluginDescriptor();

	/** Reads a descriptor file; false with OutFailReason saying why when the file cannot be read or is not a valid descriptor. */
	bool Load(const FString& FileName, FText& OutFailReason);

	/** Reads a descriptor from its JSON text. */
	bool Read(const FString& Text, FText& OutFailReason);
};
