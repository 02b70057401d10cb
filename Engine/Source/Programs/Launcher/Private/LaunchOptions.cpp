/*
 * Turns the argument list into an FLaunchOptions. Parse resets the output, takes the arguments in
 * turn and stops at the first it cannot accept. A repeated -Content= or -Frames= keeps the last
 * value.
 */
#include "LaunchOptions.h"

#include <filesystem>
#include <string>

namespace
{
	bool ParseFrames(const FString& Text, int32& OutFrames)
	{
		const std::string Digits(TCHAR_TO_UTF8(*Text));
		// Nine digits at most fit an int32, so stoi cannot overflow. Signs and spaces are refused
		// too.
		if (Digits.empty() || Digits.size() > 9 || Digits.find_first_not_of("0123456789") != std::string::npos)
		{
			return false;
		}
		OutFrames = std::stoi(Digits);
		// Zero is refused because MaxFrames uses it for no limit.
		return OutFrames > 0;
	}

	/** The value of -Name=value when Arg is that switch, in any spelling of the name. */
	bool MatchValue(const FString& Arg, const TCHAR* Name, FString& OutValue)
	{
		const FString Prefix = FString(TEXT("-")) + Name + TEXT("=");
		if (!Arg.StartsWith(Prefix, ESearchCase::IgnoreCase))
		{
			return false;
		}
		OutValue = Arg.RightChop(Prefix.Len());
		return true;
	}

	FString DefaultContentFile(const FString& ProjectFile)
	{
		// "Games/Demo/Demo.uproject" gives "Games/Demo/Content/Maps/Demo.json".
		const std::filesystem::path Project(std::string(TCHAR_TO_UTF8(*ProjectFile)));
		return FString(UTF8_TO_TCHAR((Project.parent_path() / "Content" / "Maps" / "Demo.json").generic_string().c_str()));
	}
}

bool FLaunchOptions::Parse(const TArray<FString>& Args, FLaunchOptions& OutOptions, FString& OutError)
{
	OutOptions = FLaunchOptions();
	for (const FString& Arg : Args)
	{
		FString Value;
		if (MatchValue(Arg, TEXT("Content"), Value))
		{
			OutOptions.ContentFile = Value;
		}
		else if (MatchValue(Arg, TEXT("Frames"), Value))
		{
			if (!ParseFrames(Value, OutOptions.MaxFrames))
			{
				OutError = FString(TEXT("-Frames= takes a number of frames from 1 to 999999999, not '")) + Value + TEXT("'");
				return false;
			}
		}
		else if (Arg.Equals(TEXT("-NoColor"), ESearchCase::IgnoreCase))
		{
			OutOptions.bNoColor = true;
		}
		else if (Arg.StartsWith(TEXT("-")) || !OutOptions.ProjectFile.IsEmpty())
		{
			// Reached by an unknown switch and also by a second project file.
			OutError = FString(TEXT("unknown argument '")) + Arg + TEXT("'");
			return false;
		}
		else
		{
			OutOptions.ProjectFile = Arg;
		}
	}
	if (OutOptions.ProjectFile.IsEmpty())
	{
		OutError = TEXT("no project file given");
		return false;
	}
	// Done after the loop, because the default depends on the project file, which may come after
	// the switches. An empty "-Content=" gets the default as well.
	if (OutOptions.ContentFile.IsEmpty())
	{
		OutOptions.ContentFile = DefaultContentFile(OutOptions.ProjectFile);
	}
	return true;
}
