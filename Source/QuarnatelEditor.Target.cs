// The editor build of the project, for working on its content.

using UnrealBuildTool;
using System.Collections.Generic;

public class QuarnatelEditorTarget : TargetRules
{
	public QuarnatelEditorTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Editor;

		ExtraModuleNames.AddRange(new string[] { "Quarnatel" });
	}
}
