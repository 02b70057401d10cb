#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"

#include <new>

/** Why a module could not be loaded. */
enum class EModuleLoadResult
{
	/** The module is loaded. */
	Success,
	/** No factory is registered under the module's name. */
	FileNotFound,
	/** The module was built for another version of the engine. */
	FileIncompatible,
	/** The operating system refused to load the module's code. */
	CouldNotBeLoadedByOS,
	/** The module's factory gave no module object. */
	FailedToInitialize,
};

/**
 * Creates the module object of a statically linked module; null when it cannot. A plain
 * function, so that the registry of factories can be moved in memory like any plain value.
 */
using FInitializeStaticallyLinkedModule = IModuleInterface* (*)();

/** The end of a sentence about a module that failed to load: "could not be found ...". */
CORE_API FString DescribeModuleLoadFailure(EModuleLoadResult FailureReason);

/** A module that needs no code of its own at start-up or shut-down. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** The default module of a game: the same as FDefaultModuleImpl, but it holds game code. */
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override
	{
		return true;
	}
};

/**
 * Knows every module of the program by name and loads, keeps and unloads their module objects.
 * Modules register their factories during static initialisation, so the manager is created on
 * first use and works before main() runs. It is used from the main thread only.
 */
class CORE_API FModuleManager
{
public:
	/** The one manager of the program. */
	static FModuleManager& Get();

	/** Deletes the module objects still loaded, without shutting them down: their code may already be gone. */
	~FModuleManager();

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	/** Loads a module on first request (factory, then StartupModule) and answers it; null when it cannot be loaded. */
	IModuleInterface* LoadModule(const FName InModuleName);

	/** Like LoadModule, and tells why a module could not be loaded. */
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason);

	/** Loads a module that the program cannot run without: stops the program when it cannot be loaded. */
	IModuleInterface& LoadModuleChecked(const FName InModuleName);

	/** Loads a module that must exist and answers it as its own class. */
	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}

	/** Answers a module that must already be loaded, as its own class; stops the program when it is not. */
	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		IModuleInterface* Module = Get().GetModule(InModuleName);
		checkf(Module != nullptr, TEXT("The module asked for is not loaded"));
		return static_cast<TModuleInterface&>(*Module);
	}

	/** The loaded module of that name, or null; never loads. */
	IModuleInterface* GetModule(const FName InModuleName);

	/** Whether a module of that name is loaded. */
	bool IsModuleLoaded(const FName InModuleName) const;

	/** Whether a module of that name could be loaded: a factory is registered for it. */
	bool ModuleExists(const TCHAR* ModuleName) const;

	/**
	 * Calls PreUnloadCallback and ShutdownModule of a loaded module and deletes it.
	 * False when no module of that name is loaded.
	 */
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);

	/** Unloads every loaded module that supports automatic shut-down, the last loaded first. */
	void UnloadModulesAtShutdown();

	/** Number of loaded modules. */
	int32 GetModuleCount() const;

	/** Names of the loaded modules, in the order they were loaded. */
	TArray<FName> GetLoadedModuleNames() const;

	/** Makes a module of a monolithic program known: InInitializerDelegate creates its module object. A later registration of the same name replaces the earlier one. */
	void RegisterStaticallyLinkedModule(const FName InModuleName, FInitializeStaticallyLinkedModule InInitializerDelegate);

	/**
	 * Called whenever a module has been loaded, before it starts up. The object system
	 * listens here, so that the types a module queued are registered by the time its own
	 * code and its callers use them.
	 */
	class FProcessLoadedObjectsEvent
	{
	public:
		void AddStatic(void (*InCallback)());
		void Broadcast() const;

	private:
		TArray<void (*)()> Callbacks;
	};

	FProcessLoadedObjectsEvent& OnProcessLoadedObjectsCallback()
	{
		return ProcessLoadedObjectsCallback;
	}

private:
	/** A loaded module and the object the manager owns for it. */
	struct FLoadedModule
	{
		FName Name;
		IModuleInterface* Module;
	};

	FModuleManager() = default;

	/** Position of a loaded module in LoadedModules, or INDEX_NONE. */
	int32 FindLoadedModule(const FName InModuleName) const;

	/** Factories by module name. */
	TMap<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;

	/** Loaded modules, in load order; shut-down walks it backwards. */
	TArray<FLoadedModule> LoadedModules;
	FProcessLoadedObjectsEvent ProcessLoadedObjectsCallback;
};

/**
 * Registers the factory of one statically linked module during static initialisation. The
 * factory creates the module object with the program's operator new, which the primary game
 * module routes to the engine's allocator; out of memory it gives null and the load fails.
 */
template<class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	/** Registers ModuleClass under InModuleName, an 8-bit text such as the module's folder name. */
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), &FStaticallyLinkedModuleRegistrant::InitializeModule);
	}

	/** The module's factory. */
	static IModuleInterface* InitializeModule()
	{
		return new (std::nothrow) ModuleClass();
	}
};

/**
 * Makes a module known to the module manager: one line in one source file of every module.
 * The program links every module into one executable, so the memory operators and the other
 * program-wide definitions are not made here but by the primary game module.
 */
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	PER_MODULE_BOILERPLATE_ANYLINK(ModuleImplClass, ModuleName) \
	PER_MODULE_BOILERPLATE \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName);

/** Makes a game module known to the module manager. */
#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

/**
 * Makes the project's primary game module known and supplies what the program needs once:
 * the project's name (a bare word, or quoted as the engine's own projects write it), the
 * engine directory fixed at build time, the name table for debuggers and the memory operators.
 * Exactly one module of a game uses it.
 */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	IMPLEMENT_PROGRAM_BOILERPLATE(GameName) \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)

/** What IMPLEMENT_PRIMARY_GAME_MODULE gives a game, for a program that is not one (a tool, a test): its one module is a default module. */
#define IMPLEMENT_APPLICATION(ModuleName, AppName) \
	IMPLEMENT_PROGRAM_BOILERPLATE(AppName) \
	IMPLEMENT_MODULE(FDefaultModuleImpl, ModuleName)
