/*
 * Turns the text of a header into a token list and, apart from it, a list of preprocessor lines,
 * in one forward pass. Run looks at the character at Position and hands over to a Skip or Read
 * function, which moves Position past what it consumed. Tokens, directives and errors take their
 * line numbers from the shared Line counter. The text is moved into the result first, so token
 * offsets refer to the string that is returned with them.
 */
#include "Tokenizer.h"

#include "HeaderToolError.h"

#include <cctype>

namespace
{
	bool IsIdentifierStart(char Character)
	{
		return std::isalpha(static_cast<unsigned char>(Character)) || Character == '_';
	}

	bool IsIdentifierPart(char Character)
	{
		return std::isalnum(static_cast<unsigned char>(Character)) || Character == '_';
	}

	/** Walks the source once; every Read* function starts at Position and leaves it after what it read. */
	class FTokenizer
	{
	public:
		FTokenizer(std::string InSource, const std::string& InFileName)
			: FileName(InFileName)
		{
			Result.Source = std::move(InSource);
		}

		FTokenizedHeader Run()
		{
			const std::string& Source = Result.Source;
			// Blanks and comments leave this set, so an indented '#' still opens a directive;
			// after a token on the same line it is a plain symbol.
			bool bAtLineStart = true;
			while (Position < Source.size())
			{
				const char Character = Source[Position];
				if (Character == '\n')
				{
					// SkipLineComment and ReadDirective stop in front of the newline that ends
					// them, so it is counted here and not twice.
					++Line;
					++Position;
					bAtLineStart = true;
				}
				else if (std::isspace(static_cast<unsigned char>(Character)))
				{
					++Position;
				}
				else if (StartsWith("//"))
				{
					SkipLineComment();
				}
				else if (StartsWith("/*"))
				{
					SkipBlockComment();
				}
				else if (Character == '#' && bAtLineStart)
				{
					ReadDirective();
				}
				else
				{
					ReadToken();
					bAtLineStart = false;
				}
			}
			FToken End;
			End.Kind = ETokenKind::EndOfFile;
			End.Line = Line;
			End.Begin = End.End = Source.size();
			Result.Tokens.push_back(End);
			// Result is a member and would be copied without the move; the tokenizer is spent
			// afterwards.
			return std::move(Result);
		}

	private:
		bool StartsWith(const char* Text) const
		{
			// Near the end of the source compare sees a shorter rest, which is unequal, so no
			// length check is needed.
			return Result.Source.compare(Position, std::char_traits<char>::length(Text), Text) == 0;
		}

		void SkipLineComment()
		{
			const std::string& Source = Result.Source;
			while (Position < Source.size() && Source[Position] != '\n')
			{
				// A backslash at the end carries a line comment over to the next line.
				if (Source[Position] == '\\' && Position + 1 < Source.size() && Source[Position + 1] == '\n')
				{
					// Run never sees this newline, so it has to be counted here.
					++Line;
					++Position;
				}
				++Position;
			}
		}

		void SkipBlockComment()
		{
			const int32 StartLine = Line;
			const size_t Close = Result.Source.find("*/", Position + 2);
			if (Close == std::string::npos)
			{
				throw FHeaderToolError(FileName, StartLine, "expected the end of the comment that starts here");
			}
			CountLines(Position, Close + 2);
			Position = Close + 2;
		}

		void ReadDirective()
		{
			const std::string& Source = Result.Source;
			FPreprocessorDirective Directive;
			Directive.Line = Line;
			++Position;
			while (Position < Source.size() && Source[Position] != '\n')
			{
				if (Source[Position] == '\\' && Position + 1 < Source.size() && Source[Position + 1] == '\n')
				{
					// The space keeps the words on both sides of the continuation apart.
					Directive.Text += ' ';
					Position += 2;
					++Line;
				}
				else if (StartsWith("/*"))
				{
					SkipBlockComment();
					Directive.Text += ' ';
				}
				else if (StartsWith("//"))
				{
					SkipLineComment();
				}
				else
				{
					Directive.Text += Source[Position++];
				}
			}
			Result.Directives.push_back(std::move(Directive));
		}

		void ReadToken()
		{
			const std::string& Source = Result.Source;
			FToken Token;
			Token.Line = Line;
			Token.Begin = Position;
			const char Character = Source[Position];
			// Raw strings come before identifiers because their prefixes look like one: read as
			// the name R, the literal would then end at the first quote inside it.
			if (IsRawStringStart())
			{
				Token.Kind = ETokenKind::String;
				ReadRawString();
			}
			else if (IsIdentifierStart(Character))
			{
				Token.Kind = ETokenKind::Identifier;
				while (Position < Source.size() && IsIdentifierPart(Source[Position]))
				{
					++Position;
				}
				// An encoding prefix (u"", L'', u8"") belongs to the literal after it.
				if (Position < Source.size() && (Source[Position] == '"' || Source[Position] == '\''))
				{
					const std::string Prefix = Source.substr(Token.Begin, Position - Token.Begin);
					if (Prefix == "u" || Prefix == "U" || Prefix == "L" || Prefix == "u8")
					{
						Token.Kind = Source[Position] == '"' ? ETokenKind::String : ETokenKind::Character;
						ReadQuoted(Source[Position]);
					}
				}
			}
			else if (std::isdigit(static_cast<unsigned char>(Character))
				|| (Character == '.' && Position + 1 < Source.size() && std::isdigit(static_cast<unsigned char>(Source[Position + 1]))))
			{
				Token.Kind = ETokenKind::Number;
				ReadNumber();
			}
			else if (Character == '"' || Character == '\'')
			{
				Token.Kind = Character == '"' ? ETokenKind::String : ETokenKind::Character;
				ReadQuoted(Character);
			}
			else
			{
				Token.Kind = ETokenKind::Symbol;
				// Only the scope operator matters as a pair; '>>' stays two tokens for template lists.
				Position += StartsWith("::") ? 2 : 1;
			}
			Token.End = Position;
			Token.Text = Source.substr(Token.Begin, Token.End - Token.Begin);
			Result.Tokens.push_back(std::move(Token));
		}

		bool IsRawStringStart() const
		{
			for (const char* Prefix : { "R\"", "uR\"", "UR\"", "LR\"", "u8R\"" })
			{
				if (StartsWith(Prefix))
				{
					return true;
				}
			}
			return false;
		}

		void ReadRawString()
		{
			const std::string& Source = Result.Source;
			const int32 StartLine = Line;
			const size_t Quote = Source.find('"', Position);
			const size_t Open = Source.find('(', Quote);
			if (Open == std::string::npos)
			{
				throw FHeaderToolError(FileName, StartLine, "expected '(' in the raw string literal");
			}
			// With the delimiter x the terminator is )x", so a plain )" inside the literal does
			// not end it.
			const std::string Terminator = ")" + Source.substr(Quote + 1, Open - Quote - 1) + "\"";
			const size_t Close = Source.find(Terminator, Open + 1);
			if (Close == std::string::npos)
			{
				throw FHeaderToolError(FileName, StartLine, "expected the end of the raw string literal that starts here");
			}
			CountLines(Position, Close + Terminator.size());
			Position = Close + Terminator.size();
		}

		void ReadQuoted(char Quote)
		{
			const std::string& Source = Result.Source;
			++Position;
			while (Position < Source.size() && Source[Position] != Quote)
			{
				if (Source[Position] == '\n')
				{
					break;
				}
				// An escape takes the next character along, so \" does not close the literal. This
				// can carry Position beyond the end, hence the >= in the test below.
				Position += Source[Position] == '\\' ? 2 : 1;
			}
			if (Position >= Source.size() || Source[Position] != Quote)
			{
				throw FHeaderToolError(FileName, Line, Quote == '"' ? "expected the closing '\"' of the string literal" : "expected the closing ' of the character literal");
			}
			++Position;
		}

		void ReadNumber()
		{
			const std::string& Source = Result.Source;
			while (Position < Source.size())
			{
				const char Character = Source[Position];
				// A sign belongs to the number just after an exponent letter: 1e-5 is one token,
				// 1-5 is three.
				const bool bExponentSign = (Character == '+' || Character == '-') && Position > 0
					&& (Source[Position - 1] == 'e' || Source[Position - 1] == 'E' || Source[Position - 1] == 'p' || Source[Position - 1] == 'P');
				if (IsIdentifierPart(Character) || Character == '.' || Character == '\'' || bExponentSign)
				{
					++Position;
				}
				else
				{
					break;
				}
			}
		}

		// Counts the newlines in [From, To); callers pass the old Position, so this runs before
		// they move it.
		void CountLines(size_t From, size_t To)
		{
			for (size_t Index = From; Index < To; ++Index)
			{
				Line += Result.Source[Index] == '\n' ? 1 : 0;
			}
		}

		// A reference: the caller's string has to outlive the tokenizer.
		const std::string& FileName;
		FTokenizedHeader Result;
		size_t Position = 0;
		int32 Line = 1;
	};
}

FTokenizedHeader TokenizeHeader(std::string Source, const std::string& FileName)
{
	return FTokenizer(std::move(Source), FileName).Run();
}
