#pragma once

#include "CoreUObject.h"
#include "Engine.generated.h"

class UGameViewportClient;

/** One line of the debug text drawn over the game view. */
struct FScreenMessageString
{
	/** The key the line was added under; -1 for lines that are never replaced. */
	int32 Key;

	/** The text shown. */
	FString ScreenMessage;

	/** The colour of the text. */
	FColor DisplayColor;

	/** How long the line stays on screen, in seconds. */
	float TimeToDisplay;

	/** How long the line has been on screen so far, in seconds. */
	float CurrentTimeDisplayed;

	/** The scale of the text, horizontally and vertically. */
	FVector2D TextScale;

	FScreenMessageString()
		: Key(0)
		, TimeToDisplay(0.0f)
		, CurrentTimeDisplayed(0.0f)
		, TextScale(1.0f, 1.0f)
	{
	}
};

/**
 * The engine object: the one object that owns the engine's global services. So far it keeps
 * the on-screen debug messages, which its game viewport shows and ages every frame.
 */
UCLASS(Transient, Config = Engine)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	/** The view that shows the messages; none in a program without one (they are still kept). Not owned. */
	UGameViewportClient* GameViewport = nullptr;

	/** Lines added with key -1, in the order they are drawn (top first). */
	TArray<FScreenMessageString> PriorityScreenMessages;

	/** Lines added with another key, one per key. */
	TMap<int32, FScreenMessageString> ScreenMessages;

	/**
	 * Shows a line of debug text over the game view for TimeToDisplay seconds. Key -1 always
	 * adds a line, at the top when bNewerOnTop (else at the bottom); any other key replaces the
	 * line shown under that key. The game viewport shows each line when it is added; a line
	 * that replaces its key's line with the same text and colour only starts its time anew.
	 * Compiled out of Shipping builds, where it records and shows nothing.
	 */
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D(1.0f, 1.0f));

	/** Removes every on-screen debug line. */
	void ClearOnScreenDebugMessages();

	/** Adds DeltaSeconds to the time each line has been shown, and removes the lines whose time is up. */
	void AgeOnScreenDebugMessages(float DeltaSeconds);
};

/** The engine object of the program; null until the program creates one. */
extern ENGINE_API UEngine* GEngine;
