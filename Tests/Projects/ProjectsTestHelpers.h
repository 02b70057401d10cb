#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <string>
#include <vector>

/** What the test modules did, in order, as "<Module>.<Event>". */
std::vector<std::string>& ModuleEvents();

/** A module that records its creation, each call the manager makes on it, and its deletion. */
template<class BaseModule>
class TRecordingModule : public BaseModule
{
public:
	explicit TRecordingModule(const char* InName)
		: Name(InName)
	{
		Record("Created");
	}

	~TRecordingModule() override
	{
		Record("Deleted");
	}

	void StartupModule() override
	{
		Record("StartupModule");
	}

	void PreUnloadCallback() override
	{
		Record("PreUnloadCallback");
	}

	void PostLoadCallback() override
	{
		Record("PostLoadCallback");
	}

	void ShutdownModule() override
	{
		Record("ShutdownModule");
	}

protected:
	void Record(const char* Event)
	{
		ModuleEvents().push_back(std::string(Name) + "." + Event);
	}

private:
	const char* Name;
};

/** Registers a recording module under Name, for names that a descriptor lists. */
void RegisterRecordingModule(const char* Name);

/** An engine string as UTF-8, for exact comparisons and readable failure messages. */
std::string Utf8(const FString& Text);

/** The names of the loaded modules in load order, as UTF-8. */
std::vector<std::string> LoadedModuleNames();
