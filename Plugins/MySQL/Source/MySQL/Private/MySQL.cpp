// Registers the database plugin's module with the engine.

#include "MySQL.h"

#include "Modules/ModuleManager.h"

void FMySQLModule::StartupModule()
{
}

void FMySQLModule::ShutdownModule()
{
}

IMPLEMENT_MODULE(FMySQLModule, MySQL)
