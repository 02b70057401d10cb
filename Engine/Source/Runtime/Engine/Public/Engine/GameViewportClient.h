#pragma once

#include "CoreUObject.h"
#include "GameViewportClient.generated.h"

struct FScreenMessageString;

/**
 * The game's view. The stand-in has no window: what would be drawn over the game view, the
 * on-screen debug messages, goes to the terminal, one line for each message when it is
 * added, in its colour when the output is a terminal. Shipping builds show nothing.
 */
UCLASS(Transient)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	/** Whether lines carry their colour as ANSI escapes; set from the output and -NoColor. */
	bool bColoredOutput = false;

	/** Writes one newly shown message as a line of the terminal. */
	void DrawScreenMessage(const FScreenMessageString& Message) const;

	/** Called once a frame: the engine's messages age by the frame's time, and those whose time is up go. */
	void Draw(float DeltaSeconds);

	/** Whether standard output is a terminal, where colours can be shown. */
	static bool IsOutputATerminal();
};
