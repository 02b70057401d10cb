/*
 * Keeps the current project with its file path and loads its modules by phase. LoadProjectFile has
 * to succeed first; until then the project is null and module loading has nothing to do. The
 * plugin manager reads the path and the plugin references from here.
 */
#include "Interfaces/IProjectManager.h"

#include "ReportedProblems.h"

namespace
{
	class FProjectManager final : public IProjectManager
	{
	public:
		bool LoadProjectFile(const FString& ProjectFile) override
		{
			FProjectDescriptor Descriptor;
			FText FailReason;
			if (!Descriptor.Load(ProjectFile, FailReason))
			{
				Problems.ReportOnce(FString(TEXT("The project could not be loaded. ")) + FailReason.ToString());
				return false;
			}
			// Replaces the project in place, so a pointer from GetCurrentProject now shows the new
			// one. The plugin manager is not told and needs its own refresh.
			CurrentProject = Descriptor;
			ProjectFilePath = ProjectFile;
			bHasProject = true;
			return true;
		}

		bool LoadModulesForProject(const ELoadingPhase::Type LoadingPhase) override
		{
			if (!bHasProject)
			{
				// Having no project is not a failure.
				return true;
			}
			TMap<FName, EModuleLoadResult> Failures;
			FModuleDescriptor::LoadModulesForPhase(LoadingPhase, CurrentProject.Modules, Failures);

			// Walk the descriptor rather than the map, so that failures are reported in a fixed order.
			for (const FModuleDescriptor& Module : CurrentProject.Modules)
			{
				if (const EModuleLoadResult* Failure = Failures.Find(Module.Name))
				{
					Problems.ReportOnce(FString(TEXT("The game module '")) + Module.Name.ToString() + TEXT("' ") + DescribeModuleLoadFailure(*Failure) + TEXT("."));
				}
			}
			return Failures.Num() == 0;
		}

		const FProjectDescriptor* GetCurrentProject() const override
		{
			return bHasProject ? &CurrentProject : nullptr;
		}

		const FString& GetProjectFilePath() const override
		{
			return ProjectFilePath;
		}

		const TArray<FString>& GetReportedProblems() const override
		{
			return Problems.GetMessages();
		}

	private:
		FProjectDescriptor CurrentProject;
		FString ProjectFilePath;
		bool bHasProject = false;
		// Not reset when another project loads, so a repeated message is not printed again.
		FReportedProblems Problems;
	};
}

IProjectManager& IProjectManager::Get()
{
	static FProjectManager Manager;
	return Manager;
}
