/*
 * Turns the JSON text of a project file into a descriptor and looks up its plugin entries. Load
 * goes through the shared file loader; Read fills a separate descriptor and copies it over this
 * one only after the required steps succeed.
 */
#include "ProjectDescriptor.h"

#include "DescriptorJson.h"

FProjectDescriptor::FProjectDescriptor()
	: FileVersion(EProjectDescriptorVersion::Latest)
{
}

bool FProjectDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	return DescriptorJson::LoadDescriptor(*this, FileName, OutFailReason);
}

bool FProjectDescriptor::Read(const FString& Text, FText& OutFailReason)
{
	// Read into a fresh descriptor, so that a failure leaves this one as it was.
	nlohmann::json Object;
	FProjectDescriptor Parsed;
	// Unlike a plugin file, a project can also be refused for its plugin references.
	if (!DescriptorJson::ParseObject(Text, Object, OutFailReason)
		|| !DescriptorJson::ReadFileVersion(Object, EProjectDescriptorVersion::Latest, Parsed.FileVersion, OutFailReason)
		|| !DescriptorJson::ReadModules(Object, Parsed.Modules, OutFailReason)
		|| !DescriptorJson::ReadPluginReferences(Object, Parsed.Plugins, OutFailReason))
	{
		return false;
	}

	// These results are not checked, so these fields cannot make Read fail.
	DescriptorJson::ReadString(Object, "EngineAssociation", Parsed.EngineAssociation);
	DescriptorJson::ReadString(Object, "Category", Parsed.Category);
	DescriptorJson::ReadString(Object, "Description", Parsed.Description);

	*this = Parsed;
	return true;
}

// Returns the first match; the pointer refers into Plugins and is invalid once that array changes.
const FPluginReferenceDescriptor* FProjectDescriptor::FindPluginReference(const FString& PluginName) const
{
	for (const FPluginReferenceDescriptor& Plugin : Plugins)
	{
		if (Plugin.Name.Equals(PluginName, ESearchCase::IgnoreCase))
		{
			return &Plugin;
		}
	}
	return nullptr;
}
