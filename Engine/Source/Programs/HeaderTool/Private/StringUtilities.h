// Small text helpers the header tool's stages share.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

inline bool StartsWith(const std::string& Text, const std::string& Prefix)
{
	return Text.compare(0, Prefix.size(), Prefix) == 0;
}

inline bool EndsWith(const std::string& Text, const std::string& Suffix)
{
	return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

/** Specifiers of the markup are not case-sensitive: "Config" and "config" are one. */
inline bool EqualsIgnoreCase(const std::string& A, const std::string& B)
{
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y)
	{
		return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
	});
}

inline std::string Trim(const std::string& Text)
{
	const size_t First = Text.find_first_not_of(" \t\r\n");
	if (First == std::string::npos)
	{
		return std::string();
	}
	return Text.substr(First, Text.find_last_not_of(" \t\r\n") - First + 1);
}

/** The contents of a string literal ("Text" gives Text); anything else is returned as it is. */
inline std::string Unquote(const std::string& Literal)
{
	const size_t Open = Literal.find('"');
	const size_t Close = Literal.rfind('"');
	return Open != std::string::npos && Close > Open ? Literal.substr(Open + 1, Close - Open - 1) : Literal;
}

/** The class or structure name without its prefix letter (UFoo gives Foo). */
inline std::string WithoutPrefix(const std::string& Name)
{
	return Name.size() > 1 ? Name.substr(1) : Name;
}
