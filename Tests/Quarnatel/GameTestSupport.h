// What the game module's tests share: the module loaded as the engine loads it.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>

/** Loads the module Quarnatel as engine start-up does; the object system, started before the first test, registered its types. */
class FGameModuleTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_NE(FModuleManager::Get().LoadModule(FName(TEXT("Quarnatel"))), nullptr);
	}
};

inline std::string Utf8(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}
