// The one way the header tool reports a declaration it cannot turn into reflection code.
#pragma once

#include "HeaderToolTypes.h"

#include <stdexcept>
#include <string>

/** A failure tied to a place in a header; printed as "<file>:<line>: error: <message>". */
class FHeaderToolError : public std::runtime_error
{
public:
	FHeaderToolError(std::string InFile, int32 InLine, const std::string& Message)
		: std::runtime_error(Message)
		, File(std::move(InFile))
		, Line(InLine)
	{
	}

	/** The diagnostic line, in the form compilers and editors understand. */
	std::string Format() const
	{
		return File + ":" + std::to_string(Line) + ": error: " + what();
	}

	const std::string File;
	const int32 Line;
};
