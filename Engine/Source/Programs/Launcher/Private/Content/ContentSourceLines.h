#pragma once

#include <string>
#include <unordered_map>

/**
 * Where each value of a JSON text stands: for every value, its JSON pointer ("/Level/Events/
 * BeginPlay/0/Args/User") and the line it begins on. The parser of the content keeps no
 * positions, so the loader reads them from here to say where a mistake can be found.
 */
class FContentSourceLines
{
public:
	/** Scans Text, which the JSON parser has already accepted. */
	explicit FContentSourceLines(const std::string& Text);

	/** The line (from 1) of the value at Pointer, or of the nearest enclosing value that exists. */
	int LineOf(std::string Pointer) const;

	/** The line (from 1) of a byte offset into the text. */
	static int LineOfOffset(const std::string& Text, std::size_t Offset);

	/** Pointer to the member Key of the object at Pointer, with Key escaped as JSON pointers require. */
	static std::string Child(const std::string& Pointer, const std::string& Key);
	static std::string Child(const std::string& Pointer, std::size_t Index);

private:
	void ScanValue(const std::string& Pointer);
	void SkipSpace();
	std::string ScanString();

	const std::string& Text;
	std::size_t Position = 0;
	int Line = 1;
	std::unordered_map<std::string, int> Lines;
};
