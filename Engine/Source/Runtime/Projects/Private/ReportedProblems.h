#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

/**
 * Problems found while setting up the project and its plugins. Each distinct message goes to
 * the platform's debug output once, however often the problem comes up again, and is kept so
 * that callers (and tests) can see what was reported.
 */
class FReportedProblems
{
public:
	/** Reports Message unless the same message was reported before. */
	void ReportOnce(const FString& Message);

	/** Forgets what was reported, so that problems are reported anew. */
	void Reset();

	/** The reported messages, in the order reported. */
	const TArray<FString>& GetMessages() const
	{
		return Messages;
	}

private:
	TArray<FString> Messages;
};
