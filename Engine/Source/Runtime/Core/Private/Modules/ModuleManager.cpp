#include "Modules/ModuleManager.h"

#include "HAL/PlatformMisc.h"

FModuleManager& FModuleManager::Get()
{
	// Created on first use: registrants call this during static initialisation.
	static FModuleManager Manager;
	return Manager;
}

FModuleManager::~FModuleManager()
{
	for (const FLoadedModule& Loaded : LoadedModules)
	{
		delete Loaded.Module;
	}
}

void FModuleManager::FProcessLoadedObjectsEvent::AddStatic(void (*InCallback)())
{
	Callbacks.AddUnique(InCallback);
}

void FModuleManager::FProcessLoadedObjectsEvent::Broadcast() const
{
	for (void (*Callback)() : Callbacks)
	{
		Callback();
	}
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	EModuleLoadResult FailureReason;
	return LoadModuleWithFailureReason(InModuleName, FailureReason);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	if (IModuleInterface* Loaded = GetModule(InModuleName))
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Loaded;
	}

	const FInitializeStaticallyLinkedModule* Initializer = StaticallyLinkedModuleInitializers.Find(InModuleName);
	if (Initializer == nullptr)
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}

	IModuleInterface* Module = (*Initializer)();
	if (Module == nullptr)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}

	ProcessLoadedObjectsCallback.Broadcast();
	Module->StartupModule();

	// Recorded only after start-up: modules that this one loads while starting are then
	// earlier in the load order, and so are shut down after it.
	LoadedModules.Add(FLoadedModule{InModuleName, Module});
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	EModuleLoadResult FailureReason;
	IModuleInterface* Module = LoadModuleWithFailureReason(InModuleName, FailureReason);
	if (Module == nullptr)
	{
		// The check's own message cannot carry the name, so say which module it was first.
		const FString Message = FString(TEXT("The module '")) + InModuleName.ToString() + TEXT("' ") + DescribeModuleLoadFailure(FailureReason) + TEXT(".");
		FPlatformMisc::LowLevelOutputDebugString(*Message);
	}
	checkf(Module != nullptr, TEXT("A module that the program needs could not be loaded"));
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	const int32 Index = FindLoadedModule(InModuleName);
	return Index == INDEX_NONE ? nullptr : LoadedModules[Index].Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindLoadedModule(InModuleName) != INDEX_NONE;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	return StaticallyLinkedModuleInitializers.Contains(FName(ModuleName));
}

// Nothing here differs at shut-down; the flag is kept for callers written against the engine's manager.
bool FModuleManager::UnloadModule(const FName InModuleName, bool /*bIsShutdown*/)
{
	const int32 Index = FindLoadedModule(InModuleName);
	if (Index == INDEX_NONE)
	{
		return false;
	}

	// Forgotten first, so that a module asking for itself while it shuts down finds nothing.
	IModuleInterface* Module = LoadedModules[Index].Module;
	LoadedModules.RemoveAt(Index);

	Module->PreUnloadCallback();
	Module->ShutdownModule();
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Unloading one module may unload others, so take the names first and look each up again.
	const TArray<FName> NamesInLoadOrder = GetLoadedModuleNames();
	for (int32 Index = NamesInLoadOrder.Num() - 1; Index >= 0; --Index)
	{
		IModuleInterface* Module = GetModule(NamesInLoadOrder[Index]);
		if (Module != nullptr && Module->SupportsAutomaticShutdown())
		{
			UnloadModule(NamesInLoadOrder[Index], true);
		}
	}
}

int32 FModuleManager::GetModuleCount() const
{
	return LoadedModules.Num();
}

TArray<FName> FModuleManager::GetLoadedModuleNames() const
{
	TArray<FName> Names;
	for (const FLoadedModule& Loaded : LoadedModules)
	{
		Names.Add(Loaded.Name);
	}
	return Names;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, FInitializeStaticallyLinkedModule InInitializerDelegate)
{
	StaticallyLinkedModuleInitializers.Add(InModuleName, InInitializerDelegate);
}

int32 FModuleManager::FindLoadedModule(const FName InModuleName) const
{
	for (int32 Index = 0; Index < LoadedModules.Num(); ++Index)
	{
		if (LoadedModules[Index].Name == InModuleName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FString DescribeModuleLoadFailure(EModuleLoadResult FailureReason)
{
	switch (FailureReason)
	{
	case EModuleLoadResult::Success:
		return TEXT("loaded");
	case EModuleLoadResult::FileNotFound:
		return TEXT("could not be found: no module of that name is linked into the program");
	case EModuleLoadResult::FileIncompatible:
		return TEXT("was built for another version of the engine");
	case EModuleLoadResult::CouldNotBeLoadedByOS:
		return TEXT("could not be loaded by the operating system");
	case EModuleLoadResult::FailedToInitialize:
		return TEXT("could not be initialised: it gave no module object");
	}
	return TEXT("failed to load for an unknown reason");
}
