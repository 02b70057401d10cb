// The connection-object operations that change the server borrow the object's connection: a
// connection that reports itself closed is reopened by the check and the statement runs on it,
// and the operation never closes, deletes or replaces it. A connector double stands around a real
// connection, since the real connector cannot report itself closed and then reopen.

#include "ConnectorDoubles.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <optional>

using MySQLTest::Text;

namespace
{
	using FEvents = std::vector<std::string>;

	/** What an operation of a case works with. */
	struct FBorrowContext
	{
		UMySQLConnectionObj* ConnectionObj;
		/** A database that exists, for the drop. */
		FString OtherDatabase;
	};

	struct FBorrowCase : FNamedCase
	{
		bool (*Run)(const FBorrowContext& Context);
		/** How the operation makes its statement on the connection. */
		const char* StatementCall;
		/** Of the table items (id INT) with one row, whose id is 1, afterwards. */
		const char* ExpectedIds;
	};

	const FBorrowCase BorrowCases[] = {
		{"MySqlDBInsertSingleData", [](const FBorrowContext& C) { return UMySQLHelperFunctionLib::MySqlDBInsertSingleData(C.ConnectionObj, TEXT("items"), TEXT("id"), TEXT("2"), false); },
			"createStatement", "1,2"},
		{"MySqlDBUpdateSingleData", [](const FBorrowContext& C) { return UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(C.ConnectionObj, TEXT("items"), TEXT("id = 3"), TEXT("id = 1"), false); },
			"createStatement", "3"},
		{"MySqlDBDeleteSingleData", [](const FBorrowContext& C) { return UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(C.ConnectionObj, TEXT("items"), TEXT("id = 1"), false); },
			"createStatement", ""},
		{"MySqlDropDB", [](const FBorrowContext& C) { return UMySQLHelperFunctionLib::MySqlDropDB(C.ConnectionObj, C.OtherDatabase, false); },
			"prepareStatement", "1"},
		{"MySqlDropDBTable", [](const FBorrowContext& C) { return UMySQLHelperFunctionLib::MySqlDropDBTable(C.ConnectionObj, TEXT("spare"), false); },
			"prepareStatement", "1"},
		{"MySqlCreateDBTable", [](const FBorrowContext& C) { return UMySQLHelperFunctionLib::MySqlCreateDBTable(C.ConnectionObj, TEXT("made"), TMap<FString, FString>{{TEXT("id"), TEXT("INT")}}, false); },
			"prepareStatement", "1"},
	};

	/** A scratch database with two tables, another database, and a connection object whose connection is scripted around a real one. */
	class FBorrowTest : public FMySQLScratchTest, public ::testing::WithParamInterface<std::tuple<FBorrowCase, bool>>
	{
	protected:
		void SetUp() override
		{
			FMySQLScratchTest::SetUp();
			Other.emplace();
			Admin = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
			TestDatabase::Execute(*Admin, "CREATE TABLE items (id INT)");
			TestDatabase::Execute(*Admin, "CREATE TABLE spare (id INT)");
			TestDatabase::Execute(*Admin, "INSERT INTO items VALUES (1)");
			Context.ConnectionObj = NewConnectionObject();
			Context.OtherDatabase = Text(Other->GetName());
			Scripted = new FScriptedConnection(Events, FTestServer::Get().ConnectAsRoot(Scratch->GetName()));
			Context.ConnectionObj->SqlConnection = Scripted;
		}

		void TearDown() override
		{
			Admin.reset();
			FMySQLScratchTest::TearDown();
			Other.reset();
		}

		std::optional<FScratchDatabase> Other;
		std::unique_ptr<sql::Connection> Admin;
		FBorrowContext Context{};
		FScriptedConnection* Scripted = nullptr;
		FConnectorEvents Events = MakeConnectorEvents();
	};

	TEST_P(FBorrowTest, RunsOnTheConnectionThatPassedTheCheckAndKeepsIt)
	{
		const FBorrowCase& Case = std::get<0>(GetParam());
		const bool bReportsItselfClosed = std::get<1>(GetParam());
		Scripted->IsClosedAnswer = bReportsItselfClosed ? EScriptedAnswer::True : EScriptedAnswer::False;
		Scripted->ReconnectAnswer = EScriptedAnswer::True;

		EXPECT_TRUE(Case.Run(Context));
		EXPECT_EQ(*Events, bReportsItselfClosed ? (FEvents{"isClosed", "reconnect", Case.StatementCall}) : (FEvents{"isClosed", Case.StatementCall}));
		EXPECT_EQ(Context.ConnectionObj->SqlConnection, Scripted);
		EXPECT_EQ(TestDatabase::QueryText(*Admin, "SELECT COALESCE(GROUP_CONCAT(id ORDER BY id SEPARATOR ','), '') FROM items"), Case.ExpectedIds);
		ExpectShown({});
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FBorrowTest, ::testing::Combine(::testing::ValuesIn(BorrowCases), ::testing::Bool()),
		[](const ::testing::TestParamInfo<std::tuple<FBorrowCase, bool>>& Info)
		{
			return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "_Reopened" : "_Open");
		});
}
