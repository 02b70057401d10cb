/*
 * Turns a header's token list into a model of its reflected classes, structures and enumerations
 * by recursive descent with a single cursor, Position. The file-scope loop steps over ordinary
 * code token by token and hands control to the type parsers at a markup macro; those consume
 * exactly their declaration and leave the cursor behind it. Results collect in Result, whose path
 * also labels each error. The first unexpected token throws, so no partial model is returned. The
 * check of the generated include runs last, because it needs the line of the first markup found
 * while parsing.
 */
#include "HeaderParser.h"

#include "HeaderToolError.h"
#include "StringUtilities.h"

#include <filesystem>

namespace
{
	bool IsApiMacro(const FToken& Token)
	{
		// The size test keeps a bare "_API" from counting as a module's export macro.
		return Token.IsIdentifier() && Token.Text.size() > 4 && EndsWith(Token.Text, "_API");
	}

	bool IsGeneratedBodyMarker(const FToken& Token)
	{
		return Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY") || Token.Is("GENERATED_USTRUCT_BODY");
	}

	bool IsAccessKeyword(const FToken& Token)
	{
		return Token.Is("public") || Token.Is("protected") || Token.Is("private");
	}

	EAccess AccessOf(const FToken& Token)
	{
		return Token.Is("public") ? EAccess::Public : Token.Is("protected") ? EAccess::Protected : EAccess::Private;
	}

	/** Tokens after which an opening brace starts a function body rather than an initializer. */
	bool EndsFunctionHead(const FToken& Token)
	{
		return Token.Is(")") || Token.Is("const") || Token.Is("override") || Token.Is("final") || Token.Is("noexcept")
			|| Token.Is("&") || Token.Is("volatile");
	}

	// The parser behind ParseHeader. It refers to the caller's tokens without copying them, and
	// serves one run, since Parse moves Result out.
	class FHeaderParser
	{
	public:
		FHeaderParser(const FTokenizedHeader& InHeader, const std::string& InPath)
			: Header(InHeader)
			, Tokens(InHeader.Tokens)
		{
			Result.Path = InPath;
		}

		FParsedHeader Parse()
		{
			ParseFileScope();
			CheckGeneratedInclude();
			return std::move(Result);
		}

	private:
		// Token access.

		const FToken& Peek(size_t Ahead = 0) const
		{
			// Looking past the end yields the last token again instead of reading out of bounds.
			// The loops depend on that token being EndOfFile, and the list must not be empty,
			// because size() - 1 would wrap around.
			return Tokens[std::min(Position + Ahead, Tokens.size() - 1)];
		}

		const FToken& Next()
		{
			const FToken& Token = Peek();
			// The cursor stays on EndOfFile, so a loop that calls Next() at the end keeps seeing
			// that token and can report it.
			if (Token.Kind != ETokenKind::EndOfFile)
			{
				++Position;
			}
			return Token;
		}

		bool Match(const char* Spelling)
		{
			if (Peek().Is(Spelling))
			{
				++Position;
				return true;
			}
			return false;
		}

		// Context completes the message after the quoted spelling: Expect("(", "after UCLASS") can
		// fail with "expected '(' after UCLASS, found ';'".
		const FToken& Expect(const char* Spelling, const std::string& Context)
		{
			if (!Peek().Is(Spelling))
			{
				FailExpected(std::string("'") + Spelling + "' " + Context);
			}
			return Next();
		}

		std::string ExpectIdentifier(const std::string& What)
		{
			if (!Peek().IsIdentifier())
			{
				FailExpected(What);
			}
			return Next().Text;
		}

		// Being noreturn, this lets callers leave out a return after a failure. The exception
		// passes through the whole parser, which has no handler of its own.
		[[noreturn]] void Fail(int32 Line, const std::string& Message) const
		{
			throw FHeaderToolError(Result.Path, Line, Message);
		}

		[[noreturn]] void FailExpected(const std::string& What) const
		{
			const FToken& Token = Peek();
			const std::string Found = Token.Kind == ETokenKind::EndOfFile ? "the end of the file" : "'" + Token.Text + "'";
			Fail(Token.Line, "expected " + What + ", found " + Found);
		}

		/** Skips a bracketed group that starts at the current token, brackets of other kinds nested inside. */
		void SkipBalanced()
		{
			// Kept so that an unclosed group is reported where it opens, not at the end of the
			// file where the problem is noticed.
			const int32 StartLine = Peek().Line;
			int32 Depth = 0;
			// The body runs before the test because Depth is still 0 at the opening bracket. For
			// "(a[1])" Depth goes 1, 2, 1, 0, and the cursor ends just behind the last ')'. The
			// three kinds share one counter.
			do
			{
				const FToken& Token = Next();
				if (Token.Kind == ETokenKind::EndOfFile)
				{
					Fail(StartLine, "expected the closing bracket of the group that starts here");
				}
				if (Token.Is("(") || Token.Is("{") || Token.Is("["))
				{
					++Depth;
				}
				else if (Token.Is(")") || Token.Is("}") || Token.Is("]"))
				{
					--Depth;
				}
			}
			while (Depth > 0);
		}

		// File scope.

		void ParseFileScope()
		{
			// Counts every open brace at file scope, whether of a namespace, a function or a plain
			// class. Reflected types consume their own braces in ParseReflectedType and so do not
			// change it.
			int32 BraceDepth = 0;
			while (Peek().Kind != ETokenKind::EndOfFile)
			{
				const FToken& Token = Peek();
				if (Token.Is("UCLASS") || Token.Is("USTRUCT") || Token.Is("UENUM"))
				{
					if (BraceDepth > 0)
					{
						Fail(Token.Line, "expected " + Token.Text + " at file scope, outside namespaces and other declarations");
					}
					ParseReflectedType();
					continue;
				}
				// Valid uses of these macros are consumed by ParseClassBody; one that reaches this
				// loop stands outside any reflected type.
				if (Token.Is("UFUNCTION") || Token.Is("UPROPERTY") || IsGeneratedBodyMarker(Token))
				{
					Fail(Token.Line, "expected " + Token.Text + " only inside a UCLASS or USTRUCT declaration");
				}
				if (Token.Is("UINTERFACE") || Token.Is("UDELEGATE"))
				{
					Fail(Token.Line, "expected UCLASS, USTRUCT or UENUM: " + Token.Text + " is not supported");
				}
				BraceDepth += Token.Is("{") ? 1 : Token.Is("}") ? -1 : 0;
				Next();
			}
		}

		void ParseReflectedType()
		{
			const FToken& Markup = Next();
			// Zero means that no markup was seen yet. Only the first line is kept, because the
			// generated include must come before all reflected declarations.
			if (FirstMarkupLine == 0)
			{
				FirstMarkupLine = Markup.Line;
			}
			FSpecifierList Specifiers = ParseSpecifiers(Markup.Text);
			if (Markup.Is("UENUM"))
			{
				ParseEnum(std::move(Specifiers));
			}
			else
			{
				ParseClass(std::move(Specifiers), Markup, Markup.Is("USTRUCT"));
			}
		}

		/** The #include of "<Stem>.generated.h" must be there, before the markup, and be the last include. */
		void CheckGeneratedInclude() const
		{
			// A header without reflected types has no need of a generated include.
			if (FirstMarkupLine == 0)
			{
				return;
			}
			// For "Public/Foo.h" this is "Foo.generated.h".
			const std::string Expected = std::filesystem::path(Result.Path).stem().string() + ".generated.h";
			const FPreprocessorDirective* GeneratedInclude = nullptr;
			for (const FPreprocessorDirective& Directive : Header.Directives)
			{
				const std::string Text = Trim(Directive.Text);
				if (!StartsWith(Text, "include"))
				{
					continue;
				}
				// Tested before the directive is examined, so any include after the generated one
				// fails, even a repeat of the same line.
				if (GeneratedInclude)
				{
					Fail(Directive.Line, "expected \"" + Expected + "\" to be the last include of the header, found #" + Text + " after it");
				}
				if (Text.find(".generated.h") != std::string::npos)
				{
					// The quotes are part of the search, so neither "Sub/Foo.generated.h" nor the
					// angle-bracket form passes for "Foo.generated.h".
					if (Text.find("\"" + Expected + "\"") == std::string::npos)
					{
						Fail(Directive.Line, "expected #include \"" + Expected + "\", found #" + Text);
					}
					GeneratedInclude = &Directive;
				}
			}
			if (!GeneratedInclude)
			{
				Fail(FirstMarkupLine, "expected #include \"" + Expected + "\" as the last include, before the first reflected declaration");
			}
			if (GeneratedInclude->Line > FirstMarkupLine)
			{
				Fail(GeneratedInclude->Line, "expected #include \"" + Expected + "\" before the first reflected declaration (line "
					+ std::to_string(FirstMarkupLine) + ")");
			}
		}

		// Markup lists.

		FSpecifierList ParseSpecifiers(const std::string& Markup)
		{
			FSpecifierList List;
			Expect("(", "after " + Markup);
			// Testing for ')' at the top of each round accepts both an empty list and a comma
			// before the closing parenthesis.
			while (!Match(")"))
			{
				FSpecifier Specifier;
				Specifier.Line = Peek().Line;
				Specifier.Name = ExpectIdentifier("a specifier name in " + Markup + "(...)");
				if (Match("="))
				{
					if (EqualsIgnoreCase(Specifier.Name, "meta"))
					{
						ParseMeta(List, Markup);
					}
					else
					{
						Specifier.Value = ParseSpecifierValue();
					}
				}
				// The entries of meta=(...) went into List.Meta, so meta itself is not also stored
				// as a specifier.
				if (!EqualsIgnoreCase(Specifier.Name, "meta"))
				{
					List.Specifiers.push_back(std::move(Specifier));
				}
				if (!Match(","))
				{
					Expect(")", "to close " + Markup + "(...)");
					break;
				}
			}
			return List;
		}

		void ParseMeta(FSpecifierList& List, const std::string& Markup)
		{
			Expect("(", "after meta=");
			while (!Match(")"))
			{
				const std::string Key = ExpectIdentifier("a meta data key in " + Markup + "(meta=(...))");
				// A key without '=' is stored with an empty value, so its presence can still be
				// told from its absence. A repeated key keeps the later value.
				List.Meta[Key] = Match("=") ? ParseSpecifierValue() : std::string();
				if (!Match(","))
				{
					Expect(")", "to close meta=(...)");
					break;
				}
			}
		}

		/** A value up to the next ',' or ')' of the list; a parenthesised value is taken whole, quotes are dropped. */
		std::string ParseSpecifierValue()
		{
			std::string Value;
			if (Peek().Is("("))
			{
				// Begin is the token after '(' and the loop stops before the matching ')'. With
				// '(' at index 10 and ')' at 14, Position becomes 15 and tokens 11 to 13 are
				// joined, commas included.
				const size_t Begin = Position + 1;
				SkipBalanced();
				for (size_t Index = Begin; Index + 1 < Position; ++Index)
				{
					Value += Tokens[Index].Text;
				}
				return Value;
			}
			while (!Peek().Is(",") && !Peek().Is(")"))
			{
				const FToken& Token = Next();
				if (Token.Kind == ETokenKind::EndOfFile)
				{
					FailExpected("')' to close the specifier list");
				}
				// Tokens are joined without separators: an unquoted Category=Sql Query gives
				// "SqlQuery", so a value that needs spaces has to be a string.
				Value += Token.Kind == ETokenKind::String ? Unquote(Token.Text) : Token.Text;
			}
			return Value;
		}

		// Classes and structures.

		void ParseClass(FSpecifierList Specifiers, const FToken& Markup, bool bIsStruct)
		{
			// Reads from the class or struct keyword through the ';' after the body. The markup's
			// token is passed along because the stored declaration text starts there.
			FParsedClass Class;
			Class.bIsStruct = bIsStruct;
			Class.Specifiers = std::move(Specifiers);
			const char* Keyword = bIsStruct ? "struct" : "class";
			Class.Line = Peek().Line;
			Expect(Keyword, std::string("after ") + Markup.Text + "(...)");
			// The second test tells an export macro from a name: in "class MY_API : public
			// UObject" no identifier follows, so MY_API is taken as the class name.
			if (IsApiMacro(Peek()) && Peek(1).IsIdentifier())
			{
				Class.ApiMacro = Next().Text;
			}
			Class.Name = ExpectIdentifier(std::string("the name of the ") + Keyword);
			Match("final");
			// Markup belongs on the definition; a forward declaration has no body to reflect.
			if (Peek().Is(";"))
			{
				FailExpected(std::string("the definition of ") + Class.Name + " after " + Markup.Text + "(...)");
			}
			if (Match(":"))
			{
				ParseBases(Class);
			}
			else if (!bIsStruct)
			{
				FailExpected("':' and the base class of " + Class.Name);
			}
			Expect("{", std::string("to open the body of ") + Class.Name);
			ParseClassBody(Class);
			const FToken& Close = Expect("}", std::string("to close the body of ") + Class.Name);
			Expect(";", std::string("after the body of ") + Class.Name);
			// ParseGeneratedBody sets the line, so 0 means that the body held no marker. This
			// applies to structures as well as classes.
			if (Class.GeneratedBodyLine == 0)
			{
				Fail(Class.Line, "expected GENERATED_BODY() in the body of " + Class.Name);
			}
			// The source text from the markup macro through the closing brace, without the ';'.
			// Begin and End are offsets into Header.Source, so that text must be the one the
			// tokens were made from.
			Class.DeclarationText = Header.Source.substr(Markup.Begin, Close.End - Markup.Begin);
			(bIsStruct ? Result.Structs : Result.Classes).push_back(std::move(Class));
		}

		void ParseBases(FParsedClass& Class)
		{
			(void)(Match("public") || Match("protected") || Match("private"));
			Match("virtual");
			Class.SuperName = ExpectIdentifier("the base class of " + Class.Name);
			// Only a plain identifier is accepted as the superclass; "TBase<int32>" and
			// "Outer::UBase" stop here.
			if (Peek().Is("<") || Peek().Is("::"))
			{
				FailExpected("a reflected base class of " + Class.Name + ", not a template or a nested name");
			}
			// Further bases (interfaces) are not reflected.
			while (Match(","))
			{
				// A comma inside a further base's template arguments also ends this inner loop,
				// but the outer one then simply goes on to the next comma or the '{'.
				while (!Peek().Is(",") && !Peek().Is("{") && Peek().Kind != ETokenKind::EndOfFile)
				{
					Next();
				}
			}
		}

		void ParseClassBody(FParsedClass& Class)
		{
			// The C++ defaults: members of a struct start public, those of a class private.
			EAccess Access = Class.bIsStruct ? EAccess::Public : EAccess::Private;
			while (!Peek().Is("}"))
			{
				const FToken& Token = Peek();
				if (Token.Kind == ETokenKind::EndOfFile)
				{
					Fail(Class.Line, "expected '}' to close the body of " + Class.Name + ", found the end of the file");
				}
				// The ':' is required so that the keyword alone does not change the access level.
				if (IsAccessKeyword(Token) && Peek(1).Is(":"))
				{
					Access = AccessOf(Next());
					Next();
				}
				else if (IsGeneratedBodyMarker(Token))
				{
					ParseGeneratedBody(Class, Access);
				}
				else if (Token.Is("UFUNCTION"))
				{
					if (Class.bIsStruct)
					{
						Fail(Token.Line, "expected UFUNCTION only in a UCLASS: structure " + Class.Name + " cannot have reflected functions");
					}
					Next();
					// ParseSpecifiers runs while the argument is evaluated, so ParseFunction
					// starts at the first token after the closing ')'. UPROPERTY below works the
					// same way.
					FParsedFunction Function = ParseFunction(ParseSpecifiers("UFUNCTION"), Access, Token.Line);
					Class.Functions.push_back(std::move(Function));
				}
				else if (Token.Is("UPROPERTY"))
				{
					Next();
					FParsedProperty Property = ParseProperty(ParseSpecifiers("UPROPERTY"), Access, Token.Line);
					Class.Properties.push_back(std::move(Property));
				}
				else if (Token.Is("DECLARE_FUNCTION"))
				{
					Next();
					Expect("(", "after DECLARE_FUNCTION");
					Class.DeclaredThunks.insert(ExpectIdentifier("the thunk name in DECLARE_FUNCTION(...)"));
					Expect(")", "to close DECLARE_FUNCTION(...)");
					Match(";");
				}
				else if (Token.Is("UCLASS") || Token.Is("USTRUCT") || Token.Is("UENUM") || Token.Is("UINTERFACE"))
				{
					Fail(Token.Line, "expected " + Token.Text + " at file scope, not nested in " + Class.Name);
				}
				else if (IsConstructorAhead(Class))
				{
					// A destructor does not get here: its '~' comes before the class name, so it
					// is skipped like other members.
					ParseConstructor(Class);
				}
				else
				{
					SkipMember();
				}
			}
		}

		void ParseGeneratedBody(FParsedClass& Class, EAccess Access)
		{
			const FToken& Marker = Next();
			// The recorded line doubles as the flag that a marker was already seen.
			if (Class.GeneratedBodyLine != 0)
			{
				Fail(Marker.Line, "expected one GENERATED_BODY() in " + Class.Name + ", the first is on line " + std::to_string(Class.GeneratedBodyLine));
			}
			Class.GeneratedBodyLine = Marker.Line;
			Class.GeneratedBodyAccess = Access;
			if (!Peek().Is("("))
			{
				FailExpected("'(' after " + Marker.Text);
			}
			SkipBalanced();
			Match(";");
		}

		/** The class name followed by '(', after qualifiers a constructor may carry. */
		bool IsConstructorAhead(const FParsedClass& Class) const
		{
			size_t Ahead = 0;
			while (Peek(Ahead).Is("explicit") || Peek(Ahead).Is("inline") || Peek(Ahead).Is("constexpr") || IsApiMacro(Peek(Ahead)))
			{
				++Ahead;
			}
			return Peek(Ahead).Is(Class.Name.c_str()) && Peek(Ahead + 1).Is("(");
		}

		void ParseConstructor(FParsedClass& Class)
		{
			while (!Peek().Is(Class.Name.c_str()))
			{
				Next();
			}
			Next();
			// The cursor is on '(' here, so Peek(1) is the first token of the parameters. Both
			// "UFoo()" and "UFoo(void)" count as taking no arguments.
			const bool bNoArguments = Peek(1).Is(")") || (Peek(1).Is("void") && Peek(2).Is(")"));
			// Only "const FObjectInitializer&" as the one parameter makes the class-construction call usable.
			const size_t TypeAt = Peek(2).Is("class") ? 3 : 2;
			// For "(const FObjectInitializer& Init)" the tokens at 1, 2 and 3 are const, the type
			// and '&'. With "const class FObjectInitializer&" the type moves to 3 and '&' to 4.
			bool bTakesInitializer = Peek(1).Is("const") && Peek(TypeAt).Is("FObjectInitializer") && Peek(TypeAt + 1).Is("&");
			const size_t Open = Position;
			SkipBalanced();
			// Walks the parameter list again to look for a second parameter. The outer '(' makes
			// Depth 1, so a comma at that depth separates parameters, while one nested in a
			// default value or template arguments lies deeper and does not count.
			int32 Depth = 0;
			for (size_t Index = Open; Index < Position; ++Index)
			{
				const FToken& Token = Tokens[Index];
				Depth += (Token.Is("(") || Token.Is("{") || Token.Is("[") || Token.Is("<")) ? 1 : 0;
				Depth -= (Token.Is(")") || Token.Is("}") || Token.Is("]") || Token.Is(">")) ? 1 : 0;
				bTakesInitializer &= !(Token.Is(",") && Depth == 1);
			}
			// Combined with |= because a class may declare several constructors and each one may
			// add a form.
			Class.bDeclaresDefaultConstructor |= bNoArguments;
			Class.bDeclaresObjectInitializerConstructor |= bTakesInitializer;
			SkipMemberRest(true);
		}

		/** Skips a member the tool does not reflect: a declaration, a definition with its body, a nested type. */
		void SkipMember()
		{
			SkipMemberRest(false);
		}

		// Finds the end of a member without parsing it, by remembering whether an '=' or a
		// parameter list has passed and which token came before. "int Get() const { ... }" ends at
		// its body; "struct FInner { ... } Inner;" and "int A[2] = {1, 2};" go on to the ';'.
		void SkipMemberRest(bool bAfterParameterList)
		{
			bool bAssigned = false;
			bool bSawParameterList = bAfterParameterList;
			const FToken* Previous = bAfterParameterList ? &Tokens[Position - 1] : nullptr;
			while (true)
			{
				const FToken& Token = Peek();
				if (Token.Kind == ETokenKind::EndOfFile)
				{
					FailExpected("';' or '}' to end the member declaration");
				}
				// Returns without consuming the token, because ParseClassBody has to handle it.
				// This also ends a member that has no ';', such as a macro call before a
				// UPROPERTY.
				if (Token.Is("}") || Token.Is("UFUNCTION") || Token.Is("UPROPERTY") || IsGeneratedBodyMarker(Token)
					|| (IsAccessKeyword(Token) && Peek(1).Is(":")))
				{
					return;
				}
				if (Token.Is(";"))
				{
					Next();
					return;
				}
				// A ':' directly after ')' starts a constructor's initializer list. In a bit-field
				// such as "int32 Flag : 1" the token before it is a name, so it is passed over as
				// an ordinary token.
				if (Token.Is(":") && Previous && Previous->Is(")") && bSawParameterList && !bAssigned)
				{
					SkipInitializerList();
					if (Peek().Is("{"))
					{
						SkipBalanced();
						Match(";");
						return;
					}
					Previous = &Tokens[Position - 1];
					continue;
				}
				if (Token.Is("{"))
				{
					// Only a body ends the member without a ';'. Braces of an initial value or a
					// nested type are stepped over and the search continues.
					const bool bFunctionBody = !bAssigned && bSawParameterList && Previous && EndsFunctionHead(*Previous);
					SkipBalanced();
					if (bFunctionBody)
					{
						Match(";");
						return;
					}
					Previous = &Tokens[Position - 1];
					continue;
				}
				if (Token.Is("(") || Token.Is("["))
				{
					bSawParameterList |= Token.Is("(") && !bAssigned;
					SkipBalanced();
					Previous = &Tokens[Position - 1];
					continue;
				}
				bAssigned |= Token.Is("=");
				Previous = &Next();
			}
		}

		/** ": Base(Args), Member{Value}" up to the constructor's body. */
		void SkipInitializerList()
		{
			Next();
			while (true)
			{
				// Passes the name of the base or member; the ',' is included for template
				// arguments, as in "TBase<A, B>(X)".
				while (Peek().IsIdentifier() || Peek().Is("::") || Peek().Is("<") || Peek().Is(">") || Peek().Is(","))
				{
					Next();
				}
				if (!Peek().Is("(") && !Peek().Is("{"))
				{
					FailExpected("the initializer of a base or member");
				}
				SkipBalanced();
				// Without a comma the list is over and the cursor is on the body: in ": Base(1),
				// Count{0} { }" the braces after Count are its initializer and the next '{' is
				// left to the caller.
				if (!Match(","))
				{
					return;
				}
			}
		}

		// Functions.

		FParsedFunction ParseFunction(FSpecifierList Specifiers, EAccess Access, int32 MarkupLine)
		{
			FParsedFunction Function;
			Function.Specifiers = std::move(Specifiers);
			Function.Access = Access;
			ParseFunctionQualifiers(Function);
			Function.Line = Peek().Line;
			// A plain void leaves ReturnType as constructed; "void*" is a real type and goes
			// through ParseType.
			if (Peek().Is("void") && !Peek(1).Is("*"))
			{
				Next();
			}
			else
			{
				Function.ReturnType = ParseType();
			}
			Function.Name = ExpectIdentifier("a function name after UFUNCTION on line " + std::to_string(MarkupLine));
			if (!Peek().Is("("))
			{
				FailExpected("a function declaration after UFUNCTION, with '(' after " + Function.Name);
			}
			ParseParameterList(Function);
			ParseFunctionTail(Function);
			return Function;
		}

		void ParseFunctionQualifiers(FParsedFunction& Function)
		{
			// Accepts the qualifiers in any order and number. Only static and virtual are
			// recorded.
			while (true)
			{
				if (Match("static"))
				{
					Function.bStatic = true;
				}
				else if (Match("virtual"))
				{
					Function.bVirtual = true;
				}
				else if (Match("inline") || Match("FORCEINLINE") || Match("FORCENOINLINE") || Match("constexpr") || Match("explicit"))
				{
				}
				else if (IsApiMacro(Peek()))
				{
					Next();
				}
				else
				{
					return;
				}
			}
		}

		void ParseParameterList(FParsedFunction& Function)
		{
			Expect("(", "after " + Function.Name);
			if (Match(")"))
			{
				return;
			}
			// The C spelling "(void)" means no parameters; without this test void would be read as
			// a type whose name is missing.
			if (Peek().Is("void") && Peek(1).Is(")"))
			{
				Next();
				Next();
				return;
			}
			while (true)
			{
				Function.Parameters.push_back(ParseParameter(Function.Name));
				if (Match(")"))
				{
					return;
				}
				Expect(",", "or ')' in the parameter list of " + Function.Name);
			}
		}

		FParsedParameter ParseParameter(const std::string& FunctionName)
		{
			FParsedParameter Parameter;
			Parameter.Line = Peek().Line;
			if (Match("UPARAM"))
			{
				// The loop's reference to the Specifiers member keeps the whole temporary list
				// alive until the loop ends.
				for (const FSpecifier& Specifier : ParseSpecifiers("UPARAM").Specifiers)
				{
					Parameter.bMarkedRef |= EqualsIgnoreCase(Specifier.Name, "ref");
				}
			}
			Parameter.Type = ParseType();
			Parameter.Name = ExpectIdentifier("a parameter name in " + FunctionName + "(...)");
			if (Peek().Is("["))
			{
				FailExpected("a parameter that is not a C array");
			}
			if (Match("="))
			{
				Parameter.bHasDefault = true;
				SkipDefaultValue();
			}
			return Parameter;
		}

		/** A default argument, up to the ',' or ')' that ends it; template argument lists may hold commas. */
		void SkipDefaultValue()
		{
			// In "= TMap<int32, FString>()" the '<' after the identifier raises this to 1, so the
			// comma inside does not end the value; the '>' brings it back to 0.
			int32 AngleDepth = 0;
			while (true)
			{
				const FToken& Token = Peek();
				// At the end of the file this just returns; ParseParameterList then finds neither
				// ')' nor ',' and reports the error.
				if (Token.Kind == ETokenKind::EndOfFile || Token.Is(")") || (Token.Is(",") && AngleDepth == 0))
				{
					return;
				}
				if (Token.Is("(") || Token.Is("{") || Token.Is("["))
				{
					SkipBalanced();
					continue;
				}
				if (Token.Is("<") && Position > 0 && Tokens[Position - 1].IsIdentifier())
				{
					++AngleDepth;
				}
				else if (Token.Is(">") && AngleDepth > 0)
				{
					--AngleDepth;
				}
				Next();
			}
		}

		void ParseFunctionTail(FParsedFunction& Function)
		{
			while (true)
			{
				if (Match("const"))
				{
					Function.bConst = true;
				}
				else if (Match("override"))
				{
					// An override is virtual even when the keyword virtual is not written.
					Function.bVirtual = true;
				}
				else if (Match("final"))
				{
				}
				else if (Match("noexcept"))
				{
					if (Peek().Is("("))
					{
						SkipBalanced();
					}
				}
				else
				{
					break;
				}
			}
			if (Match("="))
			{
				if (!Match("0") && !Match("delete") && !Match("default"))
				{
					FailExpected("'0', 'delete' or 'default' after '=' in the declaration of " + Function.Name);
				}
			}
			// An inline body is skipped whole and needs no ';' after it, though one is accepted.
			if (Peek().Is("{"))
			{
				SkipBalanced();
				Match(";");
				return;
			}
			Expect(";", "or a body after the declaration of " + Function.Name);
		}

		// Properties.

		FParsedProperty ParseProperty(FSpecifierList Specifiers, EAccess Access, int32 MarkupLine)
		{
			FParsedProperty Property;
			Property.Specifiers = std::move(Specifiers);
			Property.Access = Access;
			Property.Line = Peek().Line;
			if (Peek().Is("static"))
			{
				FailExpected("a non-static member variable after UPROPERTY on line " + std::to_string(MarkupLine));
			}
			Match("mutable");
			Property.Type = ParseType();
			if (Property.Type.bReference)
			{
				Fail(Property.Type.Line, "expected a member variable that is not a reference after UPROPERTY");
			}
			Property.Name = ExpectIdentifier("a member name after UPROPERTY on line " + std::to_string(MarkupLine));
			if (Peek().Is("("))
			{
				FailExpected("a member variable after UPROPERTY (a function needs UFUNCTION)");
			}
			// The size is kept as text, since it may be a constant or an expression: "[Max + 1]"
			// gives "Max+1". Only one dimension is read; a second '[' fails at the ';' expected
			// below.
			if (Match("["))
			{
				while (!Peek().Is("]"))
				{
					if (Peek().Kind == ETokenKind::EndOfFile)
					{
						FailExpected("']' to close the array size of " + Property.Name);
					}
					Property.ArrayDimension += Next().Text;
				}
				Next();
			}
			if (Peek().Is(":"))
			{
				FailExpected("a member without a bit-field width after UPROPERTY (declare " + Property.Name + " as a plain bool)");
			}
			if (Peek().Is(","))
			{
				FailExpected("one member per UPROPERTY, ';' after " + Property.Name);
			}
			if (Peek().Is("=") || Peek().Is("{"))
			{
				SkipInitializer();
			}
			Expect(";", "after the member " + Property.Name);
			return Property;
		}

		void SkipInitializer()
		{
			while (!Peek().Is(";"))
			{
				if (Peek().Kind == ETokenKind::EndOfFile)
				{
					FailExpected("';' after the member initializer");
				}
				// Groups are skipped whole, so a ';' inside a lambda's body does not end the
				// initializer early.
				if (Peek().Is("(") || Peek().Is("{") || Peek().Is("["))
				{
					SkipBalanced();
				}
				else
				{
					Next();
				}
			}
		}

		// Types.

		FCppType ParseType()
		{
			// Calls itself for template arguments, so "TMap<FString, TArray<int32>>" becomes a
			// tree. Each level consumes one '>', which needs the two closing ones as separate
			// tokens; '&' is likewise matched singly, while '::' must be one token.
			FCppType Type;
			Type.Line = Peek().Line;
			Type.bConst = Match("const");
			(void)(Match("class") || Match("struct") || Match("enum") || Match("typename"));
			Match("::");
			// These built-in types are refused by name, so that reflected declarations state the
			// width of their integers.
			for (const char* Keyword : { "unsigned", "signed", "short", "long", "int", "char" })
			{
				if (Peek().Is(Keyword))
				{
					FailExpected("a sized type (int32, uint8, ...)");
				}
			}
			Type.Name = ExpectIdentifier("a type");
			while (Peek().Is("::") && Peek(1).IsIdentifier())
			{
				Next();
				Type.Name += "::" + Next().Text;
			}
			if (Match("<"))
			{
				while (true)
				{
					Type.TemplateArguments.push_back(ParseType());
					if (Match(">"))
					{
						break;
					}
					Expect(",", "or '>' in the template arguments of " + Type.Name);
				}
			}
			// The trailing form counts too: "FString const&" and "const FString&" give the same
			// result.
			Type.bConst |= Match("const");
			if (Match("*"))
			{
				Type.bPointer = true;
				// A const pointer is still passed by value: the pointee decides.
				Match("const");
				if (Peek().Is("*"))
				{
					FailExpected("a single pointer in the type " + Type.Name);
				}
			}
			if (Match("&"))
			{
				Type.bReference = true;
				if (Peek().Is("&"))
				{
					FailExpected("an lvalue reference, not '&&', in the type " + Type.Name);
				}
			}
			return Type;
		}

		// Enumerations.

		void ParseEnum(FSpecifierList Specifiers)
		{
			// Accepts "enum class EFoo : uint8 { ... };" and the older "namespace EFoo { enum Type
			// { ... }; }". In both cases Enum.Name is EFoo; in the second it is the namespace that
			// carries the name.
			FParsedEnum Enum;
			Enum.Specifiers = std::move(Specifiers);
			Enum.Line = Peek().Line;
			if (Match("namespace"))
			{
				Enum.bEnumClass = false;
				Enum.Name = ExpectIdentifier("the name of the enumeration's namespace");
				Expect("{", "to open the namespace " + Enum.Name);
				Expect("enum", "in the namespace " + Enum.Name + " (namespace " + Enum.Name + " { enum Type { ... }; })");
				if (!Peek().Is("Type"))
				{
					FailExpected("'Type' as the name of the enumeration in namespace " + Enum.Name);
				}
				Next();
				ParseEnumerators(Enum);
				Expect("}", "to close the namespace " + Enum.Name);
				Match(";");
			}
			else if (Match("enum"))
			{
				if (!Match("class") && !Match("struct"))
				{
					FailExpected("'enum class' or 'namespace' after UENUM(...)");
				}
				Enum.Name = ExpectIdentifier("the name of the enumeration");
				// The underlying type must be written out, even though C++ would default it to
				// int.
				if (!Match(":"))
				{
					Fail(Enum.Line, "expected an underlying type for " + Enum.Name + " (enum class " + Enum.Name + " : uint8)");
				}
				Enum.UnderlyingType = ExpectIdentifier("the underlying type of " + Enum.Name);
				ParseEnumerators(Enum);
			}
			else
			{
				FailExpected("'enum class' or 'namespace' after UENUM(...)");
			}
			Result.Enums.push_back(std::move(Enum));
		}

		void ParseEnumerators(FParsedEnum& Enum)
		{
			Expect("{", "to open the enumerators of " + Enum.Name);
			while (!Match("}"))
			{
				FParsedEnumerator Enumerator;
				Enumerator.Line = Peek().Line;
				Enumerator.Name = ExpectIdentifier("an enumerator of " + Enum.Name);
				SkipEnumeratorRest();
				Enum.Enumerators.push_back(std::move(Enumerator));
				if (!Match(","))
				{
					// The name is read from the stored element because Enumerator was moved from
					// just above.
					Expect("}", "or ',' after the enumerator " + Enum.Enumerators.back().Name);
					break;
				}
			}
			Expect(";", "after the enumerators of " + Enum.Name);
			if (Enum.Enumerators.empty())
			{
				Fail(Enum.Line, "expected at least one enumerator in " + Enum.Name);
			}
		}

		/** The value and any UMETA(...) of an enumerator: the compiler computes the values. */
		void SkipEnumeratorRest()
		{
			while (!Peek().Is(",") && !Peek().Is("}"))
			{
				if (Peek().Kind == ETokenKind::EndOfFile)
				{
					FailExpected("'}' to close the enumerators");
				}
				// Skipping groups whole protects their commas: in "A UMETA(DisplayName=\"One\",
				// Hidden), B" only the comma after ')' ends the enumerator.
				if (Peek().Is("(") || Peek().Is("{") || Peek().Is("["))
				{
					SkipBalanced();
				}
				else
				{
					Next();
				}
			}
		}

		const FTokenizedHeader& Header;
		const std::vector<FToken>& Tokens;
		// The index of the current token. Lookahead goes through Peek and does not change it.
		size_t Position = 0;
		int32 FirstMarkupLine = 0;
		FParsedHeader Result;
	};
}

FParsedHeader ParseHeader(const FTokenizedHeader& Header, const std::string& Path)
{
	// The parser is a temporary that refers to Header, so the tokens only have to live until this
	// call returns.
	return FHeaderParser(Header, Path).Parse();
}
