// The program's command line.
#pragma once

#include "CoreMinimal.h"

/** What the command line asks of the program, in the engine's style: Quarnatel.uproject -Content=<file> -Frames=N -NoColor. */
struct LAUNCHER_API FLaunchOptions
{
	/** The project descriptor; its folder holds the project's plugins. */
	FString ProjectFile;
	/** The content to play; by default the demo map of the project. */
	FString ContentFile;
	/** The number of frames after which the program ends by itself; 0 for no limit. */
	int32 MaxFrames = 0;
	/** Plain text even on a terminal. */
	bool bNoColor = false;

	/** Reads the arguments after the program's name; false, with why, for a command line that cannot be run. */
	static bool Parse(const TArray<FString>& Args, FLaunchOptions& OutOptions, FString& OutError);
};
