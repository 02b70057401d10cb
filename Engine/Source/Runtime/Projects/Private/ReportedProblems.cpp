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

FString DescribeModuleLoadFailure(EModuleLoadResult FailureReason)
{
	switch (FailureReason)
	{
	case EModuleLoadResult::Success:
		return TEXT("loaded");
	case EModuleLoadResult::FileNotFound:
		return TEXT("could not be found: no module of that name is linked into the program");
	case EModuleLoadResult::FileIncompatible:
		return TEXT("was built for another version of the engine");
	case EModuleLoadResult::CouldNotBeLoadedByOS:
		return TEXT("could not be loaded by the operating system");
	case EModuleLoadResult::FailedToInitialize:
		return TEXT("could not be initialised: it gave no module object");
	}
	return TEXT("failed to load for an unknown reason");
}
