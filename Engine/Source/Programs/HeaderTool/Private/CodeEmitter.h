// Writes the reflection code of analyzed headers: the contract with the object system's runtime.
#pragma once

#include "ReflectionModel.h"

#include <string>
#include <vector>

/** Where a header lies and how generated code names it. */
struct FHeaderLocation
{
	/** The path relative to the repository root ("Plugins/MySQL/Source/MySQL/Public/Foo.h"). */
	std::string RelativePath;
	/** RelativePath with every character other than a letter or digit made '_'. */
	std::string FileId;
	/** How the module's own sources include it ("Foo.h", relative to Public/ or Private/). */
	std::string IncludePath;
	/** The file name without extension ("Foo"): the generated files are named after it. */
	std::string Stem;
};

struct FGeneratedFiles
{
	/** <Stem>.generated.h: the body macros and forward declarations. */
	std::string Header;
	/** <Stem>.gen.cpp: thunks, reflection records and their registration. */
	std::string Source;
};

/** The generated files of one header whose declarations AnalyzeHeader has completed. */
FGeneratedFiles EmitHeaderFiles(const FModuleInfo& Module, const FParsedHeader& Header, const FHeaderLocation& Location);

/** A class of the module and how the module's sources include its header. */
struct FClassRegistration
{
	const FParsedClass* Class;
	std::string IncludePath;
};

/**
 * <Module>.init.gen.cpp: the module's package, with the checksums of all generated code, and
 * the queueing of every class of the module in the order of Registrations.
 */
std::string EmitPackageSource(const FModuleInfo& Module, const std::vector<FClassRegistration>& Registrations, uint32 BodyCrc, uint32 DeclarationsCrc);

/** The name of the package's construction function ("/Script/MySQL" gives Z_Construct_UPackage__Script_MySQL). */
std::string PackageConstructorName(const FModuleInfo& Module);
