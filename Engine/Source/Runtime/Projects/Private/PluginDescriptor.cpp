/*
 * Turns the JSON text of a plugin file into a descriptor. Load passes this object to the shared
 * file loader, while Read does the parsing into a separate descriptor and copies it over this one
 * as its last step. Syntax, format version and module list can refuse the text; the fields after
 * them cannot.
 */
#include "PluginDescriptor.h"

#include "DescriptorJson.h"

FPluginDescriptor::FPluginDescriptor()
	: FileVersion(EPluginDescriptorVersion::Latest)
	, Version(0)
	, EnabledByDefault(EPluginEnabledByDefault::Unspecified)
	, bCanContainContent(false)
	, bIsBetaVersion(false)
	, bInstalled(false)
{
}

bool FPluginDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	return DescriptorJson::LoadDescriptor(*this, FileName, OutFailReason);
}

bool FPluginDescriptor::Read(const FString& Text, FText& OutFailReason)
{
	// Read into a fresh descriptor, so that a failure leaves this one as it was.
	nlohmann::json Object;
	FPluginDescriptor Parsed;
	// The chain stops at the first step that fails, so Object is queried only once it has parsed,
	// and OutFailReason comes from the failing step.
	if (!DescriptorJson::ParseObject(Text, Object, OutFailReason)
		|| !DescriptorJson::ReadFileVersion(Object, EPluginDescriptorVersion::Latest, Parsed.FileVersion, OutFailReason)
		|| !DescriptorJson::ReadModules(Object, Parsed.Modules, OutFailReason))
	{
		return false;
	}

	// The results of these reads are not checked, so none of them makes Read fail.
	DescriptorJson::ReadInt32(Object, "Version", Parsed.Version);
	DescriptorJson::ReadString(Object, "VersionName", Parsed.VersionName);
	DescriptorJson::ReadString(Object, "FriendlyName", Parsed.FriendlyName);
	DescriptorJson::ReadString(Object, "Description", Parsed.Description);
	DescriptorJson::ReadString(Object, "Category", Parsed.Category);
	DescriptorJson::ReadString(Object, "CreatedBy", Parsed.CreatedBy);
	DescriptorJson::ReadString(Object, "CreatedByURL", Parsed.CreatedByURL);
	DescriptorJson::ReadString(Object, "DocsURL", Parsed.DocsURL);
	DescriptorJson::ReadString(Object, "MarketplaceURL", Parsed.MarketplaceURL);
	DescriptorJson::ReadString(Object, "SupportURL", Parsed.SupportURL);
	DescriptorJson::ReadString(Object, "EngineVersion", Parsed.EngineVersion);
	DescriptorJson::ReadBool(Object, "CanContainContent", Parsed.bCanContainContent);
	DescriptorJson::ReadBool(Object, "IsBetaVersion", Parsed.bIsBetaVersion);
	DescriptorJson::ReadBool(Object, "Installed", Parsed.bInstalled);

	// A missing or non-boolean value, such as the string "yes", leaves Unspecified, and the
	// plugin's origin then decides.
	const auto EnabledByDefaultField = Object.find("EnabledByDefault");
	if (EnabledByDefaultField != Object.end() && EnabledByDefaultField->is_boolean())
	{
		Parsed.EnabledByDefault = EnabledByDefaultField->get<bool>() ? EPluginEnabledByDefault::Enabled : EPluginEnabledByDefault::Disabled;
	}

	*this = Parsed;
	return true;
}
