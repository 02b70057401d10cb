/*
 * Reads whole files in binary mode and replaces a target only when its bytes differ, going through
 * a temporary file and a rename.
 */
#include "OutputFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadTextFile(const std::string& Path)
{
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		throw std::runtime_error("cannot read " + Path);
	}
	std::ostringstream Content;
	Content << File.rdbuf();
	return Content.str();
}

bool WriteFileIfChanged(const std::string& Path, const std::string& Content)
{
	std::ifstream Existing(Path, std::ios::binary);
	if (Existing)
	{
		std::ostringstream Current;
		Current << Existing.rdbuf();
		if (Current.str() == Content)
		{
			return false;
		}
	}
	// Written beside the target and renamed over it: a compiler never sees half a file.
	const std::string Temporary = Path + ".tmp";
	{
		std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
		File << Content;
		// Closing first flushes the buffer, so a late failure such as a full disk shows in the
		// check below instead of being lost in the destructor.
		File.close();
		if (!File)
		{
			throw std::runtime_error("cannot write " + Temporary);
		}
	}
	if (std::rename(Temporary.c_str(), Path.c_str()) != 0)
	{
		// The target is left as it was; only the temporary is cleared away.
		std::remove(Temporary.c_str());
		throw std::runtime_error("cannot replace " + Path);
	}
	return true;
}
