// The object system's module: its start-up is where reflected types begin to be registered.

#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	class FCoreUObjectModule : public FDefaultModuleImpl
	{
	public:
		void StartupModule() override
		{
			// Every module loaded from now on has the types it queued registered before it
			// starts up; the types of code that is already here are registered at once.
			FModuleManager::Get().OnProcessLoadedObjectsCallback().AddStatic(&ProcessNewlyLoadedUObjects);
			ProcessNewlyLoadedUObjects();
		}
	};
}

IMPLEMENT_MODULE(FCoreUObjectModule, CoreUObject)
