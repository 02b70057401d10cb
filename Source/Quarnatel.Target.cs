// The game: one monolithic executable with the project's modules compiled in.

using UnrealBuildTool;
using System.Collections.Generic;

public class QuarnatelTarget : TargetRules
{
	public QuarnatelTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Game;

		ExtraModuleNames.AddRange(new string[] { "Quarnatel" });
	}
}
