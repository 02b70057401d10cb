/*
 * Drives one run of the program from its arguments to its exit code. GuardedMain parses them, then
 * calls PreInit, Init, Tick in a loop and finally Exit on one FEngineLoop; a nonzero code from
 * either start-up step skips the loop but not Exit. Modules load in ascending phase order, and the
 * PostEngineInit phase waits in Init until GEngine and its viewport exist. The engine object,
 * viewport and world are rooted while in use, and Exit unroots them before it collects garbage.
 */
#include "LaunchEngineLoop.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "HAL/PlatformProcess.h"
#include "Interfaces/IPluginManager.h"
#include "Interfaces/IProjectManager.h"
#include "ModuleDescriptor.h"
#include "Modules/ModuleManager.h"

#include <filesystem>
#include <string>

int32 FEngineLoop::PreInit(const FLaunchOptions& InOptions)
{
	Options = InOptions;
	// A flag left true by earlier code would make GuardedMain skip its tick loop.
	GIsRequestingExit = false;

	// The object system first: from its start-up on, every loaded module has its types registered.
	FModuleManager& ModuleManager = FModuleManager::Get();
	ModuleManager.LoadModuleChecked(FName("CoreUObject"));
	ModuleManager.LoadModuleChecked(FName("Engine"));

	if (!IProjectManager::Get().LoadProjectFile(Options.ProjectFile))
	{
		return 1;
	}
	IPluginManager::Get().SetEngineDirectory(FindEngineDirectory(FPlatformProcess::BaseDir(), GForeignEngineDir));
	IPluginManager::Get().RefreshPluginsList();
	// Relies on the phases being consecutive integers; the first phase that fails keeps the later
	// ones from loading.
	for (int32 Phase = ELoadingPhase::EarliestPossible; Phase <= ELoadingPhase::PostDefault; ++Phase)
	{
		if (!LoadModulesForPhase(Phase))
		{
			return 1;
		}
	}
	return 0;
}

bool FEngineLoop::LoadModulesForPhase(int32 Phase)
{
	const ELoadingPhase::Type LoadingPhase = ELoadingPhase::Type(Phase);
	// Kept in a variable so that the project's modules still load when a plugin's fail; as the
	// left side of && a failure would skip them.
	const bool bPluginsLoaded = IPluginManager::Get().LoadModulesForEnabledPlugins(LoadingPhase);
	return IProjectManager::Get().LoadModulesForProject(LoadingPhase) && bPluginsLoaded;
}

int32 FEngineLoop::Init()
{
	GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName("GameEngine"));
	GEngine->AddToRoot();
	Viewport = NewObject<UGameViewportClient>(GEngine);
	Viewport->AddToRoot();
	// Colour needs both conditions, so output sent to a file stays plain even without -NoColor.
	Viewport->bColoredOutput = !Options.bNoColor && UGameViewportClient::IsOutputATerminal();
	GEngine->GameViewport = Viewport;

	if (!LoadModulesForPhase(ELoadingPhase::PostEngineInit))
	{
		return 1;
	}

	FString Error;
	// Comes after every module phase, so the content can name classes from any loaded module. On
	// failure World is still null and EndPlay has nothing to do.
	if (!LoadContentFile(Options.ContentFile, Content, Error))
	{
		FPlatformMisc::LowLevelOutputDebugString(*Error);
		return 1;
	}
	BeginPlay();
	return 0;
}

void FEngineLoop::BeginPlay()
{
	// All actors are spawned, and the level script's tick flag is set, before World->BeginPlay
	// starts play for them.
	World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), FName("World"));
	World->AddToRoot();

	// The world settings of the level: its game mode, which names the player's pawn.
	GameMode = World->SpawnActor<AGameModeBase>(Content.GameModeClass ? Content.GameModeClass : AGameModeBase::StaticClass());
	// A pawn class from the content overrides the game mode's own; if neither names one, play
	// starts without a pawn.
	if (Content.DefaultPawnClass)
	{
		GameMode->DefaultPawnClass = Content.DefaultPawnClass;
	}
	if (GameMode->DefaultPawnClass)
	{
		World->SpawnActor<APawn>(GameMode->DefaultPawnClass);
	}

	// LevelScriptClass must be set by now, since it is dereferenced for the tick lookup. Passing
	// false there limits the search to the class itself, so an inherited ReceiveTick does not turn
	// ticking on.
	LevelScriptActor = World->SpawnActor<AActor>(Content.LevelScriptClass);
	// A Blueprint with a tick event ticks, as the editor's compiler sets it up.
	LevelScriptActor->PrimaryActorTick.bCanEverTick = Content.LevelScriptClass->FindFunctionByName(FName("ReceiveTick"), false) != nullptr;
	World->BeginPlay();
}

void FEngineLoop::Tick()
{
	// Counted before the limit is tested, so -Frames=1 gives exactly one ticked and drawn frame.
	// At 1/30 second each, 90 frames are 3 seconds of game time, however long they really take.
	++FrameCount;
	World->Tick(FixedDeltaSeconds);
	Viewport->Draw(FixedDeltaSeconds);
	if (Options.MaxFrames > 0 && FrameCount >= Options.MaxFrames)
	{
		GIsRequestingExit = true;
	}
}

void FEngineLoop::EndPlay()
{
	// Start-up may have failed before a world was made.
	if (!World)
	{
		return;
	}
	World->EndPlay(EEndPlayReason::Quit);
	World->RemoveFromRoot();
	World = nullptr;
	GameMode = nullptr;
	LevelScriptActor = nullptr;
}

void FEngineLoop::Exit()
{
	EndPlay();
	// Runs after play has ended but while GEngine is still set, so modules can reach the engine as
	// they shut down.
	FModuleManager::Get().UnloadModulesAtShutdown();
	if (GEngine)
	{
		GEngine->GameViewport = nullptr;
		GEngine->RemoveFromRoot();
		GEngine = nullptr;
	}
	if (Viewport)
	{
		Viewport->RemoveFromRoot();
		Viewport = nullptr;
	}
	if (Content.Package)
	{
		Content.Package->RemoveFromRoot();
	}
	// Must stay last: objects still rooted would survive the collection.
	CollectGarbage();
}

FString FindEngineDirectory(const FString& BaseDir, const TCHAR* ForeignEngineDir)
{
	namespace fs = std::filesystem;
	// With an error code, is_directory reports an unreadable path as false instead of throwing.
	std::error_code Ignored;
	if (!BaseDir.IsEmpty())
	{
		// "/opt/E/Engine/Binaries/Linux/" climbs three folders to "/opt/E" and gives
		// "/opt/E/Engine/". The path is normalised as text, without resolving symbolic links.
		const fs::path Default = (fs::path(std::string(TCHAR_TO_UTF8(*BaseDir))) / "../../../Engine/").lexically_normal();
		if (fs::is_directory(Default, Ignored))
		{
			return FString(UTF8_TO_TCHAR(Default.generic_string().c_str()));
		}
	}
	if (ForeignEngineDir && fs::is_directory(fs::path(std::string(TCHAR_TO_UTF8(ForeignEngineDir))), Ignored))
	{
		return FString(ForeignEngineDir);
	}
	return FString();
}

int32 GuardedMain(const TArray<FString>& Args)
{
	FLaunchOptions Options;
	FString Error;
	if (!FLaunchOptions::Parse(Args, Options, Error))
	{
		FPlatformMisc::LowLevelOutputDebugString(*(FString(TEXT("Quarnatel: ")) + Error
			+ TEXT(". Usage: Quarnatel <project>.uproject [-Content=<file>] [-Frames=N] [-NoColor]")));
		// 2 marks a bad command line, 1 a failed start-up.
		return 2;
	}
	FEngineLoop EngineLoop;
	int32 ErrorLevel = EngineLoop.PreInit(Options);
	if (ErrorLevel == 0)
	{
		ErrorLevel = EngineLoop.Init();
	}
	while (ErrorLevel == 0 && !GIsRequestingExit)
	{
		EngineLoop.Tick();
	}
	EngineLoop.Exit();
	return ErrorLevel;
}
