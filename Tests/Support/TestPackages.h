// Content types that a test builds live in a package of that test's own, so that their names
// never clash with those of another test of the same program.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

/** Creates /Game/<Prefix>_<n>, a package that no earlier call of this program made, and roots it. */
inline UPackage* CreateRootedTestPackage(const TCHAR* Prefix)
{
	static int32 NextPackage = 0;
	UPackage* Package = CreatePackage(nullptr, *(FString(TEXT("/Game/")) + Prefix + TEXT("_") + FString::FromInt(NextPackage++)));
	Package->AddToRoot();
	return Package;
}
