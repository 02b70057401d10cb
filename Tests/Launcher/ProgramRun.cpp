/*
 * Starts a child process with its own environment, arguments and working directory, waits for it
 * under a deadline and returns its exit code and both outputs. The outputs go to files in a fresh
 * temporary folder, so a child that writes a lot cannot block on a full pipe while the parent only
 * polls. The files are read back and removed once the child has ended.
 */
#include "ProgramRun.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::string ReadFile(const std::string& Path)
{
	std::ifstream File(Path, std::ios::binary);
	std::ostringstream Text;
	Text << File.rdbuf();
	return Text.str();
}

FProgramRun RunProgram(const std::string& Program, const std::vector<std::string>& Args, const std::map<std::string, std::string>& Environment,
	const std::string& WorkingDirectory, int TimeoutSeconds)
{
	// mkdtemp replaces the X characters in place, so this has to be a writable array.
	char OutputDir[] = "/tmp/quarnatel-run.XXXXXX";
	if (!mkdtemp(OutputDir))
	{
		throw std::runtime_error("no temporary folder for a program's output");
	}
	const std::string OutPath = std::string(OutputDir) + "/out";
	const std::string ErrPath = std::string(OutputDir) + "/err";

	std::vector<std::string> EnvironmentEntries;
	for (char** Entry = environ; *Entry; ++Entry)
	{
		const std::string Text(*Entry);
		// Inherited entries that Environment overrides are left out, so no name appears twice. For
		// "PATH=/bin" the name compared is "PATH".
		if (!Environment.count(Text.substr(0, Text.find('='))))
		{
			EnvironmentEntries.push_back(Text);
		}
	}
	for (const auto& [Name, Value] : Environment)
	{
		EnvironmentEntries.push_back(Name + "=" + Value);
	}
	// Pointers are taken only once the string vector is complete; growing it afterwards could move
	// the strings and leave the pointers dangling.
	std::vector<char*> EnvironmentPointers;
	for (std::string& Entry : EnvironmentEntries)
	{
		EnvironmentPointers.push_back(Entry.data());
	}
	EnvironmentPointers.push_back(nullptr);

	// By convention the first argument is the program itself.
	std::vector<std::string> ArgTexts = {Program};
	ArgTexts.insert(ArgTexts.end(), Args.begin(), Args.end());
	std::vector<char*> ArgPointers;
	for (std::string& Arg : ArgTexts)
	{
		ArgPointers.push_back(Arg.data());
	}
	// posix_spawn finds the end of both arrays by a null pointer.
	ArgPointers.push_back(nullptr);

	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
	posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	posix_spawn_file_actions_addchdir_np(&Actions, WorkingDirectory.c_str());
	pid_t Child = 0;
	const int SpawnError = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, ArgPointers.data(), EnvironmentPointers.data());
	posix_spawn_file_actions_destroy(&Actions);
	if (SpawnError != 0)
	{
		throw std::runtime_error("could not start " + Program);
	}

	FProgramRun Run;
	int Status = 0;
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeoutSeconds);
	// With WNOHANG, waitpid answers 0 while the child still runs.
	while (waitpid(Child, &Status, WNOHANG) == 0)
	{
		if (std::chrono::steady_clock::now() > Deadline)
		{
			kill(Child, SIGKILL);
			// Waits for the killed child, so that it leaves no zombie and Status holds the signal.
			waitpid(Child, &Status, 0);
			break;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	// A child killed at the deadline gives 128 + 9 = 137.
	Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
	Run.Out = ReadFile(OutPath);
	Run.Err = ReadFile(ErrPath);
	// rmdir removes only an empty folder, so the files go first.
	unlink(OutPath.c_str());
	unlink(ErrPath.c_str());
	rmdir(OutputDir);
	return Run;
}
