/*
 * Sends a text to the debug output and to the engine's on-screen messages, and raises the global
 * flag that requests the program's exit.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Engine/Engine.h"

namespace
{
	/** The engine's default print colour, light blue. */
	constexpr FColor PrintStringColor(0, 168, 255);
}

void UKismetSystemLibrary::PrintString([[maybe_unused]] UObject* WorldContextObject, [[maybe_unused]] const FString& InString,
	[[maybe_unused]] bool bPrintToScreen, [[maybe_unused]] bool bPrintToLog, [[maybe_unused]] float Duration)
{
#if !UE_BUILD_SHIPPING
	if (bPrintToLog)
	{
		// A null context object is accepted and is logged as "None".
		const FString Source = WorldContextObject ? WorldContextObject->GetName() : FString(TEXT("None"));
		FPlatformMisc::LowLevelOutputDebugString(*(FString(TEXT("LogBlueprintUserMessages: [")) + Source + TEXT("] ") + InString));
	}
	if (bPrintToScreen && GEngine)
	{
		// INDEX_NONE is -1, the key that adds a line without replacing an earlier one.
		GEngine->AddOnScreenDebugMessage(INDEX_NONE, Duration, PrintStringColor, InString);
	}
#endif
}

void UKismetSystemLibrary::QuitGame(UObject* /*WorldContextObject*/)
{
	GIsRequestingExit = true;
}
