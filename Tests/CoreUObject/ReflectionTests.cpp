/*
 * Checks the reflection data of native classes and the calls made through it. ReflectionTest
 * inspects the fixture library's functions and flags and calls one through a prepared parameter
 * block. GraphCallTest adds a class built at run time: a test fills its variables through Var,
 * builds a small graph, runs it on Instance with ProcessEvent, then reads the variables and the
 * library's static records. The central question is where a by-reference argument binds: to a
 * variable's own storage, or to a temporary if the argument is no variable.
 */
#include "ReflectionTestLibrary.h"
#include "KismetCompiler.h"
#include "TestPackages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	typedef FGraphFunctionBuilder G;

	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	// Turns the array into a vector that gtest can compare and print as a whole.
	std::vector<std::string> Utf8(const TArray<FString>& Texts)
	{
		std::vector<std::string> Result;
		for (const FString& Text : Texts)
		{
			Result.push_back(Utf8(Text));
		}
		return Result;
	}

	class ReflectionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Library = UReflectionTestLibrary::StaticClass();
			AppendRows = Library->FindFunctionByName(TEXT("AppendRows"));
			InspectStruct = Library->FindFunctionByName(TEXT("InspectStruct"));
			// A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
			// pointers without checking them.
			ASSERT_NE(AppendRows, nullptr);
			ASSERT_NE(InspectStruct, nullptr);
		}

		UClass* Library = nullptr;
		UFunction* AppendRows = nullptr;
		UFunction* InspectStruct = nullptr;
	};

	// One expected parameter. PropertyClass is a function, so the class is fetched at the
	// comparison and not when the table is built.
	struct FParameterCase
	{
		const char* Name;
		UClass* (*PropertyClass)();
		EPropertyFlags Flags;
	};

	TEST_F(ReflectionTest, ParametersCarryTheKindsAndFlagsTheirDeclarationsImply)
	{
		// Rows follow the declaration order, with the return value last. Prefix is a const string
		// reference but is expected with neither the const nor the reference flag, while the const
		// map reference carries both and counts as an output too.
		const FParameterCase Expected[] = {
			{"Target", &UObjectProperty::StaticClass, CPF_Parm},
			{"Prefix", &UStrProperty::StaticClass, CPF_Parm},
			{"Rows", &UArrayProperty::StaticClass, CPF_Parm | CPF_OutParm},
			{"Columns", &UMapProperty::StaticClass, CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm},
			{"Row", &UStrProperty::StaticClass, CPF_ConstParm | CPF_Parm},
			{"bFlag", &UBoolProperty::StaticClass, CPF_ConstParm | CPF_Parm},
			{"ReturnValue", &UBoolProperty::StaticClass, CPF_Parm | CPF_OutParm | CPF_ReturnParm},
		};
		int32 Index = 0;
		for (TFieldIterator<UProperty> It(AppendRows); It; ++It, ++Index)
		{
			// Stops before reading past the table if the function has more parameters than
			// expected; the count after the loop catches too few.
			ASSERT_LT(Index, int32(UE_ARRAY_COUNT(Expected)));
			EXPECT_EQ(Utf8(It->GetName()), Expected[Index].Name);
			EXPECT_EQ(It->GetClass(), Expected[Index].PropertyClass()) << Expected[Index].Name;
			// The whole mask is compared, so an extra flag fails as well as a missing one.
			EXPECT_EQ(uint64(It->PropertyFlags), uint64(Expected[Index].Flags)) << Expected[Index].Name;
		}
		EXPECT_EQ(Index, int32(UE_ARRAY_COUNT(Expected)));

		// Children starts the list of parameters in declaration order: Target, Prefix, Rows, then
		// Columns after three steps.
		UMapProperty* Columns = CastChecked<UMapProperty>(AppendRows->Children->Next->Next->Next);
		EXPECT_EQ(Utf8(Columns->KeyProp->GetName()), "Columns_Key");
		// The value property bears the name of the map itself; only the key's gets a suffix.
		EXPECT_EQ(Utf8(Columns->ValueProp->GetName()), "Columns");
		EXPECT_EQ(CastChecked<UObjectProperty>(AppendRows->Children)->PropertyClass, UReflectionTestTarget::StaticClass());
		EXPECT_EQ(CastChecked<UArrayProperty>(AppendRows->Children->Next->Next)->Inner->GetClass(), UStrProperty::StaticClass());

		EXPECT_EQ(uint32(AppendRows->FunctionFlags), uint32(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_Static | FUNC_HasOutParms));
		UFunction* EchoText = Library->FindFunctionByName(TEXT("EchoText"));
		ASSERT_NE(EchoText, nullptr);
		EXPECT_EQ(uint32(EchoText->FunctionFlags), uint32(FUNC_Final | FUNC_Native | FUNC_Private | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Static | FUNC_HasOutParms));
		UFunction* Touch = UReflectionTestTarget::StaticClass()->FindFunctionByName(TEXT("Touch"));
		ASSERT_NE(Touch, nullptr);
		// Touch returns a value yet lacks FUNC_HasOutParms: a return value alone does not set it,
		// unlike the reference parameters of the two functions above.
		EXPECT_EQ(uint32(Touch->FunctionFlags), uint32(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable));
	}

	TEST_F(ReflectionTest, ClassesCarryTheirConfigurationNamesAndInheritedFlags)
	{
		UClass* Target = UReflectionTestTarget::StaticClass();
		EXPECT_EQ(Utf8(Target->GetConfigName().ToString()), "ReflectionTests");
		// The library declares no Config, so it reports the name inherited from UObject.
		EXPECT_EQ(Utf8(Library->GetConfigName().ToString()), "Engine");
		EXPECT_TRUE(Target->HasAllClassFlags(CLASS_Native | CLASS_MatchedSerializers));
		// Naming a configuration file does not set CLASS_Config by itself; none of the class's
		// properties is marked as configuration.
		EXPECT_FALSE(Target->HasAnyClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_Config));
		// Reflected names drop the U prefix. This lookup searches all packages by short name, the
		// next one goes by full path.
		EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("ReflectionTestTarget")), Target);
		EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ReflectionFixtures.ReflectionTestTarget")), Target);
		EXPECT_TRUE(Target->GetDefaultObject()->HasAnyFlags(RF_ClassDefaultObject));
	}

	TEST_F(ReflectionTest, APreparedParameterBlockDeliversInputsAndReceivesOutputs)
	{
		UReflectionTestTarget* Target = NewObject<UReflectionTestTarget>();
		// The block provides storage for every parameter and the return value, reached by name.
		// The type passed to Get has to match the parameter's own.
		FFunctionParameterBlock Parms(AppendRows);
		Parms.Get<UReflectionTestTarget*>(TEXT("Target")) = Target;
		Parms.Get<FString>(TEXT("Prefix")) = TEXT("P:");
		// Filled beforehand to show that the function adds to the caller's array and does not
		// start a new one.
		Parms.Get<TArray<FString>>(TEXT("Rows")).Add(TEXT("held before"));
		Parms.Get<TMap<FString, FString>>(TEXT("Columns")).Add(TEXT("id"), TEXT("INT"));
		Parms.Get<TMap<FString, FString>>(TEXT("Columns")).Add(TEXT("name"), TEXT("TEXT"));
		Parms.Get<FString>(TEXT("Row")) = TEXT("7/@red/@");
		Parms.Get<bool>(TEXT("bFlag")) = true;

		// The function is static and uses no instance, so the class default object can stand as
		// the one it is called on.
		Library->GetDefaultObject()->ProcessEvent(AppendRows, Parms.GetData());

		// The expected order relies on the map giving its entries in the order they were added, id
		// before name.
		EXPECT_EQ(Utf8(Parms.Get<TArray<FString>>(TEXT("Rows"))), (std::vector<std::string>{"held before", "P:id", "P:name"}));
		EXPECT_TRUE(Parms.Get<bool>(TEXT("ReturnValue")));
		EXPECT_EQ(UReflectionTestLibrary::LastTarget, Target);
		EXPECT_EQ(Utf8(UReflectionTestLibrary::LastRow), "7/@red/@");
		// The map is read in place, not copied.
		EXPECT_EQ(UReflectionTestLibrary::LastColumnsAddress, &(Parms.Get<TMap<FString, FString>>(TEXT("Columns"))));
	}

	/** A content class whose variables a graph passes to the native functions. */
	class GraphCallTest : public ReflectionTest
	{
	protected:
		void SetUp() override
		{
			// Runs first because it looks up the native functions that the graphs call.
			ReflectionTest::SetUp();
			UPackage* Package = CreateRootedTestPackage(TEXT("GraphCallTest"));
			FBlueprintClassBuilder ClassBuilder(Package, TEXT("CallingGraph"), UObject::StaticClass());
			Rows = ClassBuilder.AddVariable(TEXT("Rows"), FPinType::Array(FPinType::String()));
			Columns = ClassBuilder.AddVariable(TEXT("Columns"), FPinType::Map(FPinType::String(), FPinType::String()));
			Answer = ClassBuilder.AddVariable(TEXT("Answer"), FPinType::Bool());
			Target = ClassBuilder.AddVariable(TEXT("Target"), FPinType::Object(UReflectionTestTarget::StaticClass()));
			NativeRow = ClassBuilder.AddVariable(TEXT("NativeRow"), FPinType::Struct(FReflectionTestRow::StaticStruct()));
			ContentStruct = FUserStructBuilder(Package, TEXT("ContentRow")).AddField(TEXT("Id"), FPinType::Int()).Finish();
			// Rooted separately, since tests compare against this pointer after running graphs.
			ContentStruct->AddToRoot();
			ContentRow = ClassBuilder.AddVariable(TEXT("ContentRow"), FPinType::Struct(ContentStruct));
			Peer = ClassBuilder.AddVariable(TEXT("Peer"), FPinType::Object(UObject::StaticClass()));
			Count = ClassBuilder.AddVariable(TEXT("Count"), FPinType::Int());
			OtherRows = ClassBuilder.AddVariable(TEXT("OtherRows"), FPinType::Array(FPinType::String()));
			// Taken before Finish so that the two echo functions can be built into the class; the
			// tests add further graphs to it later.
			Class = ClassBuilder.GetClass();
			// EchoRows(In) -> In and EchoColumns(In) -> In: graph calls that take a variable and give a value.
			{
				G Echo(Class, TEXT("EchoRows"));
				UProperty* In = Echo.AddParameter(TEXT("In"), FPinType::Array(FPinType::String()));
				// The single statement assigns the parameter to the return value. In is declared
				// before the return type is set, so it comes first among the function's
				// properties.
				Echo.Let(G::Local(Echo.SetReturnType(FPinType::Array(FPinType::String()))), G::Local(In));
				EchoRows = Echo.Finish();
			}
			{
				const FPinType ColumnsType = FPinType::Map(FPinType::String(), FPinType::String());
				G Echo(Class, TEXT("EchoColumns"));
				UProperty* In = Echo.AddParameter(TEXT("In"), ColumnsType);
				Echo.Let(G::Local(Echo.SetReturnType(ColumnsType)), G::Local(In));
				EchoColumns = Echo.Finish();
			}
			ClassBuilder.Finish();
			Class->AddToRoot();
			Instance = NewObject<UObject>(Package, Class, TEXT("Instance"));
			// With the instance rooted, objects held in its variables survive a collection.
			Instance->AddToRoot();
		}

		/** Runs a one-statement graph: Answer = AppendRows(Target, "G:", RowsArgument, ColumnsArgument, "row", FlagArgument). */
		void RunAppendRows(const FGraphExpr& FlagArgument, const FGraphExpr* RowsArgument = nullptr, const FGraphExpr* ColumnsArgument = nullptr)
		{
			// Every run adds another function to the class, so the counter gives each its own
			// name: Run0, Run1 and so on.
			G Graph(Class, *(FString(TEXT("Run")) + FString::FromInt(NextGraph++)));
			// An argument left null falls back to the member variable of the same name, which is
			// the case where a reference binds to real storage.
			Graph.Let(G::Member(Answer), G::Call(AppendRows,
				{G::Member(Target), G::String(TEXT("G:")), RowsArgument ? *RowsArgument : G::Member(Rows), ColumnsArgument ? *ColumnsArgument : G::Member(Columns),
					G::String(TEXT("row")), FlagArgument}));
			// The graph takes no parameters and leaves its result in Answer, so there is no
			// parameter block to pass.
			Instance->ProcessEvent(Graph.Finish(), nullptr);
		}

		// Gives the variable's storage inside Instance itself, so writing through it changes what
		// the graphs see. T has to be the variable's native type.
		template<typename T>
		T& Var(UProperty* Variable) const { return *Variable->ContainerPtrToValuePtr<T>(Instance); }

		// Static, so numbering goes on across the tests of this fixture instead of starting again
		// at Run0.
		static int32 NextGraph;
		UClass* Class = nullptr;
		UObject* Instance = nullptr;
		UProperty* Rows = nullptr;
		UProperty* Columns = nullptr;
		UProperty* Answer = nullptr;
		UProperty* Target = nullptr;
		UProperty* NativeRow = nullptr;
		UProperty* ContentRow = nullptr;
		UScriptStruct* ContentStruct = nullptr;
		UProperty* Peer = nullptr;
		UProperty* Count = nullptr;
		UProperty* OtherRows = nullptr;
		UFunction* EchoRows = nullptr;
		UFunction* EchoColumns = nullptr;
	};
	int32 GraphCallTest::NextGraph = 0;

	// A by-reference argument that is no variable must get the thunk's temporary, never the storage
	// of whatever variable the frame stepped last.

	TEST_F(GraphCallTest, AReferenceArgumentOnANoneObjectBindsToATemporary)
	{
		// A marker value: a write that lands in the wrong variable could show up as a change here.
		Var<int32>(Count) = 1234;
		Var<TMap<FString, FString>>(Columns).Add(TEXT("a"), TEXT("INT"));
		// Peer holds none: the access is skipped, and the last variable stepped is Peer itself.
		const FGraphExpr RowsOfNone = G::CallOn(G::Member(Peer), EchoRows, {G::Member(OtherRows)});
		// Columns holds one entry, so the function does append a row; it has to go to the
		// temporary and leave Peer, Count and OtherRows as they were.
		RunAppendRows(G::Bool(true), &RowsOfNone);
		EXPECT_EQ(Var<UObject*>(Peer), nullptr);
		EXPECT_EQ(Var<int32>(Count), 1234);
		EXPECT_TRUE(Var<TArray<FString>>(OtherRows).IsEmpty());

		const FGraphExpr ColumnsOfNone = G::CallOn(G::Member(Peer), EchoColumns, {G::Member(Columns)});
		RunAppendRows(G::Bool(true), nullptr, &ColumnsOfNone);
		EXPECT_NE(UReflectionTestLibrary::LastColumnsAddress, (&Var<TMap<FString, FString>>(Columns)));
		// Empty for two reasons: the first run wrote its row to a temporary, and the second was
		// given an empty map, so it had nothing to append.
		EXPECT_EQ(Utf8(Var<TArray<FString>>(Rows)), std::vector<std::string>{});
		EXPECT_EQ(Var<UObject*>(Peer), nullptr);
		EXPECT_EQ(Var<int32>(Count), 1234);
	}

	TEST_F(GraphCallTest, AReferenceArgumentThatIsACallBindsToATemporary)
	{
		// Filled beforehand so that a misplaced write would show as a second element, "G:a".
		Var<TArray<FString>>(OtherRows).Add(TEXT("other"));
		Var<TMap<FString, FString>>(Columns).Add(TEXT("a"), TEXT("INT"));
		// The inner call's last argument is OtherRows: the rows must not land there.
		const FGraphExpr EchoedRows = G::Call(EchoRows, {G::Member(OtherRows)});
		RunAppendRows(G::Bool(true), &EchoedRows);
		EXPECT_EQ(Utf8(Var<TArray<FString>>(OtherRows)), std::vector<std::string>{"other"});
		EXPECT_TRUE(Var<TArray<FString>>(Rows).IsEmpty());

		// A map that a call gives is read from the temporary the call filled.
		const FGraphExpr EchoedColumns = G::Call(EchoColumns, {G::Member(Columns)});
		RunAppendRows(G::Bool(true), nullptr, &EchoedColumns);
		// The inner call read Columns, but the function must see the map that call returned, not
		// the variable behind it.
		EXPECT_NE(UReflectionTestLibrary::LastColumnsAddress, (&Var<TMap<FString, FString>>(Columns)));
		// The single row shows that the temporary carried the contents of Columns. The first run
		// left nothing here, as its rows went to the echoed array.
		EXPECT_EQ(Utf8(Var<TArray<FString>>(Rows)), std::vector<std::string>{"G:a"});
	}

	TEST_F(GraphCallTest, RowsWrittenThroughAnArrayReferenceLandInTheCallersArray)
	{
		Var<TArray<FString>>(Rows).Add(TEXT("held before"));
		Var<TMap<FString, FString>>(Columns).Add(TEXT("a"), TEXT("INT"));
		RunAppendRows(G::Bool(true));
		// The second run adds to what the first one left, so "G:a" appears twice behind the
		// original element.
		RunAppendRows(G::Bool(true));
		EXPECT_EQ(Utf8(Var<TArray<FString>>(Rows)), (std::vector<std::string>{"held before", "G:a", "G:a"}));
		// A map argument that is a plain variable is bound in place, unlike the call results in
		// the tests above.
		EXPECT_EQ(UReflectionTestLibrary::LastColumnsAddress, &(Var<TMap<FString, FString>>(Columns)));
		EXPECT_EQ(Utf8(UReflectionTestLibrary::LastRow), "row");
	}

	TEST_F(GraphCallTest, AFlagWhoseThirtyTwoBitValueIsNonZeroArrivesAsTrue)
	{
		struct FFlagCase
		{
			int32 Value;
			bool bExpected;
		};
		// 0x100 and 0x01000000 have a lowest byte of zero, so reading a single byte of the integer
		// could turn them into false. All 32 bits have to count.
		for (const FFlagCase& Case : {FFlagCase{0, false}, FFlagCase{1, true}, FFlagCase{0x100, true}, FFlagCase{-1, true}, FFlagCase{0x01000000, true}})
		{
			// An integer expression is passed where the function declares a bool, and the function
			// hands the flag back through Answer.
			RunAppendRows(G::Int(Case.Value));
			EXPECT_EQ(Var<bool>(Answer), Case.bExpected) << Case.Value;
		}
	}

	TEST_F(GraphCallTest, MemberFunctionsRunOnTheObjectAVariableHolds)
	{
		UReflectionTestTarget* Held = NewObject<UReflectionTestTarget>();
		Var<UObject*>(Target) = Held;
		G Graph(Class, TEXT("CallTouch"));
		// Touch answers whether its text was empty, so a non-empty text gives false. The context
		// is the object in Target, not the instance that runs the graph.
		Graph.Let(G::Member(Answer), G::CallOn(G::Member(Target), Held->FindFunctionChecked(TEXT("Touch")), {G::String(TEXT("touched"))}));
		Instance->ProcessEvent(Graph.Finish(), nullptr);
		EXPECT_EQ(Utf8(Held->LastText), "touched");
		EXPECT_FALSE(Var<bool>(Answer));
	}

	TEST_F(GraphCallTest, ACustomThunkReadsTheCallersStructureTypeAndStorageFromTheFrame)
	{
		G Graph(Class, TEXT("Inspect"));
		Graph.Let(G::Member(Answer), G::Call(InspectStruct, {G::Member(NativeRow)}));
		UFunction* Native = Graph.Finish();
		Instance->ProcessEvent(Native, nullptr);
		ASSERT_NE(UReflectionTestLibrary::LastStructProperty, nullptr);
		// The parameter is declared as FReflectionTestBase, but the property the thunk finds is
		// the caller's variable, so it reports the derived structure.
		EXPECT_EQ(UReflectionTestLibrary::LastStructProperty->Struct, FReflectionTestRow::StaticStruct());
		EXPECT_EQ(UReflectionTestLibrary::LastStructAddress, &Var<FReflectionTestRow>(NativeRow));
		EXPECT_TRUE(Var<bool>(Answer));

		G ContentGraph(Class, TEXT("InspectContent"));
		// Do runs the call as a statement of its own, without assigning the result.
		ContentGraph.Do(G::Call(InspectStruct, {G::Member(ContentRow)}));
		Instance->ProcessEvent(ContentGraph.Finish(), nullptr);
		ASSERT_NE(UReflectionTestLibrary::LastStructProperty, nullptr);
		EXPECT_EQ(UReflectionTestLibrary::LastStructProperty->Struct, ContentStruct);
		// The structure was built at run time and has no C++ type to name, so the address is taken
		// as void.
		EXPECT_EQ(UReflectionTestLibrary::LastStructAddress, ContentRow->ContainerPtrToValuePtr<void>(Instance));

		// A prepared block records the caller's storage but no property.
		FFunctionParameterBlock Parms(InspectStruct);
		Library->GetDefaultObject()->ProcessEvent(InspectStruct, Parms.GetData());
		// Null because there was no argument expression to step through, and the thunk clears the
		// property before stepping.
		EXPECT_EQ(UReflectionTestLibrary::LastStructProperty, nullptr);
		EXPECT_EQ(UReflectionTestLibrary::LastStructAddress, Parms.FindParameter(TEXT("Value"))->ContainerPtrToValuePtr<void>(Parms.GetData()));
		EXPECT_FALSE(Parms.Get<bool>(TEXT("ReturnValue")));
	}

	TEST_F(ReflectionTest, NativeFieldsVisitOwnThenParentIncludingFixedArraysAndDeprecatedFields)
	{
		std::string Order;
		for (TFieldIterator<UProperty> It(FReflectionTestRow::StaticStruct()); It; ++It)
		{
			Order += Utf8(It->GetName()) + " ";
		}
		// The row's own fields come before the inherited BaseValue, and the deprecated field is
		// included because no flag excludes it.
		EXPECT_EQ(Order, "Name Values Old_DEPRECATED bFlag BaseValue ");
		UProperty* Values = FindObjectChecked<UProperty>(FReflectionTestRow::StaticStruct(), TEXT("Values"));
		EXPECT_EQ(Values->ArrayDim, 3);
		// The reflected offset must equal the compiler's, or access through the property would
		// reach other bytes than access through the member.
		EXPECT_EQ(Values->GetOffset_ForInternal(), int32(STRUCT_OFFSET(FReflectionTestRow, Values)));
		EXPECT_TRUE(FindObjectChecked<UProperty>(FReflectionTestRow::StaticStruct(), TEXT("Old_DEPRECATED"))->HasAnyPropertyFlags(CPF_Deprecated));
		EXPECT_EQ(FReflectionTestRow::StaticStruct()->GetPropertiesSize(), int32(sizeof(FReflectionTestRow)));
		EXPECT_EQ(FReflectionTestRow::StaticStruct()->StructFlags, STRUCT_Native);
	}

	TEST_F(GraphCallTest, CollectionDestroysWhatNothingReferencesAndKeepsWhatAGraphVariableHolds)
	{
		// Clears what earlier tests left behind, so that their objects do not enter the count
		// taken below.
		CollectGarbage();
		Var<UObject*>(Target) = NewObject<UReflectionTestTarget>();
		UReflectionTestTarget* HeldByNative = NewObject<UReflectionTestTarget>();
		// Builds a chain from the rooted instance through its Target variable to this object, by
		// way of a native array property.
		CastChecked<UReflectionTestTarget>(Var<UObject*>(Target))->HeldMany.Add(HeldByNative);
		// Only the name is kept, since the object itself will be gone after the collection.
		const FName Loose = NewObject<UReflectionTestTarget>()->GetFName();
		const int32 DestroyedBefore = UReflectionTestTarget::NumDestroyed;

		CollectGarbage();
		EXPECT_EQ(StaticFindObjectFast(nullptr, GetTransientPackage(), Loose), nullptr);
		// Only the loose object goes; the one in Target and the one behind it are still reachable.
		EXPECT_EQ(UReflectionTestTarget::NumDestroyed, DestroyedBefore + 1);
		// Reads through the pointer to confirm that the object at the end of the chain is still
		// usable.
		EXPECT_EQ(HeldByNative->LastText.Len(), 0);

		Var<UObject*>(Target) = nullptr;
		CollectGarbage();
		// Clearing one variable releases the whole chain: the target and the object it held,
		// together with the loose one from before, make three.
		EXPECT_EQ(UReflectionTestTarget::NumDestroyed, DestroyedBefore + 3);
	}
}
