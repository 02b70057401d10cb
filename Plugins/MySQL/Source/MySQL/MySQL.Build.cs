// Blueprint access to MySQL servers through the MySQL connector library.

using UnrealBuildTool;

public class MySQL : ModuleRules
{
	public MySQL(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = ModuleRules.PCHUsageMode.UseExplicitOrSharedPCHs;

		// The connector reports its failures as sql::SQLException, which the module catches.
		bEnableExceptions = true;

		PublicDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
				"CoreUObject",
				"Engine",
			}
			);

		// Projects: the module registers itself with the module manager.
		PrivateDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
				"CoreUObject",
				"Engine",
				"Projects",
			}
			);

		// The connector is installed on the build machine as a system library: its headers and
		// its library are found on the toolchain's own search paths, so none are listed here.
		if (Target.Platform == UnrealTargetPlatform.Win64)
		{
			PublicAdditionalLibraries.Add("mysqlcppconn.lib");
		}
		else
		{
			PublicAdditionalLibraries.Add("mysqlcppconn");
		}
	}
}
