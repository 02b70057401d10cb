// Every function of the plugin's reflected interface called as content calls it, against the test
// server: from a graph, whose own parameters it passes on, and by name with a prepared parameter
// block. Both ways find the function by name and reach the same outcome.

#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "KismetCompiler.h"
#include "TestPackages.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <utility>

using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	typedef FGraphFunctionBuilder G;
	using FTexts = std::vector<std::string>;

	/** The object a member function runs on. */
	enum class ETarget
	{
		/** A static function: the class's default object. */
		Library,
		/** The fixture's connection object, connected to the scratch database. */
		Connected,
		/** A connection object that never connected. */
		Unconnected,
	};

	struct FCallCase : FNamedCase
	{
		ETarget Target;
		/**
		 * Arguments by parameter name, as text: "true" or "false" for a flag, "connected" for the
		 * connection object, "k=v,k=v" for a map, "a|b" for a row array. "<host>", "<user>",
		 * "<password>", "<db>" (the scratch database), "<new>" (an unused database name) and "<other>"
		 * (a second database) stand for the test server's values.
		 */
		std::vector<std::pair<const char*, const char*>> Arguments;
		bool bExpectedResult;
		/** The row array afterwards, for the one function that has one. */
		FTexts ExpectedRows;
		/** Where the parameter block's answer differs from the graph's. */
		std::optional<bool> ExpectedWithParameterBlock = std::nullopt;
	};

	const FCallCase CallCases[] = {
		{"ConnectMySQL", ETarget::Unconnected,
			{{"MySQLHostIP", "<host>"}, {"MySQLUser", "<user>"}, {"MySQLPassword", "<password>"}, {"MySQLDatabaseName", "<db>"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"DisConnectMySQL", ETarget::Connected, {}, false, {}},
		{"GetMySQLConnectionStateIsClosed", ETarget::Connected, {}, false, {}},
		{"ReConnectMySQL", ETarget::Connected, {}, true, {}},
		{"MySqlCreateDB", ETarget::Library,
			{{"StringIP", "<host>"}, {"User", "<user>"}, {"Password", "<password>"}, {"DatabaseNameCreate", "<new>"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlCreateDBTable", ETarget::Library,
			{{"ConnectionObj", "connected"}, {"TableNameCreate", "made"}, {"TableInfos", "id=INT,name=VARCHAR(8)"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDBConnectTest", ETarget::Library,
			{{"StringIP", "<host>"}, {"User", "<user>"}, {"Password", "<password>"}, {"DatabaseName", "<db>"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDBDeleteSingleData", ETarget::Library,
			{{"ConnectionObj", "connected"}, {"TableName", "items"}, {"DeleteCondition", "id = 1"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDBExecute", ETarget::Library,
			{{"StringIP", "<host>"}, {"User", "<user>"}, {"Password", "<password>"}, {"DatabaseName", "<db>"}, {"SqlStr", "DELETE FROM items"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDBInsertSingleData", ETarget::Library,
			{{"ConnectionObj", "connected"}, {"TableName", "items"}, {"Type", "id,name"}, {"Value", "2,'b'"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDBQueryData", ETarget::Library,
			{{"ConnectionObj", "connected"}, {"TableName", "items"}, {"StrRst", "earlier"}, {"DataSearchColumnName", "id, name"}, {"DataSearchCondition", ""}, {"ShowErrorMsg", "true"}},
			true, {"earlier", "1/@a/@"}},
		{"MySqlDBUpdateSingleData", ETarget::Library,
			{{"ConnectionObj", "connected"}, {"TableName", "items"}, {"DataSet", "name = 'z'"}, {"DataSetCondition", "id = 1"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDropDB", ETarget::Library, {{"ConnectionObj", "connected"}, {"DatabaseNameDrop", "<other>"}, {"ShowErrorMsg", "true"}}, true, {}},
		{"MySqlDropDBTable", ETarget::Library, {{"ConnectionObj", "connected"}, {"TableNameDrop", "items"}, {"ShowErrorMsg", "true"}}, true, {}},
		// The declared placeholder structure has no fields, so it takes any row; a parameter block
		// records the structure's storage but not its type, which leaves nothing to unpack into.
		{"UnpackMySQLDataToBPStruct", ETarget::Library, {{"StrRst", "1/@a/@"}}, true, {}, false},
		// An element type without fields makes no element of any row.
		{"UnpackMySQLDataToBPStructArray", ETarget::Library, {{"StrRst", "1/@a/@"}}, false, {}},
	};

	/** The pin type of a parameter, so that a graph's own parameter can be passed on to it. */
	FPinType PinTypeOf(const UProperty* Property)
	{
		if (const UObjectProperty* Object = Cast<UObjectProperty>(Property))
		{
			return FPinType::Object(Object->PropertyClass);
		}
		if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
		{
			return FPinType::Struct(Struct->Struct);
		}
		if (const UArrayProperty* Array = Cast<UArrayProperty>(Property))
		{
			return FPinType::Array(PinTypeOf(Array->Inner));
		}
		if (const UMapProperty* Map = Cast<UMapProperty>(Property))
		{
			return FPinType::Map(PinTypeOf(Map->KeyProp), PinTypeOf(Map->ValueProp));
		}
		return Property->IsA(UBoolProperty::StaticClass()) ? FPinType::Bool() : FPinType::String();
	}

	enum class ECallPath
	{
		Graph,
		ParameterBlock,
	};

	std::ostream& operator<<(std::ostream& Stream, ECallPath Path)
	{
		return Stream << (Path == ECallPath::Graph ? "FromAGraph" : "WithAParameterBlock");
	}

	/**
	 * A scratch database with the table items (one row: 1, 'a'), a second database, an unused
	 * database name, connection objects, and a content class for the graphs.
	 */
	class FGraphCallTest : public FMySQLScratchTest, public ::testing::WithParamInterface<std::tuple<FCallCase, ECallPath>>
	{
	protected:
		void SetUp() override
		{
			FMySQLScratchTest::SetUp();
			Other.emplace();
			Unused.emplace(EScratchDatabase::NameOnly);
			std::unique_ptr<sql::Connection> Admin = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
			TestDatabase::Execute(*Admin, "CREATE TABLE items (id INT, name VARCHAR(8))");
			TestDatabase::Execute(*Admin, "INSERT INTO items VALUES (1, 'a')");
			Root = MySQLTest::RootLogin();
			Connected = NewConnectionObject();
			Unconnected = NewConnectionObject();
			ASSERT_TRUE(Connected->ConnectMySQL(Root.Host, Root.User, Root.Password, ScratchName(), false));
			FBlueprintClassBuilder ClassBuilder(CreateRootedTestPackage(TEXT("GraphCallTest")), TEXT("CallingGraph"), UObject::StaticClass());
			GraphClass = ClassBuilder.Finish();
			GraphClass->AddToRoot();
			GraphObject = NewObject<UObject>(GraphClass->GetOuter(), GraphClass);
			GraphObject->AddToRoot();
		}

		void TearDown() override
		{
			GraphObject->RemoveFromRoot();
			GraphClass->RemoveFromRoot();
			FMySQLScratchTest::TearDown();
			Unused.reset();
			Other.reset();
		}

		static UFunction* FindByName(const char* Name)
		{
			UFunction* Function = UMySQLHelperFunctionLib::StaticClass()->FindFunctionByName(FName(Name));
			return Function ? Function : UMySQLConnectionObj::StaticClass()->FindFunctionByName(FName(Name));
		}

		UObject* TargetOf(const FCallCase& Case, UFunction* Function) const
		{
			switch (Case.Target)
			{
			case ETarget::Connected:
				return Connected;
			case ETarget::Unconnected:
				return Unconnected;
			case ETarget::Library:
				break;
			}
			return Function->GetOuterUClass()->GetDefaultObject();
		}

		/** Target(Parameters...) as a graph of the content class: its own parameters are the arguments. */
		UFunction* BuildCallingGraph(UFunction* Function) const
		{
			G Graph(GraphClass, *(FString(TEXT("Call")) + Function->GetName()));
			UProperty* Target = Function->HasAnyFunctionFlags(FUNC_Static) ? nullptr : Graph.AddParameter(TEXT("Target"), FPinType::Object(Function->GetOuterUClass()));
			TArray<FGraphExpr> Arguments;
			for (TFieldIterator<UProperty> It(Function); It && !It->HasAnyPropertyFlags(CPF_ReturnParm); ++It)
			{
				const bool bOut = It->HasAnyPropertyFlags(CPF_OutParm);
				UProperty* Parameter = bOut ? Graph.AddOutParameter(It->GetFName(), PinTypeOf(*It)) : Graph.AddParameter(It->GetFName(), PinTypeOf(*It));
				Arguments.Add(bOut ? G::OutParam(Parameter) : G::Local(Parameter));
			}
			const FGraphExpr Call = Target ? G::CallOn(G::Local(Target), Function, Arguments) : G::Call(Function, Arguments);
			if (UProperty* Result = Function->GetReturnProperty())
			{
				Graph.Let(G::Local(Graph.SetReturnType(PinTypeOf(Result))), Call);
			}
			else
			{
				Graph.Do(Call);
			}
			return Graph.Finish();
		}

		std::string Substituted(std::string Value) const
		{
			const std::pair<const char*, std::string> Values[] = {
				{"<host>", Utf8(Root.Host)}, {"<user>", Utf8(Root.User)}, {"<password>", Utf8(Root.Password)},
				{"<db>", Scratch->GetName()}, {"<new>", Unused->GetName()}, {"<other>", Other->GetName()},
			};
			for (const std::pair<const char*, std::string>& Placeholder : Values)
			{
				if (Value == Placeholder.first)
				{
					return Placeholder.second;
				}
			}
			return Value;
		}

		void Fill(const FFunctionParameterBlock& Parms, const FCallCase& Case) const
		{
			for (const std::pair<const char*, const char*>& Argument : Case.Arguments)
			{
				const FName Name(Argument.first);
				const UProperty* Parameter = Parms.FindParameter(Name);
				ASSERT_NE(Parameter, nullptr) << Argument.first;
				const std::string Value = Substituted(Argument.second);
				if (Parameter->IsA(UBoolProperty::StaticClass()))
				{
					Parms.Get<bool>(Name) = Value == "true";
				}
				else if (Parameter->IsA(UObjectProperty::StaticClass()))
				{
					Parms.Get<UObject*>(Name) = Value == "connected" ? Connected : nullptr;
				}
				else if (Parameter->IsA(UMapProperty::StaticClass()))
				{
					TArray<FString> Pairs;
					Text(Value).ParseIntoArray(Pairs, TEXT(","));
					for (const FString& Pair : Pairs)
					{
						const int32 Equals = Pair.Find(TEXT("="));
						Parms.Get<TMap<FString, FString>>(Name).Add(Pair.Left(Equals), Pair.Mid(Equals + 1));
					}
				}
				else if (Parameter->IsA(UArrayProperty::StaticClass()))
				{
					Text(Value).ParseIntoArray(Parms.Get<TArray<FString>>(Name), TEXT("|"));
				}
				else
				{
					Parms.Get<FString>(Name) = Text(Value);
				}
			}
		}

		std::optional<FScratchDatabase> Other;
		std::optional<FScratchDatabase> Unused;
		MySQLTest::FLogin Root;
		UMySQLConnectionObj* Connected = nullptr;
		UMySQLConnectionObj* Unconnected = nullptr;
		UClass* GraphClass = nullptr;
		UObject* GraphObject = nullptr;
	};

	TEST_P(FGraphCallTest, IsFoundByNameAndCalledWithTheArgumentsItWasGiven)
	{
		const FCallCase& Case = std::get<0>(GetParam());
		const ECallPath Path = std::get<1>(GetParam());
		UFunction* Function = FindByName(Case.Name);
		ASSERT_NE(Function, nullptr);
		UObject* Target = TargetOf(Case, Function);

		UFunction* Called = Path == ECallPath::Graph ? BuildCallingGraph(Function) : Function;
		const FFunctionParameterBlock Parms(Called);
		Fill(Parms, Case);
		if (Path == ECallPath::Graph)
		{
			if (Parms.FindParameter(TEXT("Target")))
			{
				Parms.Get<UObject*>(TEXT("Target")) = Target;
			}
			GraphObject->ProcessEvent(Called, Parms.GetData());
		}
		else
		{
			Target->ProcessEvent(Called, Parms.GetData());
		}

		if (Function->GetReturnProperty())
		{
			const bool bExpected = Path == ECallPath::ParameterBlock && Case.ExpectedWithParameterBlock ? *Case.ExpectedWithParameterBlock : Case.bExpectedResult;
			EXPECT_EQ(Parms.Get<bool>(TEXT("ReturnValue")), bExpected);
		}
		else
		{
			// DisConnectMySQL answers nothing; what it did shows on the object.
			EXPECT_EQ(Connected->SqlConnection, nullptr);
		}
		if (!Case.ExpectedRows.empty())
		{
			FTexts Rows;
			for (const FString& Row : Parms.Get<TArray<FString>>(TEXT("StrRst")))
			{
				Rows.push_back(Utf8(Row));
			}
			EXPECT_EQ(Rows, Case.ExpectedRows);
		}
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FGraphCallTest, ::testing::Combine(::testing::ValuesIn(CallCases), ::testing::Values(ECallPath::Graph, ECallPath::ParameterBlock)),
		[](const ::testing::TestParamInfo<std::tuple<FCallCase, ECallPath>>& Info)
		{
			std::ostringstream Name;
			Name << std::get<0>(Info.param).Name << "_" << std::get<1>(Info.param);
			return Name.str();
		});
}
