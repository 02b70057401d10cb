#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

/** Versions of the project descriptor format. */
namespace EProjectDescriptorVersion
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

/** The contents of a project's descriptor file (*.uproject). */
struct PROJECTS_API FProjectDescriptor
{
	/** Version of the descriptor format. */
	int32 FileVersion;

	/** The engine the project is made for: a version such as "4.22", or an installation's identifier. */
	FString EngineAssociation;

	/** Where project browsers list the project. */
	FString Category;

	/** What the project is. */
	FString Description;

	/** The project's own code modules. */
	TArray<FModuleDescriptor> Modules;

	/** Plugins that the project turns on or off. */
	TArray<FPluginReferenceDescriptor> Plugins;

	FProjectDescriptor();

	/** Reads a descriptor file; false with OutFailReason saying why when the file cannot be read or is not a valid descriptor. */
	bool Load(const FString& FileName, FText& OutFailReason);

	/** Reads a descriptor from its JSON text. */
	bool Read(const FString& Text, FText& OutFailReason);

	/** The project's entry for a plugin (names compare case-insensitively), or null. */
	const FPluginReferenceDescriptor* FindPluginReference(const FString& PluginName) const;
};
