/*
 * Searches the kept messages before adding one, so repeats never reach the debug output.
 */
#include "ReportedProblems.h"

#include "HAL/PlatformMisc.h"

void FReportedProblems::ReportOnce(const FString& Message)
{
	if (Messages.Contains(Message))
	{
		return;
	}
	Messages.Add(Message);
	FPlatformMisc::LowLevelOutputDebugString(*Message);
}

void FReportedProblems::Reset()
{
	Messages.Empty();
}
