// What the database plugin's benchmark programs share.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "TestPackages.h"

#include <string>

namespace BenchmarkSupport
{
	/** A connector's UTF-8 text (a server's address, a login, a name) as the plugin's functions take it. */
	inline FString ToEngineText(const std::string& Utf8Text)
	{
		return FString(UTF8_TO_TCHAR(Utf8Text.c_str()));
	}

	/** Starts the object system once, as the engine does: it registers the types that the linked modules queued. */
	inline void RegisterCompiledInTypes()
	{
		static const bool bStarted = (FModuleManager::Get().LoadModuleChecked(FName("CoreUObject")), true);
		(void)bStarted;
	}

	/**
	 * A rooted package, /Game/<Prefix>_<n>, for the content types that one run of a benchmark
	 * builds: a benchmark runs once for each repetition, each time with types of its own.
	 */
	inline UPackage* CreateRootedPackage(const TCHAR* Prefix)
	{
		RegisterCompiledInTypes();
		return CreateRootedTestPackage(Prefix);
	}
}
