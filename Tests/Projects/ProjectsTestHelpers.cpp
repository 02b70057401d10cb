/*
 * Keeps the event log and the recording modules that the project tests share, and turns engine
 * strings into standard ones. Registering a module stores its name in the next free slot and hands
 * the manager the factory made for that slot. When a load calls the factory, it reads the name
 * back from the same slot.
 */
#include "ProjectsTestHelpers.h"

#include <array>
#include <utility>

std::vector<std::string>& ModuleEvents()
{
	// Created on first use, so it exists however early a module records an event.
	static std::vector<std::string> Events;
	return Events;
}

namespace
{
	// Factories are plain functions, so each recording module's name waits in a slot of its own.
	constexpr SIZE_T RecordingModuleSlots = 32;
	std::array<const char*, RecordingModuleSlots> RecordingModuleNames{};
	SIZE_T NumRecordingModules = 0;

	// Each Slot value yields a separate function, which is how a factory without parameters knows
	// its name.
	template<SIZE_T Slot>
	IModuleInterface* MakeRecordingModule()
	{
		return new TRecordingModule<FDefaultModuleImpl>(RecordingModuleNames[Slot]);
	}

	template<SIZE_T... Slots>
	constexpr std::array<FInitializeStaticallyLinkedModule, sizeof...(Slots)> MakeRecordingFactories(std::index_sequence<Slots...>)
	{
		return {&MakeRecordingModule<Slots>...};
	}

	constexpr std::array<FInitializeStaticallyLinkedModule, RecordingModuleSlots> RecordingFactories =
		MakeRecordingFactories(std::make_index_sequence<RecordingModuleSlots>());
}

void RegisterRecordingModule(const char* Name)
{
	checkf(NumRecordingModules < RecordingModuleSlots, TEXT("More recording modules than slots for their names"));
	// Only the pointer is kept, so the characters must outlive later loads and events.
	RecordingModuleNames[NumRecordingModules] = Name;
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName(Name), RecordingFactories[NumRecordingModules]);
	++NumRecordingModules;
}

std::string Utf8(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}

std::vector<std::string> LoadedModuleNames()
{
	std::vector<std::string> Names;
	for (const FName& Name : FModuleManager::Get().GetLoadedModuleNames())
	{
		Names.push_back(Utf8(Name.ToString()));
	}
	return Names;
}
