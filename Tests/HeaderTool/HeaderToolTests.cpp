// The header tool as a program: what it rejects, that its output is stable, and the parts of
// its output whose text is the contract with the object system's runtime.
#include "HeaderToolTestHelpers.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace
{
	/** A header of the sandbox's module named <Stem>.h: its includes take lines 1-3, Body starts on line 4. */
	std::string ReflectedHeader(const std::string& Stem, const std::string& Body)
	{
		// The generated header has to be the last include, since the tool rejects a file in which
		// another one follows it.
		return "#pragma once\n#include \"UObject/Object.h\"\n#include \"" + Stem + ".generated.h\"\n" + Body;
	}

	/** A reflected object class, from its head (specifiers, "class" and name) and the members after GENERATED_BODY(). */
	std::string ObjectClass(const std::string& Head, const std::string& Members)
	{
		return "\n" + Head + " : public UObject\n{\n\tGENERATED_BODY()\n" + Members + "\n};\n";
	}

	/** Broken.h with a reflected class whose public members start on line 10. */
	std::string BrokenClassWith(const std::string& Members)
	{
		return ReflectedHeader("Broken", ObjectClass("UCLASS()\nclass UBroken", "public:\n" + Members));
	}

	/** The property flags of each record in Text, by record member name (NewProp_X). */
	std::map<std::string, std::string> RecordFlags(const std::string& Text)
	{
		// The key is the record's member name without the struct that owns it. Two functions or
		// classes with a parameter or property of the same name would share one key, and the later
		// record in the text would win.
		std::map<std::string, std::string> Flags;
		const std::regex Record(R"re(::(NewProp_\w+) = \{ \{ "\w+", nullptr, \(EPropertyFlags\)(0x[0-9A-F]+))re");
		for (std::sregex_iterator Match(Text.begin(), Text.end(), Record), End; Match != End; ++Match)
		{
			Flags[(*Match)[1]] = (*Match)[2];
		}
		return Flags;
	}

	/** The value a generated record passes as its reflected name, by record member name. */
	std::string RecordName(const std::string& Text, const std::string& Member)
	{
		std::smatch Match;
		// The pattern contains a closing parenthesis followed by a quote, which would end a plain
		// raw string; the "re" delimiter prevents that. Member goes into the pattern unescaped, so
		// it must be a plain identifier.
		const std::regex Record("::" + Member + R"re( = \{ \{ "(\w+)")re");
		// Without a match the result is empty, which then fails the comparison with the expected
		// name.
		return std::regex_search(Text, Match, Record) ? Match[1].str() : std::string();
	}

	/** The function flags of a function's FFunctionParams. */
	std::string FunctionFlags(const std::string& Text, const std::string& ClassName, const std::string& FunctionName)
	{
		std::smatch Match;
		// The dot does not match a line break, so the name, the flags and the closing brace must
		// stand on one line of the generated source.
		const std::regex Params("Z_Construct_UFunction_" + ClassName + "_" + FunctionName + R"(_Statics::FuncParams = \{.*\(EFunctionFlags\)(0x[0-9A-F]+) \};)");
		return std::regex_search(Text, Match, Params) ? Match[1].str() : std::string();
	}

	// Finds the class flags by their place: they are the number on the line after the count of
	// DependentSingletons. The u suffix is left out of the result. If the generated layout
	// changes, the pattern no longer matches and the result is empty.
	std::string ClassParamsFlags(const std::string& Text)
	{
		std::smatch Match;
		const std::regex Flags(R"(DependentSingletons, UE_ARRAY_COUNT\(DependentSingletons\),\n\t(0x[0-9A-F]+)u,)");
		return std::regex_search(Text, Match, Flags) ? Match[1].str() : std::string();
	}

	bool Contains(const std::string& Text, const std::string& Part)
	{
		return Text.find(Part) != std::string::npos;
	}
}

// Rejected declarations.

struct FBrokenHeaderCase
{
	const char* Name;
	std::string Header;
	// The line the tool must name in its error, counted from 1 in the written header.
	int Line;
	// A part of the expected message, not the whole of it.
	const char* Message;
};

class HeaderToolRejects : public testing::TestWithParam<FBrokenHeaderCase>
{
};

// Each case runs the tool on one broken header and checks the exit code, the place in the error,
// the message and that no output appeared.
TEST_P(HeaderToolRejects, WithTheLineOfTheDeclarationAndWritesNothing)
{
	const FBrokenHeaderCase& Case = GetParam();
	FHeaderToolSandbox Sandbox;
	const fs::path Header = Sandbox.WriteHeader("Broken.h", Case.Header);

	const FHeaderToolRun Run = Sandbox.Run({ "Broken.h" });

	// Which failure code is returned does not matter here, as long as it is not 0.
	EXPECT_NE(Run.ExitCode, 0);
	// The path is compared as it was passed on the command line, followed by the line number in
	// the form compilers use.
	EXPECT_TRUE(Contains(Run.Errors, Header.string() + ":" + std::to_string(Case.Line) + ": error: ")) << Run.Errors;
	EXPECT_TRUE(Contains(Run.Errors, Case.Message)) << Run.Errors;
	// The sandbox does not create the output directory, so its existence would mean that the tool
	// had started to write.
	EXPECT_FALSE(fs::exists(Sandbox.Output()));
}

INSTANTIATE_TEST_SUITE_P(BrokenHeaders, HeaderToolRejects, testing::Values(
	FBrokenHeaderCase{ "UnknownParameterType", BrokenClassWith("\tUFUNCTION()\n\tstatic void Take(TWeakObjectPtr<UObject> Object);"), 11,
		"expected a reflectable type" },
	FBrokenHeaderCase{ "ObjectByValue", BrokenClassWith("\tUFUNCTION()\n\tstatic void Take(int32 Count,\n\t\tUObject Object);"), 12,
		"expected a pointer to UObject" },
	FBrokenHeaderCase{ "NestedContainer", BrokenClassWith("\tUPROPERTY()\n\tTArray<TArray<int32>> Grid;"), 11, "not itself a container" },
	FBrokenHeaderCase{ "EnumOfAnotherModule", BrokenClassWith("\tUPROPERTY()\n\tEMissing Value;"), 11, "expected an enumeration declared with UENUM" },
	FBrokenHeaderCase{ "ReferenceResult", BrokenClassWith("\tUFUNCTION()\n\tconst FString& Get();"), 11, "by value" },
	FBrokenHeaderCase{ "BitFieldProperty", BrokenClassWith("\tUPROPERTY()\n\tuint32 bFlag : 1;"), 11, "bit-field" },
	FBrokenHeaderCase{ "UnsupportedSpecifier", BrokenClassWith("\tUFUNCTION(BlueprintCallable,\n\t\tBlueprintNativeEvent)\n\tvoid Event();"), 11,
		"'BlueprintNativeEvent'" },
	FBrokenHeaderCase{ "StaticEvent", BrokenClassWith("\tUFUNCTION(BlueprintImplementableEvent)\n\tstatic void Event();"), 11,
		"non-static, non-virtual member returning void" },
	FBrokenHeaderCase{ "CustomThunkWithoutItsThunk", BrokenClassWith("\tUFUNCTION(CustomThunk)\n\tstatic void Hand();"), 11, "DECLARE_FUNCTION(execHand)" },
	FBrokenHeaderCase{ "OverloadedFunction", BrokenClassWith("\tUFUNCTION()\n\tvoid Twice();\n\tUFUNCTION()\n\tvoid Twice(int32 Value);"), 13,
		"expected one UFUNCTION named Twice" },
	FBrokenHeaderCase{ "UnterminatedComment", BrokenClassWith("\t/* never closed"), 10, "expected the end of the comment" },
	FBrokenHeaderCase{ "FunctionOutsideReflectedClass",
		"#pragma once\n#include \"Broken.generated.h\"\n\nclass FPlain\n{\n\tUFUNCTION()\n\tvoid Call();\n};\n", 6,
		"expected UFUNCTION only inside a UCLASS" },
	FBrokenHeaderCase{ "MissingGeneratedBody",
		ReflectedHeader("Broken", "\nUCLASS()\nclass UBroken : public UObject\n{\npublic:\n\tUFUNCTION()\n\tvoid Call();\n};\n"), 6,
		"expected GENERATED_BODY()" },
	FBrokenHeaderCase{ "GeneratedIncludeNotLast",
		"#pragma once\n#include \"Broken.generated.h\"\n#include \"UObject/Object.h\"\n\nUCLASS()\nclass UBroken : public UObject\n{\n\tGENERATED_BODY()\n};\n", 3,
		"to be the last include" },
	FBrokenHeaderCase{ "GeneratedIncludeMissing",
		"#pragma once\n#include \"UObject/Object.h\"\n\nUSTRUCT()\nstruct FBroken\n{\n\tGENERATED_BODY()\n};\n", 4,
		"expected #include \"Broken.generated.h\"" },
	FBrokenHeaderCase{ "EnumClassWithoutUnderlyingType",
		"#pragma once\n#include \"Broken.generated.h\"\n\nUENUM()\nenum class EBroken\n{\n\tA,\n};\n", 5, "underlying type" }), FCaseName());

// Stable output.

class HeaderToolOutput : public testing::Test
{
protected:
	// The two headers do not refer to each other, so a change in Second.h has no reason to alter
	// the files of First.h. First.h holds an enumeration, a structure with a map and a class with
	// several kinds of parameters, so the byte comparison covers varied generated code.
	void SetUp() override
	{
		Sandbox.WriteHeader("First.h", ReflectedHeader("First",
			"\nUENUM()\nenum class EFirstKind : uint8\n{\n\tOne,\n\tTwo = 4,\n};\n"
			"\nUSTRUCT()\nstruct FFirstRecord\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTMap<FString, int32> Values;\n};\n"
			"\nUCLASS()\nclass SAMPLE_API UFirst : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
			"\tUFUNCTION(BlueprintCallable)\n\tstatic bool Run(const FFirstRecord& Record, TArray<EFirstKind>& OutKinds, UFirst* Other = nullptr);\n};\n"));
		Sandbox.WriteHeader("Second.h", ReflectedHeader("Second",
			"\nUCLASS(Config = Game)\nclass USecond : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Config)\n\tFString Name;\n};\n"));
	}

	// Two files for each header and one for the module. The list is kept by hand, so another
	// header in SetUp needs its files added here.
	std::vector<fs::path> GeneratedFiles() const
	{
		return { Sandbox.OutputPath("First.generated.h"), Sandbox.OutputPath("First.gen.cpp"), Sandbox.OutputPath("Second.generated.h"),
			Sandbox.OutputPath("Second.gen.cpp"), Sandbox.OutputPath("Sample.init.gen.cpp") };
	}

	/** Dates every generated file an hour back, so that a rewrite shows in its time. */
	void BackdateGeneratedFiles() const
	{
		for (const fs::path& File : GeneratedFiles())
		{
			// Each file is moved back from its own time, so the files need not share one time
			// afterwards. Tests that expect a file to be untouched compare it with its own earlier
			// time.
			fs::last_write_time(File, fs::last_write_time(File) - std::chrono::hours(1));
		}
	}

	FHeaderToolSandbox Sandbox;
	const std::vector<std::string> Headers = { "First.h", "Second.h" };
};

TEST_F(HeaderToolOutput, IsByteIdenticalAcrossRuns)
{
	ASSERT_EQ(Sandbox.Run(Headers).ExitCode, 0);
	// A second folder means that the output may not depend on where it is written, nor on files
	// left by the first run.
	const fs::path OtherOutput = Sandbox.Root() / "OtherOutput";
	ASSERT_EQ(Sandbox.Run(Headers, OtherOutput).ExitCode, 0);

	for (const fs::path& File : GeneratedFiles())
	{
		const std::string Content = ReadWholeFile(File);
		// Two missing files would both read as empty and compare equal, so the content is checked
		// first.
		EXPECT_FALSE(Content.empty()) << File;
		EXPECT_EQ(Content, ReadWholeFile(OtherOutput / File.filename())) << File;
	}
}

TEST_F(HeaderToolOutput, LeavesUnchangedFilesAlone)
{
	ASSERT_EQ(Sandbox.Run(Headers).ExitCode, 0);
	BackdateGeneratedFiles();
	// The times are taken after backdating. The second run gets the same input, so a tool that
	// rewrote identical content would move a file's time forward by about an hour.
	std::map<fs::path, fs::file_time_type> Times;
	for (const fs::path& File : GeneratedFiles())
	{
		Times[File] = fs::last_write_time(File);
	}

	ASSERT_EQ(Sandbox.Run(Headers).ExitCode, 0);

	for (const fs::path& File : GeneratedFiles())
	{
		EXPECT_EQ(fs::last_write_time(File), Times[File]) << File;
	}
}

TEST_F(HeaderToolOutput, RewritesOnlyWhatAChangedHeaderReaches)
{
	ASSERT_EQ(Sandbox.Run(Headers).ExitCode, 0);
	BackdateGeneratedFiles();
	const fs::file_time_type Old = fs::last_write_time(Sandbox.OutputPath("First.gen.cpp"));
	const fs::file_time_type OldHeader = fs::last_write_time(Sandbox.OutputPath("First.generated.h"));
	// The new header differs from the one in SetUp by the property Count, which must also appear
	// in the generated source.
	Sandbox.WriteHeader("Second.h", ReflectedHeader("Second",
		"\nUCLASS(Config = Game)\nclass USecond : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Config)\n\tFString Name;\n\tUPROPERTY()\n\tint32 Count;\n};\n"));

	ASSERT_EQ(Sandbox.Run(Headers).ExitCode, 0);

	EXPECT_EQ(fs::last_write_time(Sandbox.OutputPath("First.generated.h")), OldHeader);
	EXPECT_EQ(fs::last_write_time(Sandbox.OutputPath("First.gen.cpp")), Old);
	// Old is the time of another file, but the hour of backdating is far larger than the gap
	// between files written in one run.
	EXPECT_GT(fs::last_write_time(Sandbox.OutputPath("Second.gen.cpp")), Old);
	EXPECT_TRUE(Contains(Sandbox.ReadOutput("Second.gen.cpp"), "NewProp_Count"));
	// The package's checksums cover all generated code.
	EXPECT_GT(fs::last_write_time(Sandbox.OutputPath("Sample.init.gen.cpp")), Old);
}

TEST_F(HeaderToolOutput, KeepsTheOldFilesWhenARunFails)
{
	ASSERT_EQ(Sandbox.Run(Headers).ExitCode, 0);
	const std::string Before = Sandbox.ReadOutput("First.gen.cpp");
	// This version lacks GENERATED_BODY() and is rejected, while First.h is still valid. The run
	// as a whole has to fail.
	Sandbox.WriteHeader("Second.h", ReflectedHeader("Second", "\nUCLASS()\nclass USecond : public UObject\n{\n\tUPROPERTY()\n\tint32 Count;\n};\n"));

	EXPECT_NE(Sandbox.Run(Headers).ExitCode, 0);

	// The files of the last good run stay as they were, also those of the header that has no
	// error.
	EXPECT_EQ(Sandbox.ReadOutput("First.gen.cpp"), Before);
}

// Emitted text that the runtime relies on.

class HeaderToolEmits : public testing::Test
{
protected:
	/** Runs the tool on one header and keeps its generated files. */
	void Generate(const std::string& Stem, const std::string& Body)
	{
		Sandbox.WriteHeader(Stem + ".h", ReflectedHeader(Stem, Body));
		const FHeaderToolRun Run = Sandbox.Run({ Stem + ".h" });
		// A failed assertion leaves Generate but not the test that called it. The two texts then
		// stay empty, and the checks that follow fail as well.
		ASSERT_EQ(Run.ExitCode, 0) << Run.Errors;
		GeneratedHeader = Sandbox.ReadOutput(Stem + ".generated.h");
		GeneratedSource = Sandbox.ReadOutput(Stem + ".gen.cpp");
	}

	FHeaderToolSandbox Sandbox;
	// Both texts are empty until Generate has succeeded.
	std::string GeneratedHeader;
	std::string GeneratedSource;
};

// One header for the thunk tests and the container test. Its functions differ in what shapes a
// thunk: a static function with a result, a member function without one, and a const member
// function with class, structure and enumeration parameters.
const char* const QueriesHeader = R"(
UENUM()
enum class EQueryKind : uint8
{
	Plain,
};

USTRUCT()
struct FQueryRow
{
	GENERATED_BODY()
};

UCLASS()
class SAMPLE_API UQueries : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static bool Query(UObject* Connection, const FString& Table, TArray<FString>& Rows, const TMap<FString, FString>& Columns, const bool ShowErrorMsg);

	UFUNCTION(BlueprintCallable)
	void Close(int32& OutCount);

	UFUNCTION(BlueprintPure)
	TSubclassOf<UObject> Pick(TSubclassOf<UObject> Class, const FQueryRow& In, FQueryRow& Out, EQueryKind Kind) const;
};
)";

struct FThunkCase
{
	// Also serves as the name of the test case.
	const char* Function;
	// The complete expected text, from the DEFINE_FUNCTION line to the closing brace.
	const char* Thunk;
};

using HeaderToolThunk = TCaseTest<HeaderToolEmits, FThunkCase>;

// The thunk is compared as a whole, so a changed order of the reads fails too. The order matters
// because the arguments are taken one after another from the calling script.
TEST_P(HeaderToolThunk, ReadsEachArgumentByItsKindThenCallsThenStores)
{
	Generate("Queries", QueriesHeader);

	EXPECT_EQ(ExtractBlock(GeneratedSource, std::string("DEFINE_FUNCTION(UQueries::exec") + GetParam().Function + ")"), GetParam().Thunk);
	// The declaration is part of a macro in the generated header, hence the backslash at the end
	// of its line.
	EXPECT_TRUE(Contains(GeneratedHeader, std::string("\tDECLARE_FUNCTION(exec") + GetParam().Function + "); \\\n"));
}

// The expected texts show the rules. A static function has no use for Context and a void one none
// for the result, so these are cast to void; member functions are called through P_THIS.
// Structures, containers and non-const references are read by reference and get the prefix
// Z_Param_Out_, even when the parameter is const, as with Columns and In. A const FString& such as
// Table is read as a value. TSubclassOf is read as a UClass object and wrapped again in the call.
INSTANTIATE_TEST_SUITE_P(Functions, HeaderToolThunk, testing::Values(
	FThunkCase{ "Query",
		"DEFINE_FUNCTION(UQueries::execQuery)\n"
		"{\n"
		"\t(void)Context;\n"
		"\tP_GET_OBJECT(UObject, Z_Param_Connection);\n"
		"\tP_GET_PROPERTY(UStrProperty, Z_Param_Table);\n"
		"\tP_GET_TARRAY_REF(FString, Z_Param_Out_Rows);\n"
		"\tP_GET_TMAP_REF(FString, FString, Z_Param_Out_Columns);\n"
		"\tP_GET_UBOOL(Z_Param_ShowErrorMsg);\n"
		"\tP_FINISH;\n"
		"\tP_NATIVE_BEGIN;\n"
		"\t*(bool*)Z_Param__Result = UQueries::Query(Z_Param_Connection, Z_Param_Table, Z_Param_Out_Rows, Z_Param_Out_Columns, Z_Param_ShowErrorMsg);\n"
		"\tP_NATIVE_END;\n"
		"}" },
	FThunkCase{ "Close",
		"DEFINE_FUNCTION(UQueries::execClose)\n"
		"{\n"
		"\t(void)Z_Param__Result;\n"
		"\tP_GET_PROPERTY_REF(UIntProperty, Z_Param_Out_OutCount);\n"
		"\tP_FINISH;\n"
		"\tP_NATIVE_BEGIN;\n"
		"\tP_THIS->Close(Z_Param_Out_OutCount);\n"
		"\tP_NATIVE_END;\n"
		"}" },
	FThunkCase{ "Pick",
		"DEFINE_FUNCTION(UQueries::execPick)\n"
		"{\n"
		"\tP_GET_OBJECT(UClass, Z_Param_Class);\n"
		"\tP_GET_STRUCT_REF(FQueryRow, Z_Param_Out_In);\n"
		"\tP_GET_STRUCT_REF(FQueryRow, Z_Param_Out_Out);\n"
		"\tP_GET_ENUM(EQueryKind, Z_Param_Kind);\n"
		"\tP_FINISH;\n"
		"\tP_NATIVE_BEGIN;\n"
		"\t*(TSubclassOf<UObject>*)Z_Param__Result = P_THIS->Pick(TSubclassOf<UObject>(Z_Param_Class), Z_Param_Out_In, Z_Param_Out_Out, Z_Param_Kind);\n"
		"\tP_NATIVE_END;\n"
		"}" }),
	[](const testing::TestParamInfo<FThunkCase>& Info) { return std::string(Info.param.Function); });

// A container's element types have records of their own, which stand directly behind the container
// in the parameter list: Rows then its inner record, Columns then key and value. The order tells
// which container they belong to.
TEST_F(HeaderToolEmits, ContainerRecordsFollowedByTheirInnerRecords)
{
	Generate("Queries", QueriesHeader);
	const std::string Statics = "Z_Construct_UFunction_UQueries_Query_Statics::";

	EXPECT_TRUE(Contains(GeneratedSource,
		"\t&" + Statics + "NewProp_Rows,\n\t&" + Statics + "NewProp_Rows_Inner,\n\t&" + Statics + "NewProp_Columns,\n\t&" + Statics
			+ "NewProp_Columns_Key_KeyProp,\n\t&" + Statics + "NewProp_Columns_ValueProp,\n"));
	// The reflected name is not the record's member name: the array element and the map value
	// reuse the container's name, while the key adds "_Key".
	EXPECT_EQ(RecordName(GeneratedSource, "NewProp_Rows_Inner"), "Rows");
	EXPECT_EQ(RecordName(GeneratedSource, "NewProp_Columns_Key_KeyProp"), "Columns_Key");
	EXPECT_EQ(RecordName(GeneratedSource, "NewProp_Columns_ValueProp"), "Columns");
	// The element record has no flags of its own, even though Rows is an out parameter. Its array
	// size is 1 and its offset 0, since an element has no fixed place in the parameter block.
	EXPECT_TRUE(Contains(GeneratedSource, Statics + "NewProp_Rows_Inner = { { \"Rows\", nullptr, (EPropertyFlags)0x0000000000000000, "
		"UE4CodeGen_Private::EPropertyGenFlags::Str, RF_Public | RF_Transient | RF_MarkAsNative, 1, 0 } };"));
}

TEST_F(HeaderToolEmits, CustomThunkGetsARegistrationEntryButNoThunk)
{
	Generate("Hand", R"(
USTRUCT()
struct FHandRecord
{
	GENERATED_BODY()
};

UCLASS()
class UHand : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, CustomThunk)
	static bool Unpack(const FString Row, FHandRecord& Value);
	DECLARE_FUNCTION(execUnpack);
};
)");

	// The class declares execUnpack itself, so a generated declaration or definition would be a
	// second one.
	EXPECT_FALSE(Contains(GeneratedSource, "DEFINE_FUNCTION(UHand::execUnpack)"));
	EXPECT_FALSE(Contains(GeneratedHeader, "DECLARE_FUNCTION(execUnpack)"));
	// The function still has to be reachable by name: this entry binds the name to the handwritten
	// thunk, and the next check covers the list of the class's functions.
	EXPECT_TRUE(Contains(GeneratedSource, "\t\t{ \"Unpack\", &UHand::execUnpack },\n"));
	EXPECT_TRUE(Contains(GeneratedSource, "\t{ &Z_Construct_UFunction_UHand_Unpack, \"Unpack\" },\n"));
	// Final, Native, Static, Public, HasOutParms and BlueprintCallable. A custom thunk leaves no
	// trace in the flags; Take in the parameter test has the same value.
	EXPECT_EQ(FunctionFlags(GeneratedSource, "UHand", "Unpack"), "0x04422401");
}

struct FParameterFlagsCase
{
	// The member name of the record, as RecordFlags returns it.
	const char* Record;
	const char* Flags;
};

// Reading the rows against each other gives the rules. 0x80 marks a parameter, 0x2 a const one,
// 0x100 an out parameter and 0x400 the result. A const reference to a string, name or text counts
// as a plain value, so Text equals Copy. A const reference to a structure or container also gets
// 0x100 and 0x08000000: 0x80 + 0x2 + 0x100 + 0x08000000 = 0x08000182. UPARAM(ref) gives the same
// without the const bit, while a simple non-const reference has just 0x180.
const FParameterFlagsCase ParameterFlagsCases[] = {
	{ "NewProp_Text", "0x0000000000000080" },
	{ "NewProp_Name", "0x0000000000000080" },
	{ "NewProp_Display", "0x0000000000000080" },
	{ "NewProp_Copy", "0x0000000000000080" },
	{ "NewProp_ConstCopy", "0x0000000000000082" },
	{ "NewProp_bFlag", "0x0000000000000082" },
	{ "NewProp_Number", "0x0000000000000080" },
	{ "NewProp_Struct", "0x0000000008000182" },
	{ "NewProp_Array", "0x0000000008000182" },
	{ "NewProp_Array_Inner", "0x0000000000000000" },
	{ "NewProp_Map", "0x0000000008000182" },
	{ "NewProp_Set", "0x0000000008000182" },
	{ "NewProp_OutText", "0x0000000000000180" },
	{ "NewProp_OutStruct", "0x0000000000000180" },
	{ "NewProp_InOutArray", "0x0000000008000180" },
	{ "NewProp_Object", "0x0000000000000080" },
	{ "NewProp_ConstObject", "0x0000000000000082" },
	{ "NewProp_ReturnValue", "0x0000000000000580" },
};

// One function has a parameter of each kind in the table, so all flags come from a single run of
// the tool.
TEST_F(HeaderToolEmits, ParameterFlagsFollowHowCppPassesTheParameter)
{
	Generate("Flags", R"(
USTRUCT()
struct FFlagsRecord
{
	GENERATED_BODY()
};

UCLASS()
class UFlags : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static bool Take(const FString& Text, const FName& Name, const FText& Display, FString Copy, const FString ConstCopy, const bool bFlag,
		int32 Number, const FFlagsRecord& Struct, const TArray<int32>& Array, const TMap<FString, FString>& Map, const TSet<int32>& Set,
		FString& OutText, FFlagsRecord& OutStruct, UPARAM(ref) TArray<int32>& InOutArray, UObject* Object, const UObject* ConstObject);
};
)");
	const std::map<std::string, std::string> Flags = RecordFlags(GeneratedSource);

	for (const FParameterFlagsCase& Case : ParameterFlagsCases)
	{
		const auto Found = Flags.find(Case.Record);
		// This must be an assertion that ends the test, because the next line dereferences the
		// iterator.
		ASSERT_NE(Found, Flags.end()) << Case.Record;
		EXPECT_EQ(Found->second, Case.Flags) << Case.Record;
	}
	EXPECT_EQ(FunctionFlags(GeneratedSource, "UFlags", "Take"), "0x04422401");
}

// The function stands before any access specifier and is therefore private by the rules of a C++
// class. The tool has to follow that, and still generate everything a callable function needs.
TEST_F(HeaderToolEmits, PrivatePureFunctionWithAnOutString)
{
	Generate("StBlueprintFunctionLibrary", R"(
UCLASS()
class SAMPLE_API UStBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()

	UFUNCTION(BlueprintPure, Category = "Text")
	static bool LoadText(FString FileName, FString& OutText);
};
)");
	const std::map<std::string, std::string> Flags = RecordFlags(GeneratedSource);

	// Final | Native | Static | Private | HasOutParms | BlueprintCallable | BlueprintPure.
	EXPECT_EQ(FunctionFlags(GeneratedSource, "UStBlueprintFunctionLibrary", "LoadText"), "0x14442401");
	// A missing record makes at() throw, which fails the test.
	EXPECT_EQ(Flags.at("NewProp_FileName"), "0x0000000000000080");
	EXPECT_EQ(Flags.at("NewProp_OutText"), "0x0000000000000180");
	EXPECT_EQ(Flags.at("NewProp_ReturnValue"), "0x0000000000000580");
	// The parameter block holds the parameters in declared order with the result last. Both
	// strings are plain members, although one is a reference in the function.
	EXPECT_TRUE(Contains(GeneratedSource,
		"\tstruct StBlueprintFunctionLibrary_eventLoadText_Parms\n\t{\n\t\tFString FileName;\n\t\tFString OutText;\n\t\tbool ReturnValue;\n\t};\n"));
	EXPECT_EQ(ExtractBlock(GeneratedSource, "DEFINE_FUNCTION(UStBlueprintFunctionLibrary::execLoadText)"),
		"DEFINE_FUNCTION(UStBlueprintFunctionLibrary::execLoadText)\n"
		"{\n"
		"\t(void)Context;\n"
		"\tP_GET_PROPERTY(UStrProperty, Z_Param_FileName);\n"
		"\tP_GET_PROPERTY_REF(UStrProperty, Z_Param_Out_OutText);\n"
		"\tP_FINISH;\n"
		"\tP_NATIVE_BEGIN;\n"
		"\t*(bool*)Z_Param__Result = UStBlueprintFunctionLibrary::LoadText(Z_Param_FileName, Z_Param_Out_OutText);\n"
		"\tP_NATIVE_END;\n"
		"}");
}

TEST_F(HeaderToolEmits, ClassBodyMacroNamedAfterFileAndLine)
{
	Generate("Full", R"(
UCLASS(Config = Fulls, Within = UQueries)
class SAMPLE_API UFull : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void Call();
};
)");

	// The block ends at a line that is exactly "private:". The earlier "private: \" inside the
	// macro carries a backslash and so does not end it.
	EXPECT_EQ(ExtractBlock(GeneratedHeader, "#define Source_Sample_Public_Full_h_8_GENERATED_BODY", "private:"),
		"#define Source_Sample_Public_Full_h_8_GENERATED_BODY \\\n"
		"public: \\\n"
		"\tDECLARE_FUNCTION(execCall); \\\n"
		"private: \\\n"
		"\tstatic void StaticRegisterNativesUFull(); \\\n"
		"\tfriend struct Z_Construct_UClass_UFull_Statics; \\\n"
		"public: \\\n"
		"\tDECLARE_CLASS(UFull, UObject, COMPILED_IN_FLAGS(0 | CLASS_RequiredAPI), CASTCLASS_None, TEXT(\"/Script/Sample\"), SAMPLE_API) \\\n"
		"\tDECLARE_WITHIN(UQueries) \\\n"
		"\tstatic const TCHAR* StaticConfigName() { return TEXT(\"Fulls\"); } \\\n"
		"\tSAMPLE_API UFull(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \\\n"
		"\tUFull(UFull&&) = delete; \\\n"
		"\tUFull(const UFull&) = delete; \\\n"
		"\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFull) \\\n"
		"private:");
	// The identifier is the first half of the macro name. It is undefined first because an
	// included header may have set it for its own file.
	EXPECT_TRUE(Contains(GeneratedHeader, "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID Source_Sample_Public_Full_h\n"));
	EXPECT_TRUE(Contains(GeneratedSource, "#include \"UObject/GeneratedCppIncludes.h\"\n#include \"Full.h\"\n"));
	// The Config specifier appears twice: as StaticConfigName() in the header and here as the last
	// value of the class parameters.
	EXPECT_TRUE(Contains(GeneratedSource, "\t\"Fulls\",\n};"));
}

struct FConstructorCase
{
	const char* Name;
	// The members put after "public:", which may be none.
	const char* Declaration;
	// A part of the class body macro. It begins early enough to show whether a constructor is
	// generated before the deleted copy operations.
	const char* Block;
};

using HeaderToolConstructorBlock = TCaseTest<HeaderToolEmits, FConstructorCase>;

// What the tool generates depends on the constructors it finds in the class, so it has to
// recognise them among the other members.
TEST_P(HeaderToolConstructorBlock, MatchesTheConstructorsTheClassDeclares)
{
	Generate("Built", ObjectClass("UCLASS()\nclass SAMPLE_API UBuilt", std::string("public:\n") + GetParam().Declaration));

	EXPECT_TRUE(Contains(GeneratedHeader, GetParam().Block)) << GeneratedHeader;
}

// Without a constructor the tool supplies one that takes the initializer. If the class declares
// one, the deleted copies follow directly after DECLARE_CLASS, so nothing is generated in between.
// The last macro tells how objects are constructed: a default constructor alone selects the plain
// call, but with both kinds the initializer form wins. The cases also hold traps for the parser: a
// virtual destructor that looks like a default constructor, and an inline body after the brace
// initializer Count{0}.
INSTANTIATE_TEST_SUITE_P(Constructors, HeaderToolConstructorBlock, testing::Values(
	FConstructorCase{ "None", "",
		"\tSAMPLE_API UBuilt(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \\\n"
		"\tUBuilt(UBuilt&&) = delete; \\\n\tUBuilt(const UBuilt&) = delete; \\\n\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBuilt) \\\n" },
	FConstructorCase{ "ObjectInitializer", "\tUBuilt(const FObjectInitializer& ObjectInitializer);",
		"CASTCLASS_None, TEXT(\"/Script/Sample\"), SAMPLE_API) \\\n"
		"\tUBuilt(UBuilt&&) = delete; \\\n\tUBuilt(const UBuilt&) = delete; \\\n\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBuilt) \\\n" },
	FConstructorCase{ "DefaultOnly", "\tUBuilt();\n\tvirtual ~UBuilt();",
		"CASTCLASS_None, TEXT(\"/Script/Sample\"), SAMPLE_API) \\\n"
		"\tUBuilt(UBuilt&&) = delete; \\\n\tUBuilt(const UBuilt&) = delete; \\\n\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(UBuilt) \\\n" },
	FConstructorCase{ "BothWithInlineBodies", "\tUBuilt() : Count{0} {}\n\tUBuilt(const FObjectInitializer& Initializer) : Super(Initializer) {}\n\tint32 Count;",
		"CASTCLASS_None, TEXT(\"/Script/Sample\"), SAMPLE_API) \\\n"
		"\tUBuilt(UBuilt&&) = delete; \\\n\tUBuilt(const UBuilt&) = delete; \\\n\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBuilt) \\\n" }),
	FCaseName());

struct FClassFlagsCase
{
	const char* Name;
	// The macro line and the line with "class", the export macro if there is one, and the name.
	const char* Head;
	const char* Members;
	// The expected number as it stands in the source, without its u suffix.
	const char* Flags;
};

using HeaderToolClassFlags = TCaseTest<HeaderToolEmits, FClassFlagsCase>;

TEST_P(HeaderToolClassFlags, DeclaredFlagsWithNativeAndMatchedSerializers)
{
	// The members go after "public:", so a property under test does not get its access from the
	// class default.
	Generate("Flagged", ObjectClass(GetParam().Head, std::string("public:\n") + GetParam().Members));

	EXPECT_EQ(ClassParamsFlags(GeneratedSource), GetParam().Flags);
}

// 0xA0 is the base that a class without specifiers has: Native 0x80 and MatchedSerializers 0x20.
// An export macro adds 0x00100000, while BlueprintType, Blueprintable and metadata add nothing.
// Abstract 0x1, Transient 0x8 and NotPlaceable 0x200 on top of that give 0x001002A9. Two flags can
// also come from the members: a Config property sets 0x4 and an Instanced one 0x00800000, without
// any specifier on the class.
INSTANTIATE_TEST_SUITE_P(Specifiers, HeaderToolClassFlags, testing::Values(
	FClassFlagsCase{ "NotExported", "UCLASS()\nclass UFlagged", "", "0x000000A0" },
	FClassFlagsCase{ "Exported", "UCLASS(BlueprintType, Blueprintable, meta = (ShortTooltip = \"x\"))\nclass SAMPLE_API UFlagged", "", "0x001000A0" },
	FClassFlagsCase{ "AbstractTransientNotPlaceable", "UCLASS(Abstract, Transient, NotPlaceable)\nclass SAMPLE_API UFlagged", "", "0x001002A9" },
	FClassFlagsCase{ "DefaultConfig", "UCLASS(DefaultConfig, Config = Game)\nclass UFlagged", "", "0x000000A6" },
	FClassFlagsCase{ "ConfigProperty", "UCLASS()\nclass UFlagged", "\tUPROPERTY(Config)\n\tint32 Setting;", "0x000000A4" },
	FClassFlagsCase{ "InstancedProperty", "UCLASS()\nclass UFlagged", "\tUPROPERTY(Instanced)\n\tUObject* Child;", "0x008000A0" },
	FClassFlagsCase{ "Editing", "UCLASS(EditInlineNew, DefaultToInstanced, MinimalAPI, Const, Deprecated)\nclass SAMPLE_API UFlagged", "", "0x023910A0" }),
	FCaseName());

struct FPropertyFlagsCase
{
	const char* Name;
	// The property must be called Value, since the test looks up its record by that name. The text
	// includes the access specifier, because access is part of the flags.
	const char* Declaration;
	const char* Flags;
};

using HeaderToolPropertyFlags = TCaseTest<HeaderToolEmits, FPropertyFlagsCase>;

TEST_P(HeaderToolPropertyFlags, FollowSpecifiersAndAccess)
{
	// No "public:" is added here, so a declaration without a specifier is private.
	Generate("Props", ObjectClass("UCLASS()\nclass UProps", GetParam().Declaration));
	const std::map<std::string, std::string> Flags = RecordFlags(GeneratedSource);

	// The check comes before at() so that a missing record is reported together with the generated
	// source instead of as an exception.
	ASSERT_EQ(Flags.count("NewProp_Value"), 1u) << GeneratedSource;
	EXPECT_EQ(Flags.at("NewProp_Value"), GetParam().Flags);
}

// The leading digits hold the access: 0x001 public, 0x002 protected, 0x004 private. The low digits
// add up from the specifiers. Edit and Visible both set 0x1, and Visible adds 0x20000 for
// read-only in the editor; DefaultsOnly adds 0x10000 and InstanceOnly 0x800. So
// VisibleDefaultsOnly is 0x20000 + 0x10000 + 0x1 = 0x30001. BlueprintReadWrite adds 0x4, and
// BlueprintReadOnly adds 0x10 to that.
INSTANTIATE_TEST_SUITE_P(Specifiers, HeaderToolPropertyFlags, testing::Values(
	FPropertyFlagsCase{ "EditAnywhereReadWrite", "public:\n\tUPROPERTY(EditAnywhere, BlueprintReadWrite, Category = \"A\")\n\tint32 Value;", "0x0010000000000005" },
	FPropertyFlagsCase{ "EditDefaultsOnly", "public:\n\tUPROPERTY(EditDefaultsOnly)\n\tint32 Value;", "0x0010000000010001" },
	FPropertyFlagsCase{ "EditInstanceOnly", "public:\n\tUPROPERTY(EditInstanceOnly)\n\tint32 Value;", "0x0010000000000801" },
	FPropertyFlagsCase{ "VisibleAnywhereReadOnly", "public:\n\tUPROPERTY(VisibleAnywhere, BlueprintReadOnly)\n\tint32 Value;", "0x0010000000020015" },
	FPropertyFlagsCase{ "VisibleDefaultsOnly", "public:\n\tUPROPERTY(VisibleDefaultsOnly)\n\tint32 Value;", "0x0010000000030001" },
	FPropertyFlagsCase{ "VisibleInstanceOnly", "public:\n\tUPROPERTY(VisibleInstanceOnly)\n\tint32 Value;", "0x0010000000020801" },
	FPropertyFlagsCase{ "ConfigTransientSaveGame", "public:\n\tUPROPERTY(Config, Transient, SaveGame)\n\tint32 Value;", "0x0010000001006000" },
	FPropertyFlagsCase{ "Instanced", "public:\n\tUPROPERTY(Instanced)\n\tUObject* Value;", "0x0010000000080008" },
	FPropertyFlagsCase{ "Protected", "protected:\n\tUPROPERTY()\n\tint32 Value;", "0x0020000000000000" },
	FPropertyFlagsCase{ "PrivateByDefault", "\tUPROPERTY()\n\tint32 Value;", "0x0040000000000000" }), FCaseName());

TEST_F(HeaderToolEmits, DeprecatedAndFixedSizeMembers)
{
	Generate("Members", R"(
UCLASS()
class UMembers : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	float Speed_DEPRECATED;

	UPROPERTY()
	int32 Values[3];
};
)");

	// The suffix of the name is enough to set 0x20000000; there is no specifier for it in the
	// declaration. The record keeps the suffix in its own name.
	EXPECT_EQ(RecordFlags(GeneratedSource).at("NewProp_Speed_DEPRECATED"), "0x0010000020000000");
	// The number before the offset is the array size: 3 here, where a single value has 1.
	EXPECT_TRUE(Contains(GeneratedSource, "RF_Public | RF_Transient | RF_MarkAsNative, 3, STRUCT_OFFSET(UMembers, Values) } };"));
}

TEST_F(HeaderToolEmits, EnumeratorsQualifiedByTheirEnumeration)
{
	Generate("Kinds", R"(
UENUM(BlueprintType)
enum class EKind : uint8
{
	First UMETA(DisplayName = "The first"),
	Second = 7,
};

UENUM()
namespace ELegacy
{
	enum Type
	{
		One,
	};
}
)");

	// Names carry the enumeration in front, so that equal enumerators of different enumerations
	// stay distinct. The display name in UMETA does not replace the C++ name.
	EXPECT_TRUE(Contains(GeneratedSource, "\t{ \"EKind::First\", (int64)EKind::First },\n\t{ \"EKind::Second\", (int64)EKind::Second },\n};"));
	// For the old style the namespace is the qualifier, and the inner name Type does not appear.
	EXPECT_TRUE(Contains(GeneratedSource, "\t{ \"ELegacy::One\", (int64)ELegacy::One },\n};"));
	// The first string is the reflected name and the second the C++ type. They are equal for an
	// enum class and differ for ELegacy in the next check, whose type is ELegacy::Type.
	EXPECT_TRUE(Contains(GeneratedSource, "\t\"EKind\",\n\t\"EKind\",\n\tEnumerators,\n\tUE_ARRAY_COUNT(Enumerators),\n\tRF_Public | RF_Transient | RF_MarkAsNative,\n\t2,\n};"));
	EXPECT_TRUE(Contains(GeneratedSource, "\t\"ELegacy\",\n\t\"ELegacy::Type\",\n\tEnumerators,\n\tUE_ARRAY_COUNT(Enumerators),\n\tRF_Public | RF_Transient | RF_MarkAsNative,\n\t0,\n};"));
	EXPECT_TRUE(Contains(GeneratedHeader, "enum class EKind : uint8;\ntemplate<> SAMPLE_API UEnum* StaticEnum<EKind>();\n"));
}

// For an event the direction is reversed: C++ calls the generated body, which packs the arguments
// into a block and sends them through ProcessEvent to whatever function has that name. There is no
// C++ implementation for a thunk to call.
TEST_F(HeaderToolEmits, AnImplementableEventGetsABodyThatCallsItByNameAndNoThunk)
{
	Generate("Acting", R"(
UCLASS()
class UActing : public UObject
{
	GENERATED_BODY()

protected:
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveReport(const FString& Topic, int32& OutCount) const;
};
)");

	EXPECT_FALSE(Contains(GeneratedSource, "DEFINE_FUNCTION(UActing::exec"));
	EXPECT_FALSE(Contains(GeneratedHeader, "DECLARE_FUNCTION(exec"));
	// The class has no native function, so the registration function exists with an empty body.
	EXPECT_EQ(ExtractBlock(GeneratedSource, "void UActing::StaticRegisterNativesUActing()"), "void UActing::StaticRegisterNativesUActing()\n{\n}");
	// The event is still listed among the functions of its class, which the lookup by name in its
	// body needs.
	EXPECT_TRUE(Contains(GeneratedSource, "\t{ &Z_Construct_UFunction_UActing_ReceiveTick, \"ReceiveTick\" },\n"));
	// Event | Protected | BlueprintEvent, neither Native nor Final; the second also HasOutParms | Const.
	EXPECT_EQ(FunctionFlags(GeneratedSource, "UActing", "ReceiveTick"), "0x08080800");
	// The difference from the first event is 0x40400000: 0x00400000 for the out parameter and
	// 0x40000000 for const.
	EXPECT_EQ(FunctionFlags(GeneratedSource, "UActing", "ReceiveReport"), "0x48480800");
	EXPECT_EQ(ExtractBlock(GeneratedSource, "void UActing::ReceiveTick("),
		"void UActing::ReceiveTick(float DeltaSeconds)\n"
		"{\n"
		"\tstatic const FName FunctionName(TEXT(\"ReceiveTick\"));\n"
		"\tZ_Construct_UFunction_UActing_ReceiveTick_Statics::Acting_eventReceiveTick_Parms Parms;\n"
		"\tParms.DeltaSeconds = DeltaSeconds;\n"
		"\tProcessEvent(FindFunctionChecked(FunctionName), &Parms);\n"
		"}");
	// OutCount is copied into the block before the call and back afterwards, so an event that
	// leaves it alone returns the caller's value. Topic is const and not copied back. ProcessEvent
	// is called on a non-const object, hence the const_cast in a const event.
	EXPECT_EQ(ExtractBlock(GeneratedSource, "void UActing::ReceiveReport("),
		"void UActing::ReceiveReport(const FString& Topic, int32& OutCount) const\n"
		"{\n"
		"\tstatic const FName FunctionName(TEXT(\"ReceiveReport\"));\n"
		"\tZ_Construct_UFunction_UActing_ReceiveReport_Statics::Acting_eventReceiveReport_Parms Parms;\n"
		"\tParms.Topic = Topic;\n"
		"\tParms.OutCount = OutCount;\n"
		"\tconst_cast<UActing*>(this)->ProcessEvent(FindFunctionChecked(FunctionName), &Parms);\n"
		"\tOutCount = Parms.OutCount;\n"
		"}");
}

// Facts that span the headers of a module.

class HeaderToolModule : public testing::Test
{
protected:
	// The specifier DefaultToInstanced stands on UPart, the property refers to the derived UWheel,
	// and its owner is in another header. The tool can get the flags right only by joining facts
	// from both files.
	void SetUp() override
	{
		Sandbox.WriteHeader("Parts.h", ReflectedHeader("Parts",
			"\nUCLASS(DefaultToInstanced, Abstract)\nclass UPart : public UObject\n{\n\tGENERATED_BODY()\n};\n"
			"\nUCLASS()\nclass UWheel : public UPart\n{\n\tGENERATED_BODY()\n};\n"));
		Sandbox.WriteHeader("Owner.h", ReflectedHeader("Owner",
			"\nUCLASS()\nclass UOwner : public UObject\n{\n\tGENERATED_BODY()\n"
			"\tUPROPERTY()\n\tUWheel* Wheel;\n\tUPROPERTY()\n\tUObject* Other;\n};\n"));
	}

	/** The classes in the order the package source queues them. */
	std::vector<std::string> QueuedClasses() const
	{
		const std::string Text = Sandbox.ReadOutput("Sample.init.gen.cpp");
		std::vector<std::string> Names;
		// Matches the static objects that queue a class for registration, in the order of the
		// text. A missing file gives an empty list, which then differs from the expected order.
		const std::regex Queued(R"(static TClassCompiledInDefer<(\w+)> )");
		for (std::sregex_iterator Match(Text.begin(), Text.end(), Queued), End; Match != End; ++Match)
		{
			Names.push_back((*Match)[1]);
		}
		return Names;
	}

	FHeaderToolSandbox Sandbox;
};

TEST_F(HeaderToolModule, AReferenceToAComponentOfAnotherHeaderIsInstanced)
{
	// Owner.h comes first, so UWheel is used before the header that declares it has been named.
	// The tool has to know the classes of both headers before it works out the flags.
	ASSERT_EQ(Sandbox.Run({ "Owner.h", "Parts.h" }).ExitCode, 0);
	const std::string Source = Sandbox.ReadOutput("Owner.gen.cpp");
	const std::map<std::string, std::string> Flags = RecordFlags(Source);

	// Private | InstancedReference | ExportObject, for a class derived from a DefaultToInstanced one.
	EXPECT_EQ(Flags.at("NewProp_Wheel"), "0x0040000000080008");
	// UObject is not instanced by default, so this reference has its private access and nothing
	// more.
	EXPECT_EQ(Flags.at("NewProp_Other"), "0x0040000000000000");
	// The instanced reference also marks the owning class with 0x00800000, as an explicit
	// Instanced specifier does.
	EXPECT_EQ(ClassParamsFlags(Source), "0x008000A0");
}

TEST_F(HeaderToolModule, ClassesAreQueuedInTheNamedOrderThenInHeaderOrder)
{
	ASSERT_EQ(Sandbox.Run({ "Parts.h", "Owner.h" }).ExitCode, 0);
	// Without an option, the order is that of the headers on the command line and, within a
	// header, that of the declarations.
	EXPECT_EQ(QueuedClasses(), (std::vector<std::string>{ "UPart", "UWheel", "UOwner" }));

	// The named classes come first in the given order, even though that puts UWheel before its
	// base class UPart. UPart is not named and follows after them.
	ASSERT_EQ(Sandbox.RunWithOptions({ "Parts.h", "Owner.h" }, { "--registration-order", "UOwner,UWheel" }).ExitCode, 0);
	EXPECT_EQ(QueuedClasses(), (std::vector<std::string>{ "UOwner", "UWheel", "UPart" }));
	// The queue stands in the module's file alone. An entry in a header's own source would
	// register the class outside this order.
	EXPECT_FALSE(Contains(Sandbox.ReadOutput("Parts.gen.cpp"), "CompiledInDefer"));
}

TEST_F(HeaderToolModule, AnOrderNamingAnUnknownClassIsRejected)
{
	const FHeaderToolRun Run = Sandbox.RunWithOptions({ "Parts.h", "Owner.h" }, { "--registration-order", "UOwner,UMissing" });

	// The code is checked exactly here, so that a crash of the tool does not pass for a rejection.
	EXPECT_EQ(Run.ExitCode, 1);
	EXPECT_TRUE(Contains(Run.Errors, "UMissing")) << Run.Errors;
	// The headers themselves are valid, so this checks that a bad option alone keeps the module's
	// file from being written.
	EXPECT_FALSE(fs::exists(Sandbox.OutputPath("Sample.init.gen.cpp")));
}
