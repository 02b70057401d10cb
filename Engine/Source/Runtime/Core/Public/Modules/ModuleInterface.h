#pragma once

#include "CoreTypes.h"

/**
 * What the module manager knows of a module: the object that a module's factory creates when
 * the module is loaded, and that the manager owns and deletes when it unloads the module.
 * Every operation has a harmless default, so a module overrides only what it needs.
 */
class IModuleInterface
{
public:
	/** Modules are deleted through this interface by the module manager. */
	virtual ~IModuleInterface()
	{
	}

	/** Called once, right after the module object is created. */
	virtual void StartupModule()
	{
	}

	/** Called right before the module is shut down and unloaded. */
	virtual void PreUnloadCallback()
	{
	}

	/** Called after a module has been reloaded in place. */
	virtual void PostLoadCallback()
	{
	}

	/** Called once, right before the module object is deleted. */
	virtual void ShutdownModule()
	{
	}

	/** Whether the module may be unloaded and loaded again while the program runs. */
	virtual bool SupportsDynamicReloading()
	{
		return true;
	}

	/** Whether the module manager shuts the module down by itself when the program ends. */
	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}

	/** Whether the module holds game code. */
	virtual bool IsGameModule() const
	{
		return false;
	}
};
