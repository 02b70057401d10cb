// A scratch repository in which tests write headers and run the header tool on them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/** How one run of the tool ended. */
struct FHeaderToolRun
{
	int ExitCode = -1;
	/** What the tool printed on its error stream. */
	std::string Errors;
};

/**
 * A temporary repository root holding the module "Sample" (Source/Sample/Public); removed
 * with the sandbox. The tool writes into Output/ unless a run names another folder.
 */
class FHeaderToolSandbox
{
public:
	FHeaderToolSandbox();
	~FHeaderToolSandbox();
	FHeaderToolSandbox(const FHeaderToolSandbox&) = delete;
	FHeaderToolSandbox& operator=(const FHeaderToolSandbox&) = delete;

	/** Writes Source/Sample/Public/<FileName> and returns its path. */
	std::filesystem::path WriteHeader(const std::string& FileName, const std::string& Content) const;

	/** Runs the tool on the named headers of the module. */
	FHeaderToolRun Run(const std::vector<std::string>& FileNames) const;
	FHeaderToolRun Run(const std::vector<std::string>& FileNames, const std::filesystem::path& OutputDirectory) const;
	/** Runs the tool with further options before the headers. */
	FHeaderToolRun RunWithOptions(const std::vector<std::string>& FileNames, const std::vector<std::string>& Options) const;

	std::filesystem::path HeaderPath(const std::string& FileName) const;
	std::filesystem::path OutputPath(const std::string& FileName) const;
	/** The content of a generated file of the default output folder; empty when it is missing. */
	std::string ReadOutput(const std::string& FileName) const;

	const std::filesystem::path& Root() const { return RootDirectory; }
	const std::filesystem::path& Output() const { return OutputDirectory; }

private:
	FHeaderToolRun RunCommand(const std::vector<std::string>& FileNames, const std::filesystem::path& OutputDirectory, const std::vector<std::string>& Options) const;

	std::filesystem::path RootDirectory;
	std::filesystem::path ModuleDirectory;
	std::filesystem::path OutputDirectory;
};

std::string ReadWholeFile(const std::filesystem::path& Path);

/** The text between the line that starts with Start and the next line that is exactly End (both included). */
std::string ExtractBlock(const std::string& Text, const std::string& Start, const std::string& End = "}");
