// Content of the stand-in: a level with its Blueprint graphs, written as JSON and built into
// classes, structures and script code the way the editor's compiler builds them.
#pragma once

#include "CoreUObject.h"

/** What one content file made. Everything lives in the rooted package Package. */
struct LAUNCHER_API FLoadedContent
{
	UPackage* Package = nullptr;
	/** The level Blueprint: an actor class whose events are ReceiveBeginPlay and ReceiveTick. */
	UClass* LevelScriptClass = nullptr;
	/** The world settings of the level, by reflected name; none when the content names none. */
	UClass* GameModeClass = nullptr;
	UClass* DefaultPawnClass = nullptr;
};

/**
 * Reads and builds a content file. On failure nothing of it has run and OutError says where and
 * what was expected: "<file>:<line>: expected ...". Strings may name environment variables as
 * ${NAME}; they are replaced while the file is built, so a file need not hold a password.
 */
LAUNCHER_API bool LoadContentFile(const FString& FileName, FLoadedContent& OutContent, FString& OutError);
