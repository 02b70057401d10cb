// LoadText reading files under the program's base directory, called from a graph and from a
// parameter block, as the content calls it.
#include "GameTestSupport.h"
#include "CaseTables.h"
#include "TestPackages.h"

#include "Containers/StringConv.h"
#include "HAL/PlatformProcess.h"
#include "KismetCompiler.h"
#include "StBlueprintFunctionLibrary.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
	namespace fs = std::filesystem;
	using G = FGraphFunctionBuilder;

	/** What OutText holds before each call. */
	const char* const PreviousText = "held before";

	struct FLoadTextCase
	{
		const char* Name;
		/** Where the file is written: below the base directory, or below "{tmp}"; null for no file. */
		const char* WrittenAt;
		/** The file's bytes. */
		std::string Bytes;
		/** The FileName argument; "{id}" stands for a name of this case and process. */
		const char* FileName;
		bool bExpected;
		/** OutText afterwards, as UTF-8; null when it keeps PreviousText. */
		const char* ExpectedText;
		/** Whether OutText is instead the file's bytes read as UTF-8. */
		bool bExpectBytesAsUtf8 = false;
	};

	const FLoadTextCase LoadTextCases[] = {
		{ "FileInTheBaseDirectory", "{id}.txt", "line one\r\nline two\n", "{id}.txt", true, "line one\r\nline two\n" },
		{ "FileInASubdirectory", "{id}/Notes/Note.txt", "nested", "{id}/Notes/Note.txt", true, "nested" },
		{ "MissingFile", nullptr, "", "{id}/Missing.txt", false, nullptr },
		{ "EmptyFile", "{id}.txt", "", "{id}.txt", true, "" },
		{ "OnlyTheUtf8Mark", "{id}.txt", "\xEF\xBB\xBF", "{id}.txt", true, "" },
		{ "OnlyTheUtf16Mark", "{id}.txt", "\xFF\xFE", "{id}.txt", true, "" },
		{ "Utf8WithoutMark", "{id}.txt", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC", "{id}.txt", true, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC" },
		{ "Utf8WithMark", "{id}.txt", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC", "{id}.txt", true, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC" },
		{ "Utf16LittleEndian", "{id}.txt", std::string("\xFF\xFEG\0r\0\xFC\0\xAC\x20", 10), "{id}.txt", true, "Gr\xC3\xBC\xE2\x82\xAC" },
		{ "Utf16BigEndian", "{id}.txt", std::string("\xFE\xFF\0G\0r\0\xFC\x20\xAC", 10), "{id}.txt", true, "Gr\xC3\xBC\xE2\x82\xAC" },
		{ "OddSizedFileStartingWithTheUtf16Mark", "{id}.txt", "\xFF\xFE" "ABC", "{id}.txt", true, nullptr, true },
		{ "EmptyFileNameNamesTheBaseDirectory", nullptr, "", "", false, nullptr },
		{ "LeadingSlashIsAppendedUnchanged", "{id}.txt", "slashed", "/{id}.txt", true, "slashed" },
		{ "AbsolutePathIsAppendedToo", "{tmp}/{id}.txt", "elsewhere", "{tmp}/{id}.txt", false, nullptr },
	};

	std::string Replace(std::string Text, const std::string& Token, const std::string& Value)
	{
		for (size_t At = Text.find(Token); At != std::string::npos; At = Text.find(Token, At + Value.size()))
		{
			Text.replace(At, Token.size(), Value);
		}
		return Text;
	}

	FString FromUtf8(const std::string& Text)
	{
		const FUTF8ToTCHAR Converted(Text.data(), int32(Text.size()));
		return FString(Converted.Length(), Converted.Get());
	}

	/** Writes a case's file, and removes what it wrote when the test ends. */
	class FLoadTextTest : public FGameModuleTest
	{
	protected:
		void SetUp() override
		{
			FGameModuleTest::SetUp();
			const std::string BaseDir = Utf8(FPlatformProcess::BaseDir());
			ASSERT_FALSE(BaseDir.empty());
			ASSERT_EQ(BaseDir.back(), '/');
			BaseDirectory = BaseDir;
			// Cases of one program run side by side in separate processes.
			Id = std::string("LoadTextTest_") + std::to_string(getpid());
			Package = CreateRootedTestPackage(TEXT("LoadTextTest"));
			FBlueprintClassBuilder Builder(Package, TEXT("LoadingGraph"), UObject::StaticClass());
			Text = Builder.AddVariable(TEXT("Text"), FPinType::String());
			Answer = Builder.AddVariable(TEXT("Answer"), FPinType::Bool());
			Graph = NewObject<UObject>(Package, Builder.Finish(), TEXT("Graph"));
			Graph->AddToRoot();
			LoadText = UStBlueprintFunctionLibrary::StaticClass()->FindFunctionByName(TEXT("LoadText"));
			ASSERT_NE(LoadText, nullptr);
		}

		void TearDown() override
		{
			for (const fs::path& Path : Written)
			{
				std::error_code Ignored;
				fs::remove_all(Path, Ignored);
			}
			Graph->RemoveFromRoot();
		}

		std::string Expand(const std::string& Pattern) const
		{
			return Replace(Replace(Pattern, "{id}", Id), "{tmp}", fs::temp_directory_path().string());
		}

		void WriteFile(const std::string& At, const std::string& Bytes)
		{
			const fs::path Path = At.front() == '/' ? fs::path(At) : BaseDirectory / At;
			fs::create_directories(Path.parent_path());
			std::ofstream(Path, std::ios::binary) << Bytes;
			// What lies below the base directory goes with its top folder or file.
			const fs::path Relative = Path.lexically_relative(BaseDirectory);
			Written.push_back(Relative.empty() || *Relative.begin() == ".." ? Path : BaseDirectory / *Relative.begin());
		}

		/** Answer = LoadText(FileName, Out) in a graph; Out is the graph's Text variable unless given. */
		bool CallFromGraph(const FString& FileName, const FGraphExpr& Out)
		{
			G Call(Graph->GetClass(), *(FString(TEXT("Load")) + FString::FromInt(NextGraph++)));
			Call.Let(G::Member(Answer), G::Call(LoadText, { G::String(FileName), Out }));
			Graph->ProcessEvent(Call.Finish(), nullptr);
			return *Answer->ContainerPtrToValuePtr<bool>(Graph);
		}

		FString& GraphText() const
		{
			return *Text->ContainerPtrToValuePtr<FString>(Graph);
		}

		fs::path BaseDirectory;
		std::string Id;
		std::vector<fs::path> Written;
		UPackage* Package = nullptr;
		UObject* Graph = nullptr;
		UProperty* Text = nullptr;
		UProperty* Answer = nullptr;
		UFunction* LoadText = nullptr;
		int32 NextGraph = 0;
	};

	using FLoadTextCaseTest = TCaseTest<FLoadTextTest, FLoadTextCase>;

	TEST_P(FLoadTextCaseTest, AnswersAndFillsOutTextFromAGraphAndFromAParameterBlock)
	{
		const FLoadTextCase& Case = GetParam();
		if (Case.WrittenAt)
		{
			WriteFile(Expand(Case.WrittenAt), Case.Bytes);
		}
		const FString FileName = FromUtf8(Expand(Case.FileName));
		const FString Expected = Case.bExpectBytesAsUtf8 ? FromUtf8(Case.Bytes) : FromUtf8(Case.ExpectedText ? Case.ExpectedText : PreviousText);

		GraphText() = FromUtf8(PreviousText);
		EXPECT_EQ(CallFromGraph(FileName, G::Member(Text)), Case.bExpected);
		EXPECT_EQ(Utf8(GraphText()), Utf8(Expected)) << "from a graph";

		FFunctionParameterBlock Parms(LoadText);
		Parms.Get<FString>(TEXT("FileName")) = FileName;
		Parms.Get<FString>(TEXT("OutText")) = FromUtf8(PreviousText);
		UStBlueprintFunctionLibrary::StaticClass()->GetDefaultObject()->ProcessEvent(LoadText, Parms.GetData());
		EXPECT_EQ(Parms.Get<bool>(TEXT("ReturnValue")), Case.bExpected);
		EXPECT_EQ(Utf8(Parms.Get<FString>(TEXT("OutText"))), Utf8(Expected)) << "from a parameter block";
		EXPECT_EQ(Utf8(Parms.Get<FString>(TEXT("FileName"))), Utf8(FileName));
	}

	INSTANTIATE_TEST_SUITE_P(Quarnatel, FLoadTextCaseTest, ::testing::ValuesIn(LoadTextCases), FCaseName());

	TEST_F(FLoadTextTest, ACallWithoutAnOutputVariableStillAnswersAndDropsTheText)
	{
		WriteFile(Id + ".txt", "dropped");
		GraphText() = FromUtf8(PreviousText);

		EXPECT_TRUE(CallFromGraph(FromUtf8(Id + ".txt"), G::String(TEXT("not a variable"))));
		EXPECT_FALSE(CallFromGraph(FromUtf8(Id + "/Missing.txt"), G::String(TEXT("not a variable"))));
		EXPECT_EQ(Utf8(GraphText()), PreviousText);
	}
}
