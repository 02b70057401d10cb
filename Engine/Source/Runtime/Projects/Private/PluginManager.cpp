/*
 * Searches the Plugins folders of the project and the engine, keeps one plugin per name, settles
 * which are enabled and loads their modules phase by phase. A refresh clears the old state,
 * discovers project plugins before engine plugins, then applies descriptor defaults and the
 * project's references. Queries and module loading trigger that refresh if none has run yet. The
 * pointers handed out point into the manager's own array, so they last only until the next
 * refresh.
 */
#include "Interfaces/IPluginManager.h"

#include "Containers/StringConv.h"
#include "Interfaces/IProjectManager.h"
#include "ReportedProblems.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace
{
	namespace fs = std::filesystem;

	// The std::string copies the UTF-8 bytes, because the converter's buffer lives only until the
	// end of the expression.
	fs::path ToPath(const FString& Path)
	{
		return fs::path(std::string(TCHAR_TO_UTF8(*Path)));
	}

	FString ToFString(const fs::path& Path)
	{
		return FString(UTF8_TO_TCHAR(Path.generic_string().c_str()));
	}

	// The error_code overload keeps a file that cannot be examined from throwing; it simply does
	// not count. The extension must match in case, and a folder named like a descriptor is not
	// one.
	bool IsDescriptorFile(const fs::directory_entry& Entry)
	{
		std::error_code Error;
		return Entry.is_regular_file(Error) && Entry.path().extension() == ".uplugin";
	}

	/**
	 * Collects the descriptor files below Directory. A folder that holds a descriptor is a
	 * plugin, and what lies below it belongs to that plugin, so the search stops there.
	 */
	void FindDescriptorFiles(const fs::path& Directory, std::vector<fs::path>& OutFiles)
	{
		std::error_code Error;
		std::vector<fs::path> Descriptors;
		std::vector<fs::path> Subdirectories;
		// A folder that is missing or cannot be opened yields no entries, so a project without a
		// Plugins folder is no error.
		for (const fs::directory_entry& Entry : fs::directory_iterator(Directory, Error))
		{
			if (IsDescriptorFile(Entry))
			{
				Descriptors.push_back(Entry.path());
			}
			else if (Entry.is_directory(Error))
			{
				// Held back until the whole folder is scanned, since a descriptor may turn up
				// after its subfolders.
				Subdirectories.push_back(Entry.path());
			}
		}
		if (!Descriptors.empty())
		{
			OutFiles.insert(OutFiles.end(), Descriptors.begin(), Descriptors.end());
			return;
		}
		for (const fs::path& Subdirectory : Subdirectories)
		{
			FindDescriptorFiles(Subdirectory, OutFiles);
		}
	}

	class FPlugin final : public IPlugin
	{
	public:
		FPlugin(const FString& InName, const FString& InFileName, const FPluginDescriptor& InDescriptor, EPluginLoadedFrom InLoadedFrom)
			: Name(InName)
			, FileName(InFileName)
			, Descriptor(InDescriptor)
			, LoadedFrom(InLoadedFrom)
		{
		}

		const FString& GetName() const override
		{
			return Name;
		}

		const FString& GetDescriptorFileName() const override
		{
			return FileName;
		}

		// Derived from the descriptor path: "/Game/Plugins/Foo/Foo.uplugin" gives
		// "/Game/Plugins/Foo".
		FString GetBaseDir() const override
		{
			return ToFString(ToPath(FileName).parent_path());
		}

		bool IsEnabled() const override
		{
			return bEnabled;
		}

		EPluginLoadedFrom GetLoadedFrom() const override
		{
			return LoadedFrom;
		}

		const FPluginDescriptor& GetDescriptor() const override
		{
			return Descriptor;
		}

		/** Whether the plugin is wanted when the project does not mention it. */
		bool IsEnabledByDefault() const
		{
			switch (Descriptor.EnabledByDefault)
			{
			case EPluginEnabledByDefault::Enabled:
				return true;
			case EPluginEnabledByDefault::Disabled:
				return false;
			case EPluginEnabledByDefault::Unspecified:
				break;
			}
			return LoadedFrom == EPluginLoadedFrom::Project;
		}

		// Stays false until EnablePlugins decides; callers holding an IPlugin can only read it
		// through IsEnabled.
		bool bEnabled = false;

	private:
		FString Name;
		FString FileName;
		FPluginDescriptor Descriptor;
		EPluginLoadedFrom LoadedFrom;
	};

	class FPluginManager final : public IPluginManager
	{
	public:
		// Only stores the path. Plugins already found stay as they are until the next
		// RefreshPluginsList.
		void SetEngineDirectory(const FString& InEngineDir) override
		{
			EngineDir = InEngineDir;
		}

		void RefreshPluginsList() override
		{
			// Destroys the plugins that earlier FindPlugin and list results point to, so callers
			// must fetch them again.
			Plugins.Empty();
			Problems.Reset();
			const FString& ProjectFile = IProjectManager::Get().GetProjectFilePath();
			if (!ProjectFile.IsEmpty())
			{
				// Must come before the engine search, because the first plugin discovered under a
				// name is the one kept.
				DiscoverPlugins(ToPath(ProjectFile).parent_path() / "Plugins", EPluginLoadedFrom::Project);
			}
			if (!EngineDir.IsEmpty())
			{
				DiscoverPlugins(ToPath(EngineDir) / "Plugins", EPluginLoadedFrom::Engine);
			}
			// Needs both searches finished, or references to engine plugins would be reported as
			// not present.
			EnablePlugins();
			bConfigured = true;
		}

		bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) override
		{
			ConfigureOnFirstUse();
			bool bAllLoaded = true;
			for (FPlugin& Plugin : Plugins)
			{
				if (Plugin.bEnabled)
				{
					// Unlike &&, &= still makes the call after an earlier failure, so one broken
					// plugin does not stop the others from loading.
					bAllLoaded &= LoadPluginModules(Plugin, LoadingPhase);
				}
			}
			return bAllLoaded;
		}

		IPlugin* FindPlugin(const FString& Name) override
		{
			ConfigureOnFirstUse();
			return FindDiscoveredPlugin(Name);
		}

		TArray<IPlugin*> GetEnabledPlugins() override
		{
			ConfigureOnFirstUse();
			TArray<IPlugin*> Enabled;
			for (FPlugin& Plugin : Plugins)
			{
				if (Plugin.bEnabled)
				{
					Enabled.Add(&Plugin);
				}
			}
			return Enabled;
		}

		TArray<IPlugin*> GetDiscoveredPlugins() override
		{
			ConfigureOnFirstUse();
			TArray<IPlugin*> Discovered;
			for (FPlugin& Plugin : Plugins)
			{
				Discovered.Add(&Plugin);
			}
			return Discovered;
		}

		// Does not trigger discovery, so the list is empty before first use.
		const TArray<FString>& GetReportedProblems() const override
		{
			return Problems.GetMessages();
		}

	private:
		// Runs discovery once, even if it finds nothing. A project loaded afterwards is not
		// noticed without an explicit RefreshPluginsList.
		void ConfigureOnFirstUse()
		{
			if (!bConfigured)
			{
				RefreshPluginsList();
			}
		}

		FPlugin* FindDiscoveredPlugin(const FString& Name)
		{
			for (FPlugin& Plugin : Plugins)
			{
				if (Plugin.GetName().Equals(Name, ESearchCase::IgnoreCase))
				{
					return &Plugin;
				}
			}
			return nullptr;
		}

		void DiscoverPlugins(const fs::path& Directory, EPluginLoadedFrom LoadedFrom)
		{
			std::vector<fs::path> Files;
			FindDescriptorFiles(Directory, Files);
			// Directory iteration has no defined order. Sorting fixes the load order and which
			// duplicate wins: "Plugins/A/Foo.uplugin" is kept over "Plugins/B/Foo.uplugin".
			std::sort(Files.begin(), Files.end());
			for (const fs::path& File : Files)
			{
				const FString Name = ToFString(File.stem());
				const FString FileName = ToFString(File);
				FPluginDescriptor Descriptor;
				FText FailReason;
				// A descriptor that fails to load does not claim its name, so a valid engine
				// plugin can still take the place of a broken project plugin.
				if (!Descriptor.Load(FileName, FailReason))
				{
					Problems.ReportOnce(FString(TEXT("The plugin '")) + Name + TEXT("' is skipped. ") + FailReason.ToString());
				}
				else if (FindDiscoveredPlugin(Name) == nullptr)
				{
					Plugins.Add(FPlugin(Name, FileName, Descriptor, LoadedFrom));
				}
			}
		}

		void EnablePlugins()
		{
			// Defaults go first so that the project's references below can override them; without
			// a project they stand.
			for (FPlugin& Plugin : Plugins)
			{
				Plugin.bEnabled = Plugin.IsEnabledByDefault();
			}
			const FProjectDescriptor* Project = IProjectManager::Get().GetCurrentProject();
			if (Project == nullptr)
			{
				return;
			}
			for (const FPluginReferenceDescriptor& Reference : Project->Plugins)
			{
				if (FPlugin* Plugin = FindDiscoveredPlugin(Reference.Name))
				{
					// If the project lists a plugin twice, the later entry wins.
					Plugin->bEnabled = Reference.bEnabled;
				}
				else if (Reference.bEnabled && !Reference.bOptional)
				{
					Problems.ReportOnce(FString(TEXT("The project enables the plugin '")) + Reference.Name + TEXT("', which is not present; it is skipped."));
				}
			}
		}

		bool LoadPluginModules(const FPlugin& Plugin, const ELoadingPhase::Type LoadingPhase)
		{
			const TArray<FModuleDescriptor>& Modules = Plugin.GetDescriptor().Modules;
			TMap<FName, EModuleLoadResult> Failures;
			FModuleDescriptor::LoadModulesForPhase(LoadingPhase, Modules, Failures);
			// Walking the list rather than the map reports failures in descriptor order.
			for (const FModuleDescriptor& Module : Modules)
			{
				if (const EModuleLoadResult* Failure = Failures.Find(Module.Name))
				{
					Problems.ReportOnce(FString(TEXT("The module '")) + Module.Name.ToString() + TEXT("' of the plugin '") + Plugin.GetName() + TEXT("' ") + DescribeModuleLoadFailure(*Failure) + TEXT("."));
				}
			}
			return Failures.Num() == 0;
		}

		FString EngineDir;
		// Project plugins come before engine plugins, each group sorted by path; loading and the
		// list queries follow this order.
		TArray<FPlugin> Plugins;
		bool bConfigured = false;
		FReportedProblems Problems;
	};
}

IPluginManager& IPluginManager::Get()
{
	// Constructed on the first call, with thread-safe initialisation; the manager's methods
	// themselves take no lock.
	static FPluginManager Manager;
	return Manager;
}
