// MySqlDBInsertSingleData, MySqlDBUpdateSingleData and MySqlDBDeleteSingleData against the test
// server: the statement texts that reach it, the rows they leave, and the outcome of each path.

#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "GeneralLog.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

using MySQLTest::Text;

namespace
{
	using FTexts = std::vector<std::string>;

	const char* const InsertSuccess = "Successful insertion of data!";
	const char* const InsertFailure = "Insert failed, check whether the SQL statement is Incorrect or database data has already exists!";
	const char* const UpdateSuccess = "Update data successfully!";
	const char* const UpdateZeroRows = "Update successfully, but 0 rows of data are updated!";
	const char* const UpdateFailure = "Update failed, check SQL statement is Incorrect or whether the data is not exists!";
	const char* const DeleteSuccess = "Delete data successfully!";
	const char* const DeleteZeroRows = "Delete successfully, but 0 rows of data are Deleted!";
	const char* const DeleteFailure = "Delete failed, check SQL statement is Incorrect or database whether the data exists!";

	enum class ERowChange
	{
		Insert,
		Update,
		Delete,
	};

	struct FRowChangeCase : FNamedCase
	{
		ERowChange Change;
		const char* Table;
		/** Insert: the column list; update: the assignments; delete: the condition. */
		const char* First;
		/** Insert: the value list; update: the condition; delete: unused. */
		const char* Second;
		/** As the general log shows it, which drops the blanks that end a statement. */
		const char* ExpectedStatement;
		bool bExpectedResult;
		const char* ExpectedText;
		/** The table's rows afterwards, "name=score" by name. */
		const char* ExpectedRows;
	};

	const FRowChangeCase RowChangeCases[] = {
		{"InsertComposesColumnsAndValues", ERowChange::Insert, "scores", "name,score", "'ann',3",
			"INSERT INTO scores( name,score)VALUES('ann',3)", true, InsertSuccess, "ann=3,bob=1,cid=2"},
		{"InsertKeepsTheBlanksOfTheCallersTexts", ERowChange::Insert, "scores", " name , score ", " 'dan' , 4 ",
			"INSERT INTO scores(  name , score )VALUES( 'dan' , 4 )", true, InsertSuccess, "bob=1,cid=2,dan=4"},
		{"InsertSendsTextOutsideAsciiAsUtf8", ERowChange::Insert, "scores", "name,score", "'h\xC3\xA9 \xF0\x9F\x98\x80',5",
			"INSERT INTO scores( name,score)VALUES('h\xC3\xA9 \xF0\x9F\x98\x80',5)", true, InsertSuccess, "bob=1,cid=2,h\xC3\xA9 \xF0\x9F\x98\x80=5"},
		{"InsertOfADuplicateKeyFails", ERowChange::Insert, "scores", "name,score", "'bob',9",
			"INSERT INTO scores( name,score)VALUES('bob',9)", false, InsertFailure, "bob=1,cid=2"},
		{"InsertWithoutTableNameFails", ERowChange::Insert, "", "name,score", "'ann',3",
			"INSERT INTO ( name,score)VALUES('ann',3)", false, InsertFailure, "bob=1,cid=2"},
		{"UpdateChangesTheMatchingRows", ERowChange::Update, "scores", "score = score + 10", "name = 'bob'",
			"UPDATE scores SET score = score + 10 WHERE name = 'bob'", true, UpdateSuccess, "bob=11,cid=2"},
		{"UpdateOfNoRowIsFalse", ERowChange::Update, "scores", "score = 0", "name = 'zed'",
			"UPDATE scores SET score = 0 WHERE name = 'zed'", false, UpdateZeroRows, "bob=1,cid=2"},
		{"UpdateWithoutConditionKeepsTheWhereAndFails", ERowChange::Update, "scores", "score = 0", "",
			"UPDATE scores SET score = 0 WHERE", false, UpdateFailure, "bob=1,cid=2"},
		{"UpdateOfAMissingColumnFails", ERowChange::Update, "scores", "colour = 'red'", "name = 'bob'",
			"UPDATE scores SET colour = 'red' WHERE name = 'bob'", false, UpdateFailure, "bob=1,cid=2"},
		{"DeleteRemovesTheMatchingRows", ERowChange::Delete, "scores", "name = 'cid'", "",
			"DELETE FROM scores WHERE name = 'cid'", true, DeleteSuccess, "bob=1"},
		{"DeleteOfNoRowIsFalse", ERowChange::Delete, "scores", "score > 100", "",
			"DELETE FROM scores WHERE score > 100", false, DeleteZeroRows, "bob=1,cid=2"},
		{"DeleteWithoutConditionKeepsTheWhereAndFails", ERowChange::Delete, "scores", "", "",
			"DELETE FROM scores WHERE", false, DeleteFailure, "bob=1,cid=2"},
		{"DeleteWithoutTableNameFails", ERowChange::Delete, "", "name = 'bob'", "",
			"DELETE FROM  WHERE name = 'bob'", false, DeleteFailure, "bob=1,cid=2"},
	};

	/** A table of two rows in a scratch database, and a connection object connected to it. */
	class FRowChangeTest : public FMySQLConnectedTest, public ::testing::WithParamInterface<std::tuple<FRowChangeCase, bool>>
	{
	protected:
		void SetUp() override
		{
			FMySQLConnectedTest::SetUp();
			TestDatabase::Execute(*Admin, "CREATE TABLE scores (name VARCHAR(32) PRIMARY KEY, score INT) CHARACTER SET utf8mb4");
			TestDatabase::Execute(*Admin, "INSERT INTO scores VALUES ('bob', 1), ('cid', 2)");
		}

		bool Change(const FRowChangeCase& Case, bool bShowErrorMsg)
		{
			switch (Case.Change)
			{
			case ERowChange::Insert:
				return UMySQLHelperFunctionLib::MySqlDBInsertSingleData(ConnectionObj, Text(Case.Table), Text(Case.First), Text(Case.Second), bShowErrorMsg);
			case ERowChange::Update:
				return UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(ConnectionObj, Text(Case.Table), Text(Case.First), Text(Case.Second), bShowErrorMsg);
			case ERowChange::Delete:
				return UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(ConnectionObj, Text(Case.Table), Text(Case.First), bShowErrorMsg);
			}
			return false;
		}

		std::string Rows() const
		{
			return TestDatabase::QueryText(*Admin, "SELECT COALESCE(GROUP_CONCAT(name, '=', score ORDER BY name SEPARATOR ','), '') FROM scores");
		}
	};

	TEST_P(FRowChangeTest, SendsItsStatementAndAnswersByTheOutcome)
	{
		const FRowChangeCase& Case = std::get<0>(GetParam());
		const bool bShowErrorMsg = std::get<1>(GetParam());
		const FGeneralLog Log;

		EXPECT_EQ(Change(Case, bShowErrorMsg), Case.bExpectedResult);
		EXPECT_EQ(Log.ReadStatements(), FTexts{Case.ExpectedStatement});
		EXPECT_EQ(Rows(), Case.ExpectedRows);
		ExpectShown(bShowErrorMsg ? FTexts{Case.ExpectedText} : FTexts{});
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FRowChangeTest, ::testing::Combine(::testing::ValuesIn(RowChangeCases), ::testing::Bool()),
		[](const ::testing::TestParamInfo<std::tuple<FRowChangeCase, bool>>& Info)
		{
			return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "_Shown" : "_NotShown");
		});

	using FInsertTest = FMySQLConnectedTest;

	TEST_F(FInsertTest, AnInsertThatReturnsRowsLeavesTheConnectionUsable)
	{
		TestDatabase::Execute(*Admin, "CREATE TABLE scores (name VARCHAR(32) PRIMARY KEY, score INT)");

		// The caller's value list may end the statement in a RETURNING clause, so that the
		// server answers the insert with rows, which nobody reads.
		EXPECT_TRUE(UMySQLHelperFunctionLib::MySqlDBInsertSingleData(ConnectionObj, TEXT("scores"), TEXT("name,score"), TEXT("'ann',3) RETURNING (score"), true));
		EXPECT_EQ(TestDatabase::QueryText(*Admin, "SELECT COUNT(*) FROM scores"), "1");

		// The next operation on the same connection object runs as if the rows had not been there.
		TArray<FString> Rows;
		EXPECT_TRUE(UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("scores"), Rows, TEXT("name"), TEXT(""), true));
		EXPECT_EQ(Rows.Num(), 1);
		ExpectShown({"Searched data successfully!", InsertSuccess});
	}
}
