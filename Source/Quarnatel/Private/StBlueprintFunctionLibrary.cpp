#include "StBlueprintFunctionLibrary.h"

#include "HAL/PlatformProcess.h"
#include "Misc/FileHelper.h"

bool UStBlueprintFunctionLibrary::LoadText(FString FileName, FString& OutText)
{
	// The base directory ends in a slash: FileName follows it as given, sub-directories,
	// relative steps and leading slashes included.
	const TCHAR* BaseDir = FPlatformProcess::BaseDir();
	const FString Path = (BaseDir ? FString(BaseDir) : FString()) + FileName;
	return FFileHelper::LoadFileToString(OutText, *Path, FFileHelper::EHashOptions::None);
}
