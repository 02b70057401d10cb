// A native structure's type operations live as long as its UScriptStruct: reflected objects
// outlive static destruction, and so must what they point at.

#include "ReflectionTestRow.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
	/**
	 * Constructed before every other static object of the program, so destroyed after all of
	 * them: when armed, it makes and destroys a structure value through the reflection at the
	 * very end of static destruction.
	 */
	struct FLastStructUser
	{
		UScriptStruct* Struct = nullptr;

		~FLastStructUser()
		{
			if (!Struct)
			{
				return;
			}
			TArray<uint8> Value;
			Value.SetNumZeroed(Struct->GetPropertiesSize());
			Struct->InitializeStruct(Value.GetData());
			Struct->DestroyStruct(Value.GetData());
		}
	};

	__attribute__((init_priority(101))) FLastStructUser LastStructUser;

	TEST(StructOpsLifetimeDeathTest, ANativeStructureCanBeUsedUntilTheLastStaticIsGone)
	{
		// The sanitizer build reports a use of freed operations; the exit code shows it.
		EXPECT_EXIT(
			{
				LastStructUser.Struct = FReflectionTestRow::StaticStruct();
				std::exit(0);
			},
			::testing::ExitedWithCode(0), "");
	}
}
