// The descriptor reader of Projects on any text, as a project or a plugin file: it answers
// true, or false with a reason, and never crashes or leaks.

#include "FuzzSupport.h"
#include "FuzzText.h"

#include "Internationalization/Text.h"
#include "PluginDescriptor.h"
#include "ProjectDescriptor.h"

using FuzzSupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text = FuzzSupport::TextFromBytes(Data, Size);

	FProjectDescriptor Project;
	FText ProjectReason;
	if (!Project.Read(Text, ProjectReason))
	{
		Require(!ProjectReason.IsEmpty(), "a project descriptor was refused without a reason");
	}

	FPluginDescriptor Plugin;
	FText PluginReason;
	if (!Plugin.Read(Text, PluginReason))
	{
		Require(!PluginReason.IsEmpty(), "a plugin descriptor was refused without a reason");
	}
	return 0;
}
