#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "ProjectDescriptor.h"

/** Holds the project that the program runs and loads the project's own modules. */
class IProjectManager
{
public:
	virtual ~IProjectManager() = default;

	/** The one project manager of the program. */
	static PROJECTS_API IProjectManager& Get();

	/** Reads a project descriptor and makes it the current project; on failure reports why and keeps the current one. */
	virtual bool LoadProjectFile(const FString& ProjectFile) = 0;

	/** Loads the current project's modules of a phase; false when one of them failed (each failure is reported once). */
	virtual bool LoadModulesForProject(const ELoadingPhase::Type LoadingPhase) = 0;

	/** The current project, or null before a project was loaded. */
	virtual const FProjectDescriptor* GetCurrentProject() const = 0;

	/** The descriptor file of the current project; empty before a project was loaded. */
	virtual const FString& GetProjectFilePath() const = 0;

	/** Every problem reported so far, in the order reported. */
	virtual const TArray<FString>& GetReportedProblems() const = 0;
};
