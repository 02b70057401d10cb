// MySqlCreateDBTable against the test server: the statement composed from the table name and the
// map of columns, the columns of the table it makes in the map's order, the map left unchanged,
// and the outcomes of a refused statement and of a missing connection.

#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "GeneralLog.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

#include <utility>

using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	using FTexts = std::vector<std::string>;
	using FColumns = std::vector<std::pair<std::string, std::string>>;

	const char* const SuccessText = "Successful database table [<name>] creation!";
	const char* const FailureText = "Execution failed, please check that SQL statement or database table [<name>] already exists!";

	struct FCreateTableCase : FNamedCase
	{
		const char* Table;
		FColumns Columns;
		bool bExpectedResult;
		/** As the general log shows it; none when the server refuses to prepare it. */
		const char* ExpectedStatement;
		/** The made table's columns in their order, comma-separated. */
		const char* ExpectedColumns;
	};

	const FCreateTableCase CreateTableCases[] = {
		{"OnePair", "one", {{"id", "INT"}}, true, "CREATE TABLE one( id INT )", "id"},
		{"PairsJoinedByABareCommaInTheMapsOrder", "several", {{"zeta", "INT"}, {"alpha", "VARCHAR(8) NOT NULL"}, {"mid", "DOUBLE DEFAULT 1.5"}}, true,
			"CREATE TABLE several( zeta INT,alpha VARCHAR(8) NOT NULL,mid DOUBLE DEFAULT 1.5 )", "zeta,alpha,mid"},
		{"AnEmptyValueLeavesTheKeyAndOneBlank", "keyonly", {{"id INT", ""}, {"n", "INT"}}, true, "CREATE TABLE keyonly( id INT ,n INT )", "id,n"},
		{"BlanksOfTheTableNameStay", " spaced ", {{"id", "INT"}}, true, "CREATE TABLE  spaced ( id INT )", "id"},
		{"TextOutsideAsciiArrivesAsUtf8", "caf\xC3\xA9", {{"n\xC3\xA4me", "VARCHAR(8) DEFAULT '\xF0\x9F\x98\x80'"}, {"`\xE2\x82\xAC`", "INT"}}, true,
			"CREATE TABLE caf\xC3\xA9( n\xC3\xA4me VARCHAR(8) DEFAULT '\xF0\x9F\x98\x80',`\xE2\x82\xAC` INT )", "n\xC3\xA4me,\xE2\x82\xAC"},
		{"AnExistingTableFails", "items", {{"id", "INT"}}, false, "CREATE TABLE items( id INT )", nullptr},
		{"AnEmptyMapLeavesTheTextOpenAndFails", "nocolumns", {}, false, nullptr, nullptr},
		{"AnEmptyNameFails", "", {{"id", "INT"}}, false, nullptr, nullptr},
	};

	/** A scratch database with one table, and a connection object connected to it. */
	class FCreateTableTest : public FMySQLConnectedTest
	{
	protected:
		void SetUp() override
		{
			FMySQLConnectedTest::SetUp();
			TestDatabase::Execute(*Admin, "CREATE TABLE items (id INT)");
		}

		static TMap<FString, FString> MapOf(const FColumns& Columns)
		{
			TMap<FString, FString> Map;
			for (const std::pair<std::string, std::string>& Column : Columns)
			{
				Map.Add(Text(Column.first), Text(Column.second));
			}
			return Map;
		}

		static FColumns ColumnsOf(const TMap<FString, FString>& Map)
		{
			FColumns Columns;
			for (const TPair<FString, FString>& Pair : Map)
			{
				Columns.emplace_back(Utf8(Pair.Key), Utf8(Pair.Value));
			}
			return Columns;
		}

		/** The columns of a table of the scratch database in their order, or "" when there is no such table. */
		std::string ColumnsOnTheServer(const std::string& Table) const
		{
			return TestDatabase::QueryText(*Admin, "SELECT COALESCE(GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION SEPARATOR ','), '')"
				" FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + Table + "'");
		}
	};

	using FCreateTableStatementTest = TCaseTest<FCreateTableTest, FCreateTableCase>;

	TEST_P(FCreateTableStatementTest, ComposesTheColumnsInTheMapsOrderAndLeavesTheMapAsItWas)
	{
		const FCreateTableCase& Case = GetParam();
		const TMap<FString, FString> Columns = MapOf(Case.Columns);
		const FGeneralLog Log;

		EXPECT_EQ(UMySQLHelperFunctionLib::MySqlCreateDBTable(ConnectionObj, Text(Case.Table), Columns, true), Case.bExpectedResult);
		EXPECT_EQ(Log.ReadStatements(), Case.ExpectedStatement ? FTexts{Case.ExpectedStatement} : FTexts{});
		ExpectShown({MySQLTest::Replaced(Case.bExpectedResult ? SuccessText : FailureText, "<name>", Case.Table)});
		EXPECT_EQ(ColumnsOf(Columns), Case.Columns);
		if (Case.ExpectedColumns)
		{
			// The server keeps the blanks of a quoted name only; an unquoted one is read without them.
			std::string Table = Case.Table;
			Table.erase(0, Table.find_first_not_of(' '));
			Table.erase(Table.find_last_not_of(' ') + 1);
			EXPECT_EQ(ColumnsOnTheServer(Table), Case.ExpectedColumns);
		}
	}

	INSTANTIATE_TEST_SUITE_P(MySqlCreateDBTable, FCreateTableStatementTest, ::testing::ValuesIn(CreateTableCases), FCaseName());

	TEST_F(FCreateTableTest, WithoutShowErrorMsgTheResultIsTheSameAndNothingIsShown)
	{
		const TMap<FString, FString> Columns = MapOf({{"id", "INT"}});
		EXPECT_TRUE(UMySQLHelperFunctionLib::MySqlCreateDBTable(ConnectionObj, TEXT("quiet"), Columns, false));
		EXPECT_FALSE(UMySQLHelperFunctionLib::MySqlCreateDBTable(ConnectionObj, TEXT("quiet"), Columns, false));
		ExpectShown({});
	}

	TEST_F(FCreateTableTest, WithoutAConnectionTheMapIsNotReadAndNothingReachesTheServer)
	{
		ConnectionObj->DisConnectMySQL();
		const TMap<FString, FString> Columns = MapOf({{"id", "INT"}});
		const FGeneralLog Log;
		EXPECT_FALSE(UMySQLHelperFunctionLib::MySqlCreateDBTable(ConnectionObj, TEXT("unmade"), Columns, true));
		EXPECT_FALSE(UMySQLHelperFunctionLib::MySqlCreateDBTable(nullptr, TEXT("unmade"), Columns, true));
		EXPECT_EQ(Log.ReadStatements(), FTexts{});
		ExpectShown({MySQLTest::ConnectionFailureText, MySQLTest::ConnectionFailureText});
	}
}
