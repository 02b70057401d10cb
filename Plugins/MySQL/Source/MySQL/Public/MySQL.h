// The database plugin's module object.

#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

/**
 * The module object of the MySQL plugin. It does nothing when the engine starts or shuts the
 * module down: connections are opened only on request of the content.
 */
class FMySQLModule : public IModuleInterface
{
public:
	/** Called when the module is loaded; opens nothing and leaves the connector untouched. */
	void StartupModule() override;

	/** Called before the module is unloaded; connections belong to their connection objects. */
	void ShutdownModule() override;
};
