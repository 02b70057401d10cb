#pragma once

#include "CoreMinimal.h"

/** One entry of a project's "Plugins" list: whether the project wants a plugin. */
struct PROJECTS_API FPluginReferenceDescriptor
{
	/** The plugin's name: its descriptor's file name without the extension. */
	FString Name;

	/** Whether the project turns the plugin on (true) or off (false). */
	bool bEnabled;

	/** Whether the project can do without the plugin when it is not present. */
	bool bOptional;

	/** Why the project uses the plugin, for people reading the descriptor. */
	FString Description;

	/** Where the plugin can be had when it is not present; empty when not given. */
	FString MarketplaceURL;

	FPluginReferenceDescriptor(const FString& InName = FString(), bool bInEnabled = false);
};
