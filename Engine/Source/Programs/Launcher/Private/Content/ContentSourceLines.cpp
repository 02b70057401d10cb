/*
 * Walks JSON text once, recursively, and records the line on which each value starts, keyed by its
 * JSON Pointer path. The constructor runs the whole scan from the root pointer "", with Position
 * and Line as the shared cursor. Lookups then only read the finished map, so callers must build
 * paths with the same escaping as Child.
 */
#include "Content/ContentSourceLines.h"

FContentSourceLines::FContentSourceLines(const std::string& InText)
	: Text(InText)
{
	ScanValue("");
}

// Falls back to the nearest recorded ancestor: if "/a/2/x" is absent it tries "/a/2", then "/a",
// then "".
int FContentSourceLines::LineOf(std::string Pointer) const
{
	for (;;)
	{
		const auto Found = Lines.find(Pointer);
		if (Found != Lines.end())
		{
			return Found->second;
		}
		const std::size_t Slash = Pointer.rfind('/');
		if (Slash == std::string::npos)
		{
			return 1;
		}
		Pointer.resize(Slash);
	}
}

int FContentSourceLines::LineOfOffset(const std::string& Text, std::size_t Offset)
{
	int Result = 1;
	// A newline exactly at Offset is not counted, so it belongs to the line it ends.
	for (std::size_t Index = 0; Index < Offset && Index < Text.size(); ++Index)
	{
		Result += Text[Index] == '\n' ? 1 : 0;
	}
	return Result;
}

// Escaping keeps a slash inside a key from reading as a path separator in LineOf: "a/b~c" becomes
// "/a~1b~0c".
std::string FContentSourceLines::Child(const std::string& Pointer, const std::string& Key)
{
	std::string Escaped;
	for (const char Char : Key)
	{
		if (Char == '~')
		{
			Escaped += "~0";
		}
		else if (Char == '/')
		{
			Escaped += "~1";
		}
		else
		{
			Escaped += Char;
		}
	}
	return Pointer + "/" + Escaped;
}

std::string FContentSourceLines::Child(const std::string& Pointer, std::size_t Index)
{
	return Pointer + "/" + std::to_string(Index);
}

void FContentSourceLines::SkipSpace()
{
	while (Position < Text.size() && (Text[Position] == ' ' || Text[Position] == '\t' || Text[Position] == '\r' || Text[Position] == '\n'))
	{
		Line += Text[Position] == '\n' ? 1 : 0;
		++Position;
	}
}

std::string FContentSourceLines::ScanString()
{
	// Keys are compared after unescaping only for the escapes a key plausibly holds; the
	// parser has checked the text, so this only has to find where the string ends.
	std::string Value;
	++Position;
	while (Position < Text.size() && Text[Position] != '"')
	{
		// Consuming both characters keeps an escaped quote from ending the string.
		if (Text[Position] == '\\' && Position + 1 < Text.size())
		{
			const char Escaped = Text[Position + 1];
			Value += Escaped == 'n' ? '\n' : Escaped == 't' ? '\t' : Escaped;
			Position += 2;
			continue;
		}
		Value += Text[Position++];
	}
	++Position;
	return Value;
}

void FContentSourceLines::ScanValue(const std::string& Pointer)
{
	SkipSpace();
	// Runs after SkipSpace, so a member gets the line of its value, not its key. With duplicate
	// keys, emplace keeps the first line.
	Lines.emplace(Pointer, Line);
	if (Position >= Text.size())
	{
		return;
	}
	const char First = Text[Position];
	if (First == '{' || First == '[')
	{
		const bool bObject = First == '{';
		const char Close = bObject ? '}' : ']';
		++Position;
		std::size_t Index = 0;
		for (;;)
		{
			SkipSpace();
			if (Position >= Text.size() || Text[Position] == Close)
			{
				++Position;
				return;
			}
			// Commas are skipped without touching Index, which advances only per array element.
			if (Text[Position] == ',')
			{
				++Position;
				continue;
			}
			if (bObject)
			{
				const std::string Key = ScanString();
				SkipSpace();
				++Position; // the colon
				ScanValue(Child(Pointer, Key));
			}
			else
			{
				ScanValue(Child(Pointer, Index++));
			}
		}
	}
	if (First == '"')
	{
		ScanString();
		return;
	}
	while (Position < Text.size() && Text[Position] != ',' && Text[Position] != '}' && Text[Position] != ']'
		&& Text[Position] != ' ' && Text[Position] != '\n' && Text[Position] != '\r' && Text[Position] != '\t')
	{
		++Position;
	}
}
