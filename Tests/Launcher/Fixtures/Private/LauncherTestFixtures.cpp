/*
 * Keeps one process-wide list of event texts and fills it from three sides: modules that report
 * their start-up and shut-down, a class that reports its default object, and library functions
 * that content calls. Tests read the list to check the order in which the engine loop did things.
 * Entries are appended as they happen and stay until a caller clears the list.
 */
#include "LauncherTestLibrary.h"
#include "LauncherTestObject.h"

#include "Modules/ModuleManager.h"

std::vector<std::string>& LauncherTestEvents()
{
	// A function-local static is built on the first call, so an event recorded early in start-up
	// still finds a constructed list.
	static std::vector<std::string> Events;
	return Events;
}

void ULauncherTestLibrary::RecordContentEvent(const FString& Event)
{
	LauncherTestEvents().push_back("Content." + std::string(TCHAR_TO_UTF8(*Event)));
}

void ULauncherTestLibrary::RecordObjectClass(UObject* Object)
{
	LauncherTestEvents().push_back("Content.Object " + std::string(Object ? TCHAR_TO_UTF8(*Object->GetClass()->GetName()) : "None"));
}

ULauncherTestObject::ULauncherTestObject()
{
	// The constructor runs for ordinary instances too; the flag check keeps those out of the list.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		LauncherTestEvents().push_back("LauncherTestObject.DefaultObject");
	}
}

namespace
{
	/** A module that records its start-up and shut-down under its own name. */
	template<const char* Name>
	class TRecordingModule : public FDefaultModuleImpl
	{
	public:
		void StartupModule() override
		{
			LauncherTestEvents().push_back(std::string(Name) + ".StartupModule");
		}

		void ShutdownModule() override
		{
			LauncherTestEvents().push_back(std::string(Name) + ".ShutdownModule");
		}
	};

	// Named arrays, because a string literal cannot be a template argument of pointer type.
	constexpr char EarliestName[] = "StartupEarliest";
	constexpr char PluginName[] = "StartupPlugin";
	constexpr char GameName[] = "StartupGame";
	constexpr char LateName[] = "StartupLate";

	using FStartupEarliestModule = TRecordingModule<EarliestName>;
	using FStartupPluginModule = TRecordingModule<PluginName>;
	using FStartupGameModule = TRecordingModule<GameName>;
	using FStartupLateModule = TRecordingModule<LateName>;
}

IMPLEMENT_MODULE(FStartupEarliestModule, StartupEarliest)
IMPLEMENT_MODULE(FStartupPluginModule, StartupPlugin)
IMPLEMENT_MODULE(FStartupGameModule, StartupGame)
IMPLEMENT_MODULE(FStartupLateModule, StartupLate)

// The test program's one set of program-wide definitions, which a game has from its primary module.
IMPLEMENT_APPLICATION(LauncherTestFixtures, "LauncherTests")
