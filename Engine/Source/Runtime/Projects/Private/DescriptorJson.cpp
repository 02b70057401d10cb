/*
 * Reads descriptor files from disk text to checked values. LoadFileText fetches the text,
 * ParseObject turns it into a JSON object, and the Read functions pick fields out of that object
 * by name. Functions that can fail return false and set OutFailReason; the readers of single
 * optional fields return nothing and leave the caller's value alone when the field is unusable.
 * List readers hand each entry to a helper and stop at the first bad one, so a failure always
 * concerns one named rule. No state is kept between calls.
 */
#include "DescriptorJson.h"

#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"

#include <limits>

namespace DescriptorJson
{
namespace
{
	FText MakeReason(const FString& Text)
	{
		return FText::FromString(Text);
	}

	/** The parser's own message without its "[json.exception...]" tag, which says nothing to a reader of a descriptor. */
	FString ParseErrorText(const nlohmann::json::exception& Error)
	{
		const std::string Message = Error.what();
		const std::string::size_type TagEnd = Message.find("] ");
		return ToFString(TagEnd == std::string::npos ? Message : Message.substr(TagEnd + 2));
	}

	// Returns a pointer into Object, valid only while Object lives unchanged. Null means the field
	// is absent; a field present with a JSON null still gives a pointer, which is why callers
	// check the type as well.
	const nlohmann::json* FindField(const nlohmann::json& Object, const char* Field)
	{
		const auto Found = Object.find(Field);
		return Found == Object.end() ? nullptr : &*Found;
	}

	bool ReadModule(const nlohmann::json& Entry, FModuleDescriptor& OutModule, FText& OutFailReason)
	{
		if (!Entry.is_object())
		{
			OutFailReason = MakeReason(TEXT("Every entry of 'Modules' must be an object"));
			return false;
		}

		const nlohmann::json* Name = FindField(Entry, "Name");
		// The order matters: get_ref throws on a value that is not a string, so the type test must
		// come before the test for emptiness.
		if (Name == nullptr || !Name->is_string() || Name->get_ref<const std::string&>().empty())
		{
			OutFailReason = MakeReason(TEXT("Found a 'Modules' entry without a 'Name'"));
			return false;
		}
		const FString ModuleName = ToFString(Name->get<std::string>());
		OutModule.Name = FName(*ModuleName);

		const nlohmann::json* Type = FindField(Entry, "Type");
		if (Type == nullptr || !Type->is_string())
		{
			OutFailReason = MakeReason(FString(TEXT("Module '")) + ModuleName + TEXT("' has no 'Type'"));
			return false;
		}
		const FString TypeName = ToFString(Type->get<std::string>());
		OutModule.Type = EHostType::FromString(*TypeName);
		// FromString answers Max for a name it does not know, so Max marks a bad entry here and
		// never reaches the list.
		if (OutModule.Type == EHostType::Max)
		{
			OutFailReason = MakeReason(FString(TEXT("Module '")) + ModuleName + TEXT("' has the unknown 'Type' '") + TypeName + TEXT("'"));
			return false;
		}

		// Set first, so that an absent or non-string "LoadingPhase" falls back to Default. A
		// string that names no phase is an error instead, which catches spelling mistakes.
		OutModule.LoadingPhase = ELoadingPhase::Default;
		const nlohmann::json* Phase = FindField(Entry, "LoadingPhase");
		if (Phase != nullptr && Phase->is_string())
		{
			const FString PhaseName = ToFString(Phase->get<std::string>());
			OutModule.LoadingPhase = ELoadingPhase::FromString(*PhaseName);
			if (OutModule.LoadingPhase == ELoadingPhase::Max)
			{
				OutFailReason = MakeReason(FString(TEXT("Module '")) + ModuleName + TEXT("' has the unknown 'LoadingPhase' '") + PhaseName + TEXT("'"));
				return false;
			}
		}
		return true;
	}

	bool ReadPluginReference(const nlohmann::json& Entry, FPluginReferenceDescriptor& OutPlugin, FText& OutFailReason)
	{
		if (!Entry.is_object())
		{
			OutFailReason = MakeReason(TEXT("Every entry of 'Plugins' must be an object"));
			return false;
		}

		const nlohmann::json* Name = FindField(Entry, "Name");
		if (Name == nullptr || !Name->is_string() || Name->get_ref<const std::string&>().empty())
		{
			OutFailReason = MakeReason(TEXT("Found a 'Plugins' entry without a 'Name'"));
			return false;
		}
		OutPlugin.Name = ToFString(Name->get<std::string>());

		// Unlike the fields below, "Enabled" has no fallback: text such as "true" in quotes is
		// refused, because only a JSON boolean counts.
		const nlohmann::json* Enabled = FindField(Entry, "Enabled");
		if (Enabled == nullptr || !Enabled->is_boolean())
		{
			OutFailReason = MakeReason(FString(TEXT("Plugin reference '")) + OutPlugin.Name + TEXT("' must say whether it is 'Enabled' (true or false)"));
			return false;
		}
		OutPlugin.bEnabled = Enabled->get<bool>();

		// From here on nothing can fail; an absent or mistyped field keeps the value the
		// descriptor was constructed with.
		ReadBool(Entry, "Optional", OutPlugin.bOptional);
		ReadString(Entry, "Description", OutPlugin.Description);
		ReadString(Entry, "MarketplaceURL", OutPlugin.MarketplaceURL);
		return true;
	}
}

bool LoadFileText(const FString& FileName, FString& OutText, FText& OutFailReason)
{
	if (!FFileHelper::LoadFileToString(OutText, *FileName))
	{
		OutFailReason = MakeReason(FString(TEXT("Could not read the descriptor file '")) + FileName + TEXT("'"));
		return false;
	}
	return true;
}

bool ParseObject(const FString& Text, nlohmann::json& OutObject, FText& OutFailReason)
{
	try
	{
		// The parser reports errors by throwing; catching them here lets callers deal only with a
		// false result and a reason.
		OutObject = nlohmann::json::parse(std::string(TCHAR_TO_UTF8(*Text)));
	}
	catch (const nlohmann::json::exception& Error)
	{
		// Not only syntax: a number too large for a double is refused as out of range.
		OutFailReason = MakeReason(FString(TEXT("Not valid JSON: ")) + ParseErrorText(Error));
		return false;
	}
	// Valid JSON may also be a list or a bare value, in which named fields cannot be looked up.
	if (!OutObject.is_object())
	{
		OutFailReason = MakeReason(TEXT("A descriptor must be one JSON object"));
		return false;
	}
	return true;
}

bool ReadFileVersion(const nlohmann::json& Object, int32 LatestVersion, int32& OutFileVersion, FText& OutFailReason)
{
	const nlohmann::json* Version = FindField(Object, "FileVersion");
	// A number written with a fraction, such as 1.0, is stored as floating point and is refused
	// here.
	if (Version == nullptr || !Version->is_number_integer())
	{
		OutFailReason = MakeReason(TEXT("The descriptor has no whole-number 'FileVersion'"));
		return false;
	}
	// Compared as 64 bits before narrowing: 4294967297 would become 1 as an int32 and pass the
	// range check.
	const int64 Value = Version->get<int64>();
	if (Value < 1 || Value > LatestVersion)
	{
		OutFailReason = MakeReason(FString(TEXT("The descriptor's 'FileVersion' ")) + ToFString(Version->dump())
			+ TEXT(" is not one this engine reads (1 to ") + FString::FromInt(LatestVersion) + TEXT(")"));
		return false;
	}
	OutFileVersion = int32(Value);
	return true;
}

void ReadString(const nlohmann::json& Object, const char* Field, FString& InOutValue)
{
	const nlohmann::json* Value = FindField(Object, Field);
	if (Value != nullptr && Value->is_string())
	{
		InOutValue = ToFString(Value->get<std::string>());
	}
}

void ReadBool(const nlohmann::json& Object, const char* Field, bool& InOutValue)
{
	const nlohmann::json* Value = FindField(Object, Field);
	if (Value != nullptr && Value->is_boolean())
	{
		InOutValue = Value->get<bool>();
	}
}

void ReadInt32(const nlohmann::json& Object, const char* Field, int32& InOutValue)
{
	const nlohmann::json* Value = FindField(Object, Field);
	if (Value != nullptr && Value->is_number_integer())
	{
		const int64 Number = Value->get<int64>();
		// A number outside the int32 range is treated like a missing field: 3000000000 leaves
		// InOutValue as it was.
		if (Number >= std::numeric_limits<int32>::min() && Number <= std::numeric_limits<int32>::max())
		{
			InOutValue = int32(Number);
		}
	}
}

bool ReadModules(const nlohmann::json& Object, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason)
{
	// Emptied before any check, so an absent list yields an empty result and success. After a
	// failure the array holds the entries read before the bad one.
	OutModules.Empty();
	const nlohmann::json* Modules = FindField(Object, "Modules");
	if (Modules == nullptr)
	{
		return true;
	}
	if (!Modules->is_array())
	{
		OutFailReason = MakeReason(TEXT("'Modules' must be a list"));
		return false;
	}
	for (const nlohmann::json& Entry : *Modules)
	{
		// Each entry is read into a fresh local and added only when complete, so no value carries
		// over from the previous entry.
		FModuleDescriptor Module;
		if (!ReadModule(Entry, Module, OutFailReason))
		{
			return false;
		}
		OutModules.Add(Module);
	}
	return true;
}

bool ReadPluginReferences(const nlohmann::json& Object, TArray<FPluginReferenceDescriptor>& OutPlugins, FText& OutFailReason)
{
	OutPlugins.Empty();
	const nlohmann::json* Plugins = FindField(Object, "Plugins");
	if (Plugins == nullptr)
	{
		return true;
	}
	if (!Plugins->is_array())
	{
		OutFailReason = MakeReason(TEXT("'Plugins' must be a list"));
		return false;
	}
	for (const nlohmann::json& Entry : *Plugins)
	{
		// As with modules, a reference joins the list only after its whole entry has been
		// accepted.
		FPluginReferenceDescriptor Plugin;
		if (!ReadPluginReference(Entry, Plugin, OutFailReason))
		{
			return false;
		}
		OutPlugins.Add(Plugin);
	}
	return true;
}

FString ToFString(const std::string& Utf8)
{
	// The converted buffer is a temporary of this expression, so the text is copied into an
	// FString before it goes.
	return FString(UTF8_TO_TCHAR(Utf8.c_str()));
}

// Used by LoadDescriptor for reasons that come from the text; LoadFileText already names the file
// in its own.
FText InFile(const FString& FileName, const FText& Reason)
{
	return FText::FromString(FileName + TEXT(": ") + Reason.ToString());
}
}
