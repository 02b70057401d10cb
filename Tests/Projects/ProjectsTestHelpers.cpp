#include "ProjectsTestHelpers.h"

std::vector<std::string>& ModuleEvents()
{
	static std::vector<std::string> Events;
	return Events;
}

void RegisterRecordingModule(const char* Name)
{
	FModuleManager::Get().RegisterStaticallyLinkedModule(FName(Name), [Name]() -> IModuleInterface*
	{
		return new TRecordingModule<FDefaultModuleImpl>(Name);
	});
}

std::string Utf8(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}

std::vector<std::string> LoadedModuleNames()
{
	std::vector<std::string> Names;
	for (const FName& Name : FModuleManager::Get().GetLoadedModuleNames())
	{
		Names.push_back(Utf8(Name.ToString()));
	}
	return Names;
}
