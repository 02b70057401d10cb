#pragma once

#include "CoreMinimal.h"
#include "Internationalization/Text.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

#include <nlohmann/json.hpp>

#include <string>

/**
 * The JSON side of the descriptor files, shared by project and plugin descriptors. Required
 * fields are checked and a missing or malformed one fails with a reason; optional fields that
 * are missing or of another JSON type keep the value they had, as the engine's readers do.
 */
namespace DescriptorJson
{
	/** The text of a descriptor file, decoded from UTF-8 or UTF-16 with a byte-order mark. */
	bool LoadFileText(const FString& FileName, FString& OutText, FText& OutFailReason);

	/** Parses descriptor text, which must hold one JSON object. */
	bool ParseObject(const FString& Text, nlohmann::json& OutObject, FText& OutFailReason);

	/** Reads the required "FileVersion": an integer from 1 to LatestVersion. */
	bool ReadFileVersion(const nlohmann::json& Object, int32 LatestVersion, int32& OutFileVersion, FText& OutFailReason);

	/** Reads an optional text field. */
	void ReadString(const nlohmann::json& Object, const char* Field, FString& InOutValue);

	/** Reads an optional boolean field. */
	void ReadBool(const nlohmann::json& Object, const char* Field, bool& InOutValue);

	/** Reads an optional integer field that fits an int32. */
	void ReadInt32(const nlohmann::json& Object, const char* Field, int32& InOutValue);

	/** Reads the optional "Modules" list into OutModules, replacing what it held. */
	bool ReadModules(const nlohmann::json& Object, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason);

	/** Reads the optional "Plugins" list of a project into OutPlugins, replacing what it held. */
	bool ReadPluginReferences(const nlohmann::json& Object, TArray<FPluginReferenceDescriptor>& OutPlugins, FText& OutFailReason);

	/** A UTF-8 text as an engine string. */
	FString ToFString(const std::string& Utf8);

	/** Prefixes a failure reason with the descriptor file it belongs to. */
	FText InFile(const FString& FileName, const FText& Reason);

	/** Reads a descriptor file through the descriptor's own Read, naming the file in a failure reason. */
	template<typename DescriptorType>
	bool LoadDescriptor(DescriptorType& Descriptor, const FString& FileName, FText& OutFailReason)
	{
		FString Text;
		if (!LoadFileText(FileName, Text, OutFailReason))
		{
			return false;
		}
		if (!Descriptor.Read(Text, OutFailReason))
		{
			OutFailReason = InFile(FileName, OutFailReason);
			return false;
		}
		return true;
	}
}
