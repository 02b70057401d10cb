// Splits a header into C++ tokens, keeping line numbers and the preprocessor directives apart.
#pragma once

#include "HeaderToolTypes.h"

#include <cstddef>
#include <string>
#include <vector>

enum class ETokenKind : uint8
{
	Identifier,
	Number,
	String,
	Character,
	Symbol,
	EndOfFile,
};

struct FToken
{
	ETokenKind Kind = ETokenKind::EndOfFile;
	/** The token's spelling; for literals the whole literal, quotes included. */
	std::string Text;
	int32 Line = 0;
	/** Byte offsets of the token in the source: the class checksum covers a span of them. */
	size_t Begin = 0;
	size_t End = 0;

	bool Is(const char* Spelling) const { return Kind != ETokenKind::String && Kind != ETokenKind::Character && Text == Spelling; }
	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
};

/** One preprocessor line, continuation lines joined, without the leading '#'. */
struct FPreprocessorDirective
{
	int32 Line = 0;
	std::string Text;
};

struct FTokenizedHeader
{
	std::string Source;
	/** The tokens, ended by one EndOfFile token. */
	std::vector<FToken> Tokens;
	std::vector<FPreprocessorDirective> Directives;
};

/**
 * Tokenizes Source: comments are dropped, string and character literals become single tokens,
 * preprocessor lines go to Directives. Throws FHeaderToolError on an unterminated comment or literal.
 */
FTokenizedHeader TokenizeHeader(std::string Source, const std::string& FileName);
