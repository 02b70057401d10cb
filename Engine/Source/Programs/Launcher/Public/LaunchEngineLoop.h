// The engine loop of the program: pre-initialisation, initialisation, one tick a frame, exit.
#pragma once

#include "CoreMinimal.h"
#include "ContentLoader.h"

class AActor;
class AGameModeBase;
class UGameViewportClient;
class UWorld;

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

/** The program: parses the command line, then runs the engine loop until exit is requested; answers the exit code. */
LAUNCHER_API int32 GuardedMain(const TArray<FString>& Args);
