// Part of every test program that links the object system: it starts the object system
// before the first test, as the engine's pre-initialisation does, so that every reflected
// type compiled into the program is registered and the types of modules loaded later are
// registered as they load.

#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	class FObjectSystemStartup : public ::testing::Environment
	{
	public:
		void SetUp() override
		{
			FModuleManager::Get().LoadModuleChecked(FName("CoreUObject"));
		}
	};

	[[maybe_unused]] ::testing::Environment* const ObjectSystemStartup = ::testing::AddGlobalTestEnvironment(new FObjectSystemStartup);
}
