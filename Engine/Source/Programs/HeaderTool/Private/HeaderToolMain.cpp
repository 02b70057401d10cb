// The header tool: reads a module's reflected headers and writes the code that registers
// their classes, structures, enumerations and functions with the object system.
//
//   HeaderTool --module <Name> --root <repository root> --module-dir <module folder>
//              --output <folder> [--package /Script/<Name>] [--api <NAME>_API]
//              [--registration-order <Class>,<Class>...] <header>...
//
// For each header: <Stem>.generated.h and <Stem>.gen.cpp; for the module: <Name>.init.gen.cpp.
// Files are written only when their content changes. A declaration the tool does not
// understand stops it with "<file>:<line>: error: <what it expected>" and exit code 1.

#include "Checksum.h"
#include "CodeEmitter.h"
#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "OutputFiles.h"
#include "ReflectionAnalyzer.h"
#include "Tokenizer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
	namespace fs = std::filesystem;

	const char* const Usage =
		"usage: HeaderTool --module <Name> --root <dir> --module-dir <dir> --output <dir> [--package /Script/<Name>] [--api <NAME>_API] "
		"[--registration-order <Class>,<Class>...] <header>...";

	// The parsed arguments. The header paths stay in the order given, which later decides the
	// order of the generated output.
	struct FCommandLine
	{
		FModuleInfo Module;
		std::vector<std::string> Headers;
	};

	FCommandLine ParseCommandLine(int Count, char** Values)
	{
		FCommandLine CommandLine;
		std::string RegistrationOrder;
		// Each option points at the string it fills, so a new option with a value needs just one
		// more entry. The pointers refer to locals and are used only before the return.
		std::map<std::string, std::string*> Options = {
			{ "--module", &CommandLine.Module.Name },
			{ "--root", &CommandLine.Module.RootDirectory },
			{ "--module-dir", &CommandLine.Module.ModuleDirectory },
			{ "--output", &CommandLine.Module.OutputDirectory },
			{ "--package", &CommandLine.Module.PackageName },
			{ "--api", &CommandLine.Module.ApiMacro },
			{ "--registration-order", &RegistrationOrder },
		};
		for (int Index = 1; Index < Count; ++Index)
		{
			const std::string Argument = Values[Index];
			const auto Option = Options.find(Argument);
			if (Option != Options.end())
			{
				// The next argument is taken as the value whatever it looks like, even if it
				// starts with "--". An option given twice keeps the last value.
				if (Index + 1 >= Count)
				{
					throw std::invalid_argument(Argument + " needs a value");
				}
				*Option->second = Values[++Index];
			}
			else if (Argument.rfind("--", 0) == 0)
			{
				throw std::invalid_argument("unknown option " + Argument);
			}
			else
			{
				CommandLine.Headers.push_back(Argument);
			}
		}
		FModuleInfo& Module = CommandLine.Module;
		// The module folder is not demanded here, because it falls back to the root below.
		if (Module.Name.empty() || Module.RootDirectory.empty() || Module.OutputDirectory.empty() || CommandLine.Headers.empty())
		{
			throw std::invalid_argument("--module, --root, --output and at least one header are needed");
		}
		if (Module.PackageName.empty())
		{
			Module.PackageName = "/Script/" + Module.Name;
		}
		if (Module.ApiMacro.empty())
		{
			// For the module "MySQL" this gives "MYSQL_API". The cast matters because toupper is
			// undefined for negative char values.
			for (const char Character : Module.Name)
			{
				Module.ApiMacro += static_cast<char>(std::toupper(static_cast<unsigned char>(Character)));
			}
			Module.ApiMacro += "_API";
		}
		if (Module.ModuleDirectory.empty())
		{
			Module.ModuleDirectory = Module.RootDirectory;
		}
		for (size_t Start = 0; Start < RegistrationOrder.size();)
		{
			// Without a further comma find returns npos, which min turns into the string's length.
			// "A,,B" yields A from 0 to 1, nothing at 2, then B from 3 to 4; Start becomes 5 and
			// the loop ends.
			const size_t End = std::min(RegistrationOrder.find(',', Start), RegistrationOrder.size());
			if (End > Start)
			{
				Module.RegistrationOrder.push_back(RegistrationOrder.substr(Start, End - Start));
			}
			Start = End + 1;
		}
		return CommandLine;
	}

	/** Path relative to Base with forward slashes, or empty when Path does not lie below Base. */
	std::string RelativeBelow(const fs::path& Path, const fs::path& Base)
	{
		// Both paths are made absolute and normalized first, so relative arguments and "./" parts
		// compare correctly. The comparison is purely textual and does not resolve symbolic links.
		const fs::path Relative = fs::absolute(Path).lexically_normal().lexically_relative(fs::absolute(Base).lexically_normal());
		const std::string Text = Relative.generic_string();
		return Text.empty() || Text == "." || Text.rfind("..", 0) == 0 ? std::string() : Text;
	}

	FHeaderLocation LocateHeader(const FModuleInfo& Module, const std::string& HeaderPath)
	{
		FHeaderLocation Location;
		const fs::path Path(HeaderPath);
		Location.Stem = Path.stem().string();
		Location.RelativePath = RelativeBelow(Path, Module.RootDirectory);
		// A header outside the root is still accepted and goes by its file name alone.
		if (Location.RelativePath.empty())
		{
			Location.RelativePath = Path.filename().string();
		}
		// "Source/Foo.h" becomes "Source_Foo_h".
		for (const char Character : Location.RelativePath)
		{
			Location.FileId += std::isalnum(static_cast<unsigned char>(Character)) ? Character : '_';
		}
		const fs::path ModuleDirectory(Module.ModuleDirectory);
		// The order matters, and the first match wins: for Public/Sql/Foo.h the base Public gives
		// "Sql/Foo.h", whereas the module folder, tried first, would give "Public/Sql/Foo.h".
		for (const fs::path& Base : { ModuleDirectory / "Public", ModuleDirectory / "Private", ModuleDirectory })
		{
			Location.IncludePath = RelativeBelow(Path, Base);
			if (!Location.IncludePath.empty())
			{
				break;
			}
		}
		if (Location.IncludePath.empty())
		{
			Location.IncludePath = Path.filename().string();
		}
		return Location;
	}

	/** Every reflected name lives in one package: a second declaration of it is an error. */
	void CheckUniqueNames(const std::vector<FParsedHeader>& Headers, FEnumTable& OutEnums, FClassTable& OutClasses)
	{
		// Maps each name to the place of its first declaration, for the error message.
		// Enumerations, structures and classes share it, so a class and an enumeration cannot have
		// the same name either.
		std::map<std::string, std::string> Seen;
		auto Claim = [&Seen](const std::string& Name, const std::string& Path, int32 Line)
		{
			const auto Inserted = Seen.emplace(Name, Path + ":" + std::to_string(Line));
			if (!Inserted.second)
			{
				throw FHeaderToolError(Path, Line, "expected one declaration of " + Name + " in the module, the other is at " + Inserted.first->second);
			}
		};
		for (const FParsedHeader& Header : Headers)
		{
			for (const FParsedEnum& Enum : Header.Enums)
			{
				Claim(Enum.Name, Header.Path, Enum.Line);
				// The tables hold pointers into Headers, so that vector must neither grow nor be
				// moved from while they are in use.
				OutEnums[Enum.Name] = &Enum;
			}
			for (const FParsedClass& Struct : Header.Structs)
			{
				Claim(Struct.Name, Header.Path, Struct.Line);
			}
			for (const FParsedClass& Class : Header.Classes)
			{
				Claim(Class.Name, Header.Path, Class.Line);
				OutClasses[Class.Name] = &Class;
			}
		}
	}

	/** The module's classes in the order they are queued: those the module names first, then the rest as declared. */
	std::vector<FClassRegistration> RegistrationsInOrder(const FModuleInfo& Module, const std::vector<FParsedHeader>& Headers,
		const std::vector<FHeaderLocation>& Locations)
	{
		std::vector<FClassRegistration> Declared;
		for (size_t Index = 0; Index < Headers.size(); ++Index)
		{
			for (const FParsedClass& Class : Headers[Index].Classes)
			{
				// Headers and Locations run in parallel: the same index means the same header in
				// both.
				Declared.push_back({ &Class, Locations[Index].IncludePath });
			}
		}
		std::vector<FClassRegistration> Ordered;
		for (const std::string& Name : Module.RegistrationOrder)
		{
			const auto Found = std::find_if(Declared.begin(), Declared.end(), [&Name](const FClassRegistration& Entry) { return Entry.Class->Name == Name; });
			if (Found == Declared.end())
			{
				// Found entries are erased from Declared, so a name listed twice fails here on its
				// second use.
				throw std::invalid_argument("--registration-order names " + Name + ", which no header of the module declares once");
			}
			// Copied before the erase that invalidates the iterator. The rest keep their order:
			// with A, B, C declared and C named, the result is C, A, B.
			Ordered.push_back(*Found);
			Declared.erase(Found);
		}
		Ordered.insert(Ordered.end(), Declared.begin(), Declared.end());
		return Ordered;
	}

	// Works in passes over the module: parse every header, build the name tables, analyze,
	// generate, write. Each pass finishes for all headers before the next begins, so analysis of
	// one header can look up types declared in a later one.
	void Run(const FCommandLine& CommandLine)
	{
		const FModuleInfo& Module = CommandLine.Module;
		std::vector<FParsedHeader> Headers;
		std::vector<FHeaderLocation> Locations;
		std::map<std::string, std::string> Stems;
		for (const std::string& Path : CommandLine.Headers)
		{
			FHeaderLocation Location = LocateHeader(Module, Path);
			// The output files are named after the stem alone, so A/Foo.h and B/Foo.h would both
			// produce Foo.generated.h.
			const auto Stem = Stems.emplace(Location.Stem, Path);
			if (!Stem.second)
			{
				throw FHeaderToolError(Path, 1, "expected a header name unique in the module, " + Stem.first->second + " has the same");
			}
			Headers.push_back(ParseHeader(TokenizeHeader(ReadTextFile(Path), Path), Path));
			Locations.push_back(std::move(Location));
		}

		FEnumTable Enums;
		FClassTable Classes;
		// Must come after the loop above: a later push_back could reallocate Headers and leave the
		// tables with dangling pointers.
		CheckUniqueNames(Headers, Enums, Classes);
		// Iterates by reference, so the analysis completes the very objects the tables point to.
		for (FParsedHeader& Header : Headers)
		{
			AnalyzeHeader(Header, Enums, Classes);
		}
		const std::vector<FClassRegistration> Registrations = RegistrationsInOrder(Module, Headers, Locations);

		// Everything is generated before anything is written: a failing run leaves the old files.
		std::vector<std::pair<fs::path, std::string>> Outputs;
		std::string AllSources;
		std::string AllDeclarations;
		const fs::path OutputDirectory(Module.OutputDirectory);
		for (size_t Index = 0; Index < Headers.size(); ++Index)
		{
			FGeneratedFiles Files = EmitHeaderFiles(Module, Headers[Index], Locations[Index]);
			// The texts are appended before they are moved into Outputs below. Swapping these
			// steps would compute the checksums over moved-from strings.
			AllSources += Files.Source;
			AllDeclarations += Files.Header;
			Outputs.emplace_back(OutputDirectory / (Locations[Index].Stem + ".generated.h"), std::move(Files.Header));
			Outputs.emplace_back(OutputDirectory / (Locations[Index].Stem + ".gen.cpp"), std::move(Files.Source));
		}
		// The checksums cover the texts joined in command-line order, so the order of the headers
		// affects them as well as their content.
		Outputs.emplace_back(OutputDirectory / (Module.Name + ".init.gen.cpp"), EmitPackageSource(Module, Registrations, Crc32(AllSources), Crc32(AllDeclarations)));

		fs::create_directories(OutputDirectory);
		for (const auto& [Path, Content] : Outputs)
		{
			WriteFileIfChanged(Path.string(), Content);
		}
	}
}

int main(int ArgumentCount, char** Arguments)
{
	// The handlers go from specific to general, since std::exception would also catch the other
	// two. Each prints its message and falls through to the exit code 1 at the end.
	try
	{
		Run(ParseCommandLine(ArgumentCount, Arguments));
		return 0;
	}
	catch (const FHeaderToolError& Error)
	{
		std::cerr << Error.Format() << std::endl;
	}
	catch (const std::invalid_argument& Error)
	{
		// Usage is shown for every invalid_argument that gets here, including the one
		// RegistrationsInOrder throws for an unknown class name.
		std::cerr << "HeaderTool: error: " << Error.what() << "\n" << Usage << std::endl;
	}
	catch (const std::exception& Error)
	{
		std::cerr << "HeaderTool: error: " << Error.what() << std::endl;
	}
	return 1;
}
