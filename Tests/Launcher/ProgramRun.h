#pragma once

#include <map>
#include <string>
#include <vector>

/** What a run of a program left: its exit code (128 + signal when a signal ended it) and its two outputs. */
struct FProgramRun
{
	int ExitCode = -1;
	std::string Out;
	std::string Err;
};

/**
 * Runs Program with Args and the test's environment plus Environment, without standard input,
 * from the directory WorkingDirectory. A run that takes longer than TimeoutSeconds is killed.
 */
FProgramRun RunProgram(const std::string& Program, const std::vector<std::string>& Args, const std::map<std::string, std::string>& Environment,
	const std::string& WorkingDirectory, int TimeoutSeconds = 120);

/** The whole file at Path, byte for byte; empty when it cannot be read. */
std::string ReadFile(const std::string& Path);
