#include "Engine/GameViewportClient.h"

#include "Engine/Engine.h"

#include <cstdio>

#include <unistd.h>

void UGameViewportClient::DrawScreenMessage([[maybe_unused]] const FScreenMessageString& Message) const
{
#if !UE_BUILD_SHIPPING
	const FTCHARToUTF8 Text(*Message.ScreenMessage);
	// One write a line, flushed at once, so that a line is on the terminal before the next
	// statement of the content runs, and lines never interleave with other output mid-way.
	if (bColoredOutput)
	{
		std::fprintf(stdout, "\x1b[38;2;%u;%u;%um%s\x1b[0m\n", unsigned(Message.DisplayColor.R), unsigned(Message.DisplayColor.G),
			unsigned(Message.DisplayColor.B), Text.Get());
	}
	else
	{
		std::fprintf(stdout, "%s\n", Text.Get());
	}
	std::fflush(stdout);
#endif
}

void UGameViewportClient::Draw(float DeltaSeconds)
{
	if (GEngine)
	{
		GEngine->AgeOnScreenDebugMessages(DeltaSeconds);
	}
}

bool UGameViewportClient::IsOutputATerminal()
{
	return isatty(fileno(stdout)) != 0;
}
