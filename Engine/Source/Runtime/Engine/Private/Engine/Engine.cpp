#include "Engine/Engine.h"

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
		ScreenMessages.Add(Key, Message);
	}
	else if (bNewerOnTop)
	{
		PriorityScreenMessages.Insert(Message, 0);
	}
	else
	{
		PriorityScreenMessages.Add(Message);
	}
#endif
}

void UEngine::ClearOnScreenDebugMessages()
{
	ScreenMessages.Empty();
	PriorityScreenMessages.Empty();
}
