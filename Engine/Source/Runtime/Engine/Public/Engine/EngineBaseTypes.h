// Tick functions: the per-frame work that the world runs for an actor.
#pragma once

#include "CoreMinimal.h"

class AActor;

/**
 * Work that the world does once per frame, with the settings that decide whether it runs.
 * The world ticks a function that can ever tick, once its owner has begun play, while it is
 * enabled.
 */
struct ENGINE_API FTickFunction
{
	/** Whether the function also runs while the game is paused. */
	bool bTickEvenWhenPaused = false;

	/** Whether the function ever runs; when false, enabling it changes nothing. */
	bool bCanEverTick = false;

	/** Whether the function is enabled when its owner begins play. */
	bool bStartWithTickEnabled = true;

	/** Whether the function also runs on a dedicated server. */
	bool bAllowTickOnDedicatedServer = true;

	virtual ~FTickFunction() = default;

	/** Turns the per-frame calls on or off. */
	void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }

	/** Whether the function is on; it runs only if it can ever tick as well. */
	bool IsTickFunctionEnabled() const { return bTickEnabled; }

	/** The work of one frame; DeltaTime is the frame's elapsed time in seconds. */
	virtual void ExecuteTick(float DeltaTime) = 0;

private:
	bool bTickEnabled = false;
};

/** The tick function of an actor: it calls the actor's Tick. */
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	/** The actor ticked; set by the actor itself. */
	AActor* Target = nullptr;

	void ExecuteTick(float DeltaTime) override;
};
