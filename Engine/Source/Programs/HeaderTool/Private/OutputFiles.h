// Reading headers and writing generated files without disturbing what did not change.
#pragma once

#include <string>

/** The whole file; throws std::runtime_error when it cannot be read. */
std::string ReadTextFile(const std::string& Path);

/**
 * Writes Content to Path unless the file already holds exactly that, so that an unchanged
 * header leaves its generated files (and everything compiled from them) alone.
 * Returns whether the file was written; throws std::runtime_error on failure.
 */
bool WriteFileIfChanged(const std::string& Path, const std::string& Content);
