// Row texts unpacked into a graph's variables of every shape, through the functions' Blueprint entries.

#include "UnpackTestValues.h"

#include "CustomStructValue.h"
#include "KismetCompiler.h"
#include "MySQLHelperFunctionLib.h"
#include "UnpackFixtureStructs.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
	using namespace UnpackTestValues;
	// Every expression and type in the graphs below is built through this one short name.
	typedef FGraphFunctionBuilder G;

	/** The caller's variable that a case unpacks into. */
	enum class ETarget : uint8
	{
		Pair,
		Numbers,
		Child,
		Flagged,
		Content,
		NoFields,
		PairArray,
		FlaggedArray,
		NoFieldsArray,
		// Not a target; it sizes the arrays and ends the loop, so it has to stay last.
		Count
	};

	struct FUnpackCase
	{
		const char* Name;
		ETarget Target;
		const char* RowText;
		// The call's own return value, checked apart from Expected because a failing call may
		// still have written: "42" into Pair returns false and yet leaves Id at 42.
		bool bExpected;
		/** DescribeVariable() of the target after the call; before it, every value is 99, "old" or true. */
		const char* Expected;
	};

	/**
	 * A content class with one member variable per target and, for each, a graph function
	 * Unpack(Row) -> bool that passes Row and the member to the unpack function that fits it,
	 * as a graph does that unpacks into a variable of its own.
	 */
	class FUnpackHost
	{
	public:
		// Builds the host on first use and hands the same one to every case, so values left by one
		// case are still there when the next begins.
		static FUnpackHost& Get()
		{
			static FUnpackHost Host;
			return Host;
		}

		UObject* Instance = nullptr;
		// Indexed by ETarget, as is Unpackers; entry N of one belongs to entry N of the other.
		UProperty* Variables[int32(ETarget::Count)] = {};
		UFunction* Unpackers[int32(ETarget::Count)] = {};

	private:
		FUnpackHost()
		{
			UPackage* Package = CreatePackage(nullptr, TEXT("/Game/UnpackTableTest"));
			// Rooting keeps the garbage collector from taking the package, which is reached here
			// only through plain pointers. The class and the instance are rooted below for the
			// same reason.
			Package->AddToRoot();
			UScriptStruct* Content = MakeContentRow(Package);

			// One entry per ETarget value, in the same order. The assertion below compares only
			// the counts, so two swapped entries would compile and give a case the wrong variable.
			const FPinType Types[] = {
				FPinType::Struct(FUnpackPair::StaticStruct()),
				FPinType::Struct(FUnpackNumbers::StaticStruct()),
				FPinType::Struct(FUnpackChild::StaticStruct()),
				FPinType::Struct(FUnpackFlagged::StaticStruct()),
				FPinType::Struct(Content),
				FPinType::Struct(FCustomStructValue::StaticStruct()),
				FPinType::Array(FPinType::Struct(FUnpackPair::StaticStruct())),
				FPinType::Array(FPinType::Struct(FUnpackFlagged::StaticStruct())),
				FPinType::Array(FPinType::Struct(FCustomStructValue::StaticStruct())),
			};
			static_assert(UE_ARRAY_COUNT(Types) == int32(ETarget::Count), "one variable type per target");

			UClass* Library = UMySQLHelperFunctionLib::StaticClass();
			UFunction* UnpackStruct = Library->FindFunctionByName(TEXT("UnpackMySQLDataToBPStruct"));
			UFunction* UnpackArray = Library->FindFunctionByName(TEXT("UnpackMySQLDataToBPStructArray"));
			// Both functions are looked up by name, so a renamed one stops the run here and not as
			// a null call inside a graph.
			checkf(UnpackStruct && UnpackArray, TEXT("The unpack functions are reflected"));

			FBlueprintClassBuilder ClassBuilder(Package, TEXT("UnpackHost"), UObject::StaticClass());
			for (int32 Target = 0; Target < int32(ETarget::Count); ++Target)
			{
				// The index makes the names unique within the class: target 0 gets the member
				// Target0 and the function Unpack0.
				const FString Suffix = FString::FromInt(Target);
				Variables[Target] = ClassBuilder.AddVariable(FName(*(TEXT("Target") + Suffix)), Types[Target]);
				G Graph(ClassBuilder.GetClass(), FName(*(TEXT("Unpack") + Suffix)));
				UProperty* Row = Graph.AddParameter(TEXT("Row"), FPinType::String());
				UProperty* Result = Graph.SetReturnType(FPinType::Bool());
				// The kind of the variable alone decides the function: the first six targets are
				// structures, the last three are arrays.
				UFunction* Unpack = Types[Target].Kind == FPinType::EKind::Array ? UnpackArray : UnpackStruct;
				// The graph is a single assignment, Result = Unpack(Row, member). Passing the
				// member itself lets the test read the outcome from the instance afterwards.
				Graph.Let(G::Local(Result), G::Call(Unpack, {G::Local(Row), G::Member(Variables[Target])}));
				Unpackers[Target] = Graph.Finish();
			}
			// The class is finished only after the loop has added each variable and function, and
			// the instance is created after that, so that it has room for all the members.
			UClass* Class = ClassBuilder.Finish();
			Class->AddToRoot();
			Instance = NewObject<UObject>(Package, Class, TEXT("Host"));
			Instance->AddToRoot();
		}

		/** Own fields (Id, Label, Old deprecated, Slots[2]), then the parent's (Base, Flag). */
		static UScriptStruct* MakeContentRow(UPackage* Package)
		{
			// The parent comes first because the row's builder takes the finished structure as its
			// base.
			UScriptStruct* Parent = FUserStructBuilder(Package, TEXT("ContentParent"))
				.AddField(TEXT("Base"), FPinType::Int())
				.AddField(TEXT("Flag"), FPinType::Bool())
				.Finish();
			return FUserStructBuilder(Package, TEXT("ContentRow"), Parent)
				.AddField(TEXT("Id"), FPinType::Of(FPinType::EKind::Int64))
				.AddField(TEXT("Label"), FPinType::String())
				.AddField(TEXT("Old"), FPinType::Of(FPinType::EKind::Double), 1, true)
				.AddField(TEXT("Slots"), FPinType::Int(), 2)
				.Finish();
		}
	};

	// Pieces are cut at "/@" and empty ones dropped: "7/@/@red/@" gives 7 and red, so red lands in
	// Name. Numbers outside a range stop at its end, and the 32-bit unsigned field shows the
	// signed limits: 3000000000 gives 2147483647, -1 gives 4294967295, and the huge negative
	// number gives 2147483648. A failed structure keeps the fields set before the stop, while a
	// failed array keeps just its old element. The "[]" of the last case is that one element
	// without fields; an array without elements would read as empty text.
	const FUnpackCase Cases[] = {
		// Splitting the row text into pieces.
		{"EmptyValueLeavesNoPiece", ETarget::Pair, "7/@/@red/@", true, R"(Id=7 Name="red")"},
		{"PiecesBeyondTheLastFieldAreIgnored", ETarget::Pair, "7/@red/@blue/@", true, R"(Id=7 Name="red")"},
		{"LastValueWithoutSeparator", ETarget::Pair, "42/@red", true, R"(Id=42 Name="red")"},
		{"ValueHoldingTheSeparatorSplits", ETarget::Pair, "7/@re/@d/@", true, R"(Id=7 Name="re")"},
		{"TextWithoutSeparatorIsOnePiece", ETarget::Pair, "42", false, R"(Id=42 Name="old")"},
		{"OnlySeparatorsSetNothing", ETarget::Pair, "/@/@", false, R"(Id=99 Name="old")"},
		{"EmptyRowTextSetsNothing", ETarget::Pair, "", false, R"(Id=99 Name="old")"},
		{"EmptyRowTextIntoNoFields", ETarget::NoFields, "", false, ""},
		{"NoFieldsTakeAnyRow", ETarget::NoFields, "7/@red/@", true, ""},

		// One piece into every kind: Signed32, Unsigned32, Signed64, Unsigned64, Single, Double, Text.
		{"DecimalPoint", ETarget::Numbers, "12.7/@12.7/@12.7/@12.7/@12.7/@12.7/@12.7/@", true,
			R"(Signed32=12 Unsigned32=12 Signed64=12 Unsigned64=12 Single=12.7 Double=12.7 Text="12.7")"},
		{"ThousandsSeparator", ETarget::Numbers, "1,500/@1,500/@1,500/@1,500/@1,500/@1,500/@1,500/@", true,
			R"(Signed32=1 Unsigned32=1 Signed64=1 Unsigned64=1 Single=1 Double=1 Text="1,500")"},
		{"BlankBeforeDigits", ETarget::Numbers, " 42/@ 42/@ 42/@ 42/@ 42/@ 42/@ 42/@", true,
			R"(Signed32=42 Unsigned32=42 Signed64=42 Unsigned64=42 Single=42 Double=42 Text=" 42")"},
		{"NoNumber", ETarget::Numbers, "abc/@abc/@abc/@abc/@abc/@abc/@abc/@", true,
			R"(Signed32=0 Unsigned32=0 Signed64=0 Unsigned64=0 Single=0 Double=0 Text="abc")"},
		{"HexadecimalIsNoNumber", ETarget::Numbers, "0x1F/@0x1F/@0x1F/@0x1F/@0x1F/@0x1F/@0x1F/@", true,
			R"(Signed32=0 Unsigned32=0 Signed64=0 Unsigned64=0 Single=0 Double=0 Text="0x1F")"},
		{"BeyondThirtyTwoBits", ETarget::Numbers,
			"3000000000/@3000000000/@3000000000/@3000000000/@3000000000/@3000000000/@3000000000/@", true,
			R"(Signed32=2147483647 Unsigned32=2147483647 Signed64=3000000000 Unsigned64=3000000000 Single=3e+09 Double=3e+09 Text="3000000000")"},
		{"MinusOne", ETarget::Numbers, "-1/@-1/@-1/@-1/@-1/@-1/@-1/@", true,
			R"(Signed32=-1 Unsigned32=4294967295 Signed64=-1 Unsigned64=18446744073709551615 Single=-1 Double=-1 Text="-1")"},
		{"LargestUnsigned32", ETarget::Numbers,
			"4294967295/@4294967295/@4294967295/@4294967295/@4294967295/@4294967295/@4294967295/@", true,
			R"(Signed32=2147483647 Unsigned32=2147483647 Signed64=4294967295 Unsigned64=4294967295 Single=4294967296 Double=4294967295 Text="4294967295")"},
		{"BeyondSixtyFourBits", ETarget::Numbers,
			"-99999999999999999999/@-99999999999999999999/@-99999999999999999999/@-99999999999999999999/@"
			"-99999999999999999999/@-99999999999999999999/@-99999999999999999999/@", true,
			R"(Signed32=-2147483648 Unsigned32=2147483648 Signed64=-9223372036854775808 Unsigned64=9223372036854775808 Single=-1e+20 Double=-1e+20 Text="-99999999999999999999")"},

		// Field order and the fields that stop the unpacking.
		{"OwnFieldsBeforeParentsAndOnlyTheFirstArrayElement", ETarget::Child, "1/@2/@0.5/@3/@dad/@", true,
			R"(Id=1 Values=[2,99,99] Ratio_DEPRECATED=0.5 ParentId=3 ParentName="dad")"},
		{"UnsupportedFieldStopsAndKeepsEarlierFields", ETarget::Flagged, "1/@a/@0/@5/@", false,
			R"(Id=1 Name="a" bFlag=true After=99)"},
		{"ContentRowUpToItsParentsFlag", ETarget::Content, "5/@x/@1.5/@8/@9/@0/@", false,
			R"(Id=5 Label="x" Old=1.5 Slots=[8,99] Base=9 Flag=true)"},
		{"ContentRowShortOfPieces", ETarget::Content, "5/@x/@", false,
			R"(Id=5 Label="x" Old=99 Slots=[99,99] Base=99 Flag=true)"},

		// Arrays: one new element per field count of pieces, after the element already there.
		{"ArrayAppendsOneElementPerRow", ETarget::PairArray, "1/@a/@2/@b/@3/@c/@", true,
			R"([Id=99 Name="old"][Id=1 Name="a"][Id=2 Name="b"][Id=3 Name="c"])"},
		{"ArrayWithLeftoverPartialRowKeepsItsElements", ETarget::PairArray, "1/@a/@2/@", false, R"([Id=99 Name="old"])"},
		{"ArrayOfUnsupportedFieldKeepsItsElements", ETarget::FlaggedArray, "1/@a/@0/@5/@", false,
			R"([Id=99 Name="old" bFlag=true After=99])"},
		{"ArrayFromEmptyRowText", ETarget::PairArray, "", false, R"([Id=99 Name="old"])"},
		{"ArrayFromOnlySeparators", ETarget::PairArray, "/@/@", false, R"([Id=99 Name="old"])"},
		{"ArrayOfFieldlessStructures", ETarget::NoFieldsArray, "7/@", false, "[]"},
	};

	/** Names the case in failure messages, in place of its bytes. */
	void PrintTo(const FUnpackCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	// Carries no state of its own; what the cases share lives in FUnpackHost.
	class UnpackRowTextTest : public ::testing::TestWithParam<FUnpackCase>
	{
	};

	// Runs one case from start to end: prefill the member, call the graph function on the
	// instance, then compare the return value and the member's text.
	TEST_P(UnpackRowTextTest, FillsTheGraphsVariable)
	{
		const FUnpackCase& Case = GetParam();
		FUnpackHost& Host = FUnpackHost::Get();
		UProperty* Variable = Host.Variables[int32(Case.Target)];
		UFunction* Unpack = Host.Unpackers[int32(Case.Target)];
		// Has to come before the call, since the shared instance still holds the previous case's
		// result. It also makes untouched fields recognisable, as in "Id=42 Name="old"" after the
		// row text "42".
		PrefillVariable(Variable, Host.Instance);

		FFunctionParameterBlock Parms(Unpack);
		Parms.Get<FString>(TEXT("Row")) = FString(UTF8_TO_TCHAR(Case.RowText));
		// Starts with the opposite of the expected answer, so a graph that never writes its return
		// value fails the case.
		Parms.Get<bool>(TEXT("ReturnValue")) = !Case.bExpected;
		Host.Instance->ProcessEvent(Unpack, Parms.GetData());

		// Neither check ends the test, so a wrong return value and a wrong variable are reported
		// together.
		EXPECT_EQ(Parms.Get<bool>(TEXT("ReturnValue")), Case.bExpected);
		EXPECT_EQ(DescribeVariable(Variable, Host.Instance), Case.Expected);
	}

	// The name generator has to give each case a different name, because Google Test refuses
	// duplicates within a suite.
	INSTANTIATE_TEST_SUITE_P(RowTexts, UnpackRowTextTest, ::testing::ValuesIn(Cases), FCaseName());
}
