// MySqlDBQueryData against the test server: the statement texts that reach it, the row texts it
// hands back, where they land, and the outcomes without rows, with a rejected statement, and with
// connections (test doubles around real ones) that reopen or fail after some rows.

#include "ConnectorDoubles.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "GeneralLog.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <optional>

using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	using FTexts = std::vector<std::string>;

	const char* const SuccessText = "Searched data successfully!";
	const char* const ZeroRowText = "Searched successfully, but 0 rows of data are searched!";
	const char* const FailureText = "Searched failed, check SQL statement!";

	/** A table of five rows in a scratch database, and a connection object connected to it. */
	class FQueryTest : public FMySQLConnectedTest
	{
	protected:
		void SetUp() override
		{
			FMySQLConnectedTest::SetUp();
			TestDatabase::Execute(*Admin, "CREATE TABLE items (id INT PRIMARY KEY, name VARCHAR(32) NULL, note VARCHAR(32) NULL) CHARACTER SET utf8mb4");
			TestDatabase::Execute(*Admin, "INSERT INTO items VALUES"
				" (1, '', 'x'), (2, NULL, 'y'), (3, 'a/@b', 'z'), (4, CONCAT('a', CHAR(0), 'b'), 'w'),"
				" (5, 'h\xC3\xA9 \xF0\x9F\x98\x80', 'v')");
		}

		bool Query(TArray<FString>& Rows, const char* Columns, const char* Condition, const char* Table = "items")
		{
			return UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, Text(Table), Rows, Text(Columns), Text(Condition), true);
		}

		/** Puts a scripted connection around a real one of its own in the object's place. */
		FScriptedConnection& ScriptConnection()
		{
			ConnectionObj->DisConnectMySQL();
			FScriptedConnection* Scripted = new FScriptedConnection(Events, FTestServer::Get().ConnectAsRoot(Scratch->GetName()));
			ConnectionObj->SqlConnection = Scripted;
			return *Scripted;
		}

		static FTexts Utf8Rows(const TArray<FString>& Rows)
		{
			FTexts Texts;
			for (const FString& Row : Rows)
			{
				Texts.push_back(Utf8(Row));
			}
			return Texts;
		}

		FConnectorEvents Events = MakeConnectorEvents();
	};

	struct FStatementCase : FNamedCase
	{
		const char* Columns;
		const char* Condition;
		const char* ExpectedStatement;
		bool bFindsRows;
	};

	const FStatementCase StatementCases[] = {
		{"AllColumnsWithBlanksAroundTheAsterisk", "", "", "SELECT  *  FROM items", true},
		{"ColumnList", "id, note", "", "SELECT id, note FROM items", true},
		{"ColumnListOfBlanksIsNoColumnList", "  ", "", "SELECT    FROM items", false},
		{"Condition", "", "id = 2", "SELECT  *  FROM items WHERE id = 2", true},
		{"ColumnsAndCondition", "note", "id > 4", "SELECT note FROM items WHERE id > 4", true},
		// A blank is a condition: the WHERE is there. The server drops trailing blanks of a
		// statement before it logs it, so the log cannot show the two that end this one.
		{"ConditionOfABlank", "", " ", "SELECT  *  FROM items WHERE", false},
	};

	using FQueryStatementTest = TCaseTest<FQueryTest, FStatementCase>;

	TEST_P(FQueryStatementTest, ComposesTheStatementFromTheCallersTexts)
	{
		const FStatementCase& Case = GetParam();
		TArray<FString> Rows;
		const FGeneralLog Log;
		EXPECT_EQ(Query(Rows, Case.Columns, Case.Condition), Case.bFindsRows);
		EXPECT_EQ(Log.ReadStatements(), FTexts{Case.ExpectedStatement});
	}

	INSTANTIATE_TEST_SUITE_P(MySqlDBQueryData, FQueryStatementTest, ::testing::ValuesIn(StatementCases), FCaseName());

	struct FRowCase : FNamedCase
	{
		const char* Columns;
		const char* Condition;
		FTexts ExpectedRows;
	};

	const FRowCase RowCases[] = {
		{"AllColumnsInTableOrder", "", "id = 3", {"3/@a/@b/@z/@"}},
		{"EmptyValue", "id, name, note", "id = 1", {"1/@/@x/@"}},
		{"EmptyValueInTheFirstColumn", "name, id", "id = 1", {"/@1/@"}},
		{"NullIsTheEmptyText", "id, name, note", "id = 2", {"2/@/@y/@"}},
		{"ValueHoldingTheSeparator", "name", "id = 3", {"a/@b/@"}},
		{"ValueWithAZeroByteEndsThere", "name, note", "id = 4", {"a/@w/@"}},
		{"TextOutsideAscii", "name", "id = 5", {"h\xC3\xA9 \xF0\x9F\x98\x80/@"}},
		{"RowsInTheOrderTheResultGives", "id", "id < 4 ORDER BY id DESC", {"3/@", "2/@", "1/@"}},
	};

	using FQueryRowTest = TCaseTest<FQueryTest, FRowCase>;

	TEST_P(FQueryRowTest, WritesEveryValueFollowedByTheSeparator)
	{
		TArray<FString> Rows;
		EXPECT_TRUE(Query(Rows, GetParam().Columns, GetParam().Condition));
		EXPECT_EQ(Utf8Rows(Rows), GetParam().ExpectedRows);
		ExpectShown({SuccessText});
	}

	INSTANTIATE_TEST_SUITE_P(MySqlDBQueryData, FQueryRowTest, ::testing::ValuesIn(RowCases), FCaseName());

	TEST_F(FQueryTest, RowsFollowWhatTheArrayHeldAlsoForASecondQuery)
	{
		TArray<FString> Rows;
		Rows.Add(TEXT("earlier"));
		ASSERT_TRUE(Query(Rows, "id", "id <= 2 ORDER BY id"));
		ASSERT_TRUE(Query(Rows, "id", "id <= 2 ORDER BY id"));
		EXPECT_EQ(Utf8Rows(Rows), (FTexts{"earlier", "1/@", "2/@", "1/@", "2/@"}));
	}

	struct FNoRowCase : FNamedCase
	{
		const char* Table;
		const char* Columns;
		const char* Condition;
		const char* ExpectedText;
	};

	const FNoRowCase NoRowCases[] = {
		{"NoMatchingRow", "items", "", "id > 100", ZeroRowText},
		{"TableThatDoesNotExist", "missing_items", "", "", FailureText},
		{"ColumnThatDoesNotExist", "items", "colour", "", FailureText},
		{"MalformedCondition", "items", "", "id = = 1", FailureText},
	};

	using FQueryNoRowTest = TCaseTest<FQueryTest, FNoRowCase>;

	TEST_P(FQueryNoRowTest, AnswersFalseAndLeavesTheArrayAsItWas)
	{
		TArray<FString> Rows;
		Rows.Add(TEXT("earlier"));
		EXPECT_FALSE(Query(Rows, GetParam().Columns, GetParam().Condition, GetParam().Table));
		EXPECT_EQ(Utf8Rows(Rows), FTexts{"earlier"});
		ExpectShown({GetParam().ExpectedText});
		// The connection stays usable for the next query.
		TArray<FString> Later;
		EXPECT_TRUE(Query(Later, "id", "id = 1"));
	}

	INSTANTIATE_TEST_SUITE_P(MySqlDBQueryData, FQueryNoRowTest, ::testing::ValuesIn(NoRowCases), FCaseName());

	TEST_F(FQueryTest, AFailureAfterSomeRowsKeepsThemAndReleasesResultSetThenStatement)
	{
		ScriptConnection().RowsBeforeFailure = 2;
		TArray<FString> Rows;
		Rows.Add(TEXT("earlier"));

		EXPECT_FALSE(Query(Rows, "id", "id > 0 ORDER BY id"));
		EXPECT_EQ(Utf8Rows(Rows), (FTexts{"earlier", "1/@", "2/@"}));
		EXPECT_EQ(*Events, (FTexts{"isClosed", "createStatement", "next throws", "delete result set", "delete statement"}));
		ExpectShown({FailureText});
	}

	TEST_F(FQueryTest, AQueryReleasesResultSetThenStatementAndKeepsTheConnection)
	{
		ScriptConnection().RowsBeforeFailure = 100;
		TArray<FString> Rows;
		EXPECT_TRUE(Query(Rows, "id", "id = 1"));
		EXPECT_EQ(*Events, (FTexts{"isClosed", "createStatement", "delete result set", "delete statement"}));
		EXPECT_NE(ConnectionObj->SqlConnection, nullptr);
	}

	struct FReopenCase : FNamedCase
	{
		EScriptedAnswer IsClosed;
		FTexts ExpectedEvents;
	};

	const FReopenCase ReopenCases[] = {
		{"OpenConnectionIsUsedAsItIs", EScriptedAnswer::False, {"isClosed", "createStatement"}},
		{"ClosedConnectionThatReopensIsQueried", EScriptedAnswer::True, {"isClosed", "reconnect", "createStatement"}},
	};

	using FQueryReopenTest = TCaseTest<FQueryTest, FReopenCase>;

	TEST_P(FQueryReopenTest, RunsTheQueryOnTheConnectionThatPassedTheCheck)
	{
		FScriptedConnection& Scripted = ScriptConnection();
		Scripted.IsClosedAnswer = GetParam().IsClosed;
		Scripted.ReconnectAnswer = EScriptedAnswer::True;
		TArray<FString> Rows;

		EXPECT_TRUE(Query(Rows, "id", "id = 2"));
		EXPECT_EQ(Utf8Rows(Rows), FTexts{"2/@"});
		EXPECT_EQ(*Events, GetParam().ExpectedEvents);
		EXPECT_EQ(ConnectionObj->SqlConnection, &Scripted);
	}

	INSTANTIATE_TEST_SUITE_P(MySqlDBQueryData, FQueryReopenTest, ::testing::ValuesIn(ReopenCases), FCaseName());

	TEST_F(FQueryTest, AfterDisconnectAQueryGivesTheConnectionFailure)
	{
		ConnectionObj->DisConnectMySQL();
		TArray<FString> Rows;
		const FGeneralLog Log;
		EXPECT_FALSE(Query(Rows, "", ""));
		EXPECT_EQ(Rows.Num(), 0);
		EXPECT_EQ(Log.ReadStatements(), FTexts{});
		ExpectShown({MySQLTest::ConnectionFailureText});
	}
}
