// The engine loop of the program: pre-initialisation, initialisation, one tick a frame, exit.
#pragma once

#include "CoreMinimal.h"
#include "ContentLoader.h"
#include "LaunchOptions.h"

class AActor;
class AGameModeBase;
class UGameViewportClient;
class UWorld;

/**
 * Runs the program as the engine does: PreInit starts the object system and the engine and
 * loads the project's and the enabled plugins' modules phase by phase; Init makes the engine
 * object and its viewport, loads the last phase and the content and begins play; Tick advances
 * the game by one frame of fixed length; Exit ends play and shuts the modules down in reverse.
 * PreInit and Init answer 0 or the exit code of the failure, which they have reported.
 */
class LAUNCHER_API FEngineLoop
{
public:
	/** The game time one frame advances by, in seconds. */
	static constexpr float FixedDeltaSeconds = 1.0f / 30.0f;

	int32 PreInit(const FLaunchOptions& InOptions);
	int32 Init();
	void Tick();
	void Exit();

	/** Frames ticked so far. */
	int32 GetFrameCount() const
	{
		return FrameCount;
	}

	/** The world that plays; none before Init and after Exit. */
	UWorld* GetWorld() const
	{
		return World;
	}

private:
	/** Loads the modules of one phase: the enabled plugins' first, then the project's. */
	bool LoadModulesForPhase(int32 Phase);
	void BeginPlay();
	void EndPlay();

	FLaunchOptions Options;
	FLoadedContent Content;
	UGameViewportClient* Viewport = nullptr;
	UWorld* World = nullptr;
	AGameModeBase* GameMode = nullptr;
	AActor* LevelScriptActor = nullptr;
	int32 FrameCount = 0;
};

/**
 * The engine directory, with a trailing slash: the "Engine" folder three levels above the
 * program's folder BaseDir (where an engine's own layout puts it), or else ForeignEngineDir,
 * the one fixed when the program was built; empty when neither is a directory.
 */
LAUNCHER_API FString FindEngineDirectory(const FString& BaseDir, const TCHAR* ForeignEngineDir);

/** The program: parses the command line, then runs the engine loop until exit is requested; answers the exit code. */
LAUNCHER_API int32 GuardedMain(const TArray<FString>& Args);
