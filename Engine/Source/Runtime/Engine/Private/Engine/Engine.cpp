/*
 * Keeps the global engine pointer and the debug messages shown on screen. A message with a key
 * replaces the earlier one under that key, while messages without a key gather in an ordered list.
 * New text is passed to the game viewport as it arrives, and ageing later drops what has been
 * shown long enough. In shipping builds adding a message does nothing.
 */
#include "Engine/Engine.h"

#include "Engine/GameViewportClient.h"

UEngine* GEngine = nullptr;

#if !UE_BUILD_SHIPPING
namespace
{
	FScreenMessageString MakeScreenMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, const FVector2D& TextScale)
	{
		FScreenMessageString Message;
		Message.Key = Key;
		Message.ScreenMessage = DebugMessage;
		Message.DisplayColor = DisplayColor;
		Message.TimeToDisplay = TimeToDisplay;
		Message.CurrentTimeDisplayed = 0.0f;
		Message.TextScale = TextScale;
		return Message;
	}
}
#endif

void UEngine::AddOnScreenDebugMessage([[maybe_unused]] int32 Key, [[maybe_unused]] float TimeToDisplay, [[maybe_unused]] FColor DisplayColor,
	[[maybe_unused]] const FString& DebugMessage, [[maybe_unused]] bool bNewerOnTop, [[maybe_unused]] const FVector2D& TextScale)
{
#if !UE_BUILD_SHIPPING
	const FScreenMessageString Message = MakeScreenMessage(Key, TimeToDisplay, DisplayColor, DebugMessage, TextScale);
	if (Key != INDEX_NONE)
	{
		// A line kept up to date every frame must not fill the terminal with copies of itself.
		const FScreenMessageString* Shown = ScreenMessages.Find(Key);
		// Must be worked out before the Add below, which overwrites the entry Shown points to.
		const bool bAlreadyShown = Shown && Shown->ScreenMessage == DebugMessage && Shown->DisplayColor == DisplayColor;
		// Stored even when the text is unchanged, so the time shown starts again from zero and a
		// line refreshed each frame does not expire.
		ScreenMessages.Add(Key, Message);
		if (bAlreadyShown)
		{
			return;
		}
	}
	else if (bNewerOnTop)
	{
		PriorityScreenMessages.Insert(Message, 0);
	}
	else
	{
		PriorityScreenMessages.Add(Message);
	}
	if (GameViewport)
	{
		GameViewport->DrawScreenMessage(Message);
	}
#endif
}

void UEngine::ClearOnScreenDebugMessages()
{
	ScreenMessages.Empty();
	PriorityScreenMessages.Empty();
}

void UEngine::AgeOnScreenDebugMessages(float DeltaSeconds)
{
	// Runs backwards so that RemoveAt shifts only entries already aged.
	for (int32 Index = PriorityScreenMessages.Num() - 1; Index >= 0; --Index)
	{
		FScreenMessageString& Message = PriorityScreenMessages[Index];
		Message.CurrentTimeDisplayed += DeltaSeconds;
		if (Message.CurrentTimeDisplayed >= Message.TimeToDisplay)
		{
			PriorityScreenMessages.RemoveAt(Index);
		}
	}
	// Keys are gathered first because removing from the map would disturb the loop over it.
	TArray<int32> Expired;
	for (TPair<int32, FScreenMessageString>& Pair : ScreenMessages)
	{
		Pair.Value.CurrentTimeDisplayed += DeltaSeconds;
		if (Pair.Value.CurrentTimeDisplayed >= Pair.Value.TimeToDisplay)
		{
			Expired.Add(Pair.Key);
		}
	}
	for (const int32 Key : Expired)
	{
		ScreenMessages.Remove(Key);
	}
}
