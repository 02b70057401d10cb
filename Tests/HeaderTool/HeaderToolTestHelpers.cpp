/*
 * Gives a test its own directory tree, writes headers into it and runs the header tool on them as
 * a separate process. The public run methods all end in RunCommand, which builds one shell
 * command, sends the error stream to a file and returns the exit code with that text. The free
 * functions then read the generated files and cut single blocks out of them. The tree is removed
 * with the sandbox, so results have to be read while it lives.
 */
#include "HeaderToolTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
	// Within single quotes the shell takes everything literally except the quote itself. A quote
	// in the text therefore closes the string, adds an escaped quote and opens it again: it's
	// becomes 'it'\''s'.
	std::string ShellQuoted(const std::string& Text)
	{
		std::string Quoted = "'";
		for (const char Character : Text)
		{
			Quoted += Character == '\'' ? std::string("'\\''") : std::string(1, Character);
		}
		return Quoted + "'";
	}

	fs::path UniqueDirectory()
	{
		static std::atomic<int> Counter{ 0 };
		// The process id keeps test programs that run at the same time apart, and the counter
		// separates the sandboxes of one process.
		const fs::path Base = fs::path(testing::TempDir()) / ("HeaderToolTests." + std::to_string(getpid()) + "." + std::to_string(Counter++));
		// A process id can come round again, so leftovers of an earlier run are removed first.
		fs::remove_all(Base);
		fs::create_directories(Base);
		return Base;
	}
}

FHeaderToolSandbox::FHeaderToolSandbox()
	: RootDirectory(UniqueDirectory())
	, ModuleDirectory(RootDirectory / "Source" / "Sample")
	, OutputDirectory(RootDirectory / "Output")
{
	// The output directory is deliberately not created: tests take its absence as proof that the
	// tool wrote nothing.
	fs::create_directories(ModuleDirectory / "Public");
}

FHeaderToolSandbox::~FHeaderToolSandbox()
{
	// With an error code, a failed removal is ignored instead of throwing out of the destructor.
	std::error_code Ignored;
	fs::remove_all(RootDirectory, Ignored);
}

fs::path FHeaderToolSandbox::WriteHeader(const std::string& FileName, const std::string& Content) const
{
	const fs::path Path = HeaderPath(FileName);
	// The temporary stream is closed at the end of this statement, so the content is in the file
	// before the tool runs.
	std::ofstream(Path, std::ios::binary | std::ios::trunc) << Content;
	return Path;
}

FHeaderToolRun FHeaderToolSandbox::Run(const std::vector<std::string>& FileNames) const
{
	return Run(FileNames, OutputDirectory);
}

FHeaderToolRun FHeaderToolSandbox::Run(const std::vector<std::string>& FileNames, const fs::path& Output) const
{
	return RunCommand(FileNames, Output, {});
}

FHeaderToolRun FHeaderToolSandbox::RunWithOptions(const std::vector<std::string>& FileNames, const std::vector<std::string>& Options) const
{
	return RunCommand(FileNames, OutputDirectory, Options);
}

FHeaderToolRun FHeaderToolSandbox::RunCommand(const std::vector<std::string>& FileNames, const fs::path& Output, const std::vector<std::string>& Options) const
{
	const fs::path ErrorFile = RootDirectory / "errors.txt";
	std::string Command = ShellQuoted(HEADER_TOOL_PATH) + " --module Sample --root " + ShellQuoted(RootDirectory.string()) + " --module-dir "
		+ ShellQuoted(ModuleDirectory.string()) + " --output " + ShellQuoted(Output.string());
	for (const std::string& Option : Options)
	{
		Command += " " + ShellQuoted(Option);
	}
	for (const std::string& FileName : FileNames)
	{
		Command += " " + ShellQuoted(HeaderPath(FileName).string());
	}
	Command += " 2>" + ShellQuoted(ErrorFile.string());
	const int Status = std::system(Command.c_str());
	FHeaderToolRun Result;
	// A shell that did not exit normally has no exit code; -1 stands for that and cannot be
	// mistaken for success.
	Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	Result.Errors = ReadWholeFile(ErrorFile);
	return Result;
}

fs::path FHeaderToolSandbox::HeaderPath(const std::string& FileName) const
{
	return ModuleDirectory / "Public" / FileName;
}

fs::path FHeaderToolSandbox::OutputPath(const std::string& FileName) const
{
	return OutputDirectory / FileName;
}

std::string FHeaderToolSandbox::ReadOutput(const std::string& FileName) const
{
	return ReadWholeFile(OutputPath(FileName));
}

std::string ReadWholeFile(const fs::path& Path)
{
	// A missing file is no error here: the stream stays closed and the result is empty, so callers
	// who care must check for emptiness.
	std::ifstream File(Path, std::ios::binary);
	std::ostringstream Content;
	Content << File.rdbuf();
	return Content.str();
}

std::string ExtractBlock(const std::string& Text, const std::string& Start, const std::string& End)
{
	// The leading line break ties Start to the beginning of a line. A block on the very first line
	// of the text is therefore not found.
	const size_t Begin = Text.find("\n" + Start);
	if (Begin == std::string::npos)
	{
		return std::string();
	}
	const size_t Finish = Text.find("\n" + End + "\n", Begin + 1);
	// The length leaves out the break before Start and the one after End. For "\nab\n}\n", Begin
	// is 0 and Finish is 3, so 3 + 1 - 0 = 4 characters are taken: "ab\n}".
	return Finish == std::string::npos ? std::string() : Text.substr(Begin + 1, Finish + End.size() - Begin);
}
