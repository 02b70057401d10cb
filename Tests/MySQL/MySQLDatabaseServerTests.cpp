// MySqlCreateDB, MySqlDropDB and MySqlDropDBTable against the test server: the one prepared
// statement each sends, its outcome texts with the name as the caller gave it, the sessions that
// creating a database leaves (none), and the connection object that the drops only borrow.

#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "GeneralLog.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

#include <optional>

using MySQLTest::Replaced;
using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	using FTexts = std::vector<std::string>;

	enum class EDatabaseOperation
	{
		CreateDatabase,
		DropDatabase,
		DropTable,
	};

	/** What a case passes as the name. */
	enum class EName
	{
		/** The scratch database, which exists and which the connection object is connected to. */
		Scratch,
		/** A database name that no database has, outside ASCII. */
		Unused,
		/** The unused name between identifier quotes, with a blank on either side. */
		QuotedUnusedWithBlanks,
		/** The case's own text. */
		Given,
	};

	struct FDatabaseCase : FNamedCase
	{
		EDatabaseOperation Operation;
		EName NameKind;
		const char* GivenName;
		bool bExpectedResult;
		/** As the general log shows it, "<name>" for the name passed; none when the server refuses to prepare it. */
		const char* ExpectedStatement;
		/** "<name>" for the name passed, "<db>" for the scratch database's. */
		const char* ExpectedText;
	};

	const char* const CreateSuccess = "Successful database [<name>]creation!";
	const char* const CreateFailure = "Execution failed, please check that SQL statement or database [<name>]already exists!";
	const char* const DropSuccess = "Successful Drop database [<name>]!";
	const char* const DropDatabaseFailure = "Execution failed, please check that SQL statement or database [<name>]is not exists!";
	const char* const DropTableFailure = "Execution failed, please check that SQL statement or table [<name>] in database[<db>] is not exists!";

	const FDatabaseCase DatabaseCases[] = {
		{"CreateANewDatabase", EDatabaseOperation::CreateDatabase, EName::Unused, "", true, "CREATE DATABASE <name>", CreateSuccess},
		{"CreateAQuotedNameKeepsItsQuotesAndBlanks", EDatabaseOperation::CreateDatabase, EName::QuotedUnusedWithBlanks, "", true, "CREATE DATABASE <name>", CreateSuccess},
		{"CreateAnExistingDatabase", EDatabaseOperation::CreateDatabase, EName::Scratch, "", false, "CREATE DATABASE <name>", CreateFailure},
		{"CreateWithoutName", EDatabaseOperation::CreateDatabase, EName::Given, "", false, nullptr, CreateFailure},
		{"DropTheConnectedDatabase", EDatabaseOperation::DropDatabase, EName::Scratch, "", true, "Drop DATABASE <name>", DropSuccess},
		{"DropAMissingDatabase", EDatabaseOperation::DropDatabase, EName::Unused, "", false, "Drop DATABASE <name>", DropDatabaseFailure},
		{"DropDatabaseWithoutName", EDatabaseOperation::DropDatabase, EName::Given, "", false, nullptr, DropDatabaseFailure},
		{"DropATable", EDatabaseOperation::DropTable, EName::Given, "items", true, "Drop TABLE <name>", DropSuccess},
		{"DropATableNameWithBlanks", EDatabaseOperation::DropTable, EName::Given, " items ", true, "Drop TABLE <name>", DropSuccess},
		{"DropAMissingTable", EDatabaseOperation::DropTable, EName::Given, "missing", false, "Drop TABLE <name>", DropTableFailure},
		{"DropATableOfAnotherDatabaseNamesTheConnectedOne", EDatabaseOperation::DropTable, EName::Given, "mysql.missing", false, "Drop TABLE <name>", DropTableFailure},
		{"DropTableWithoutName", EDatabaseOperation::DropTable, EName::Given, "", false, nullptr, DropTableFailure},
	};

	/** The general log drops the blanks that end a statement before it writes it. */
	std::string AsLogged(std::string Statement)
	{
		while (!Statement.empty() && Statement.back() == ' ')
		{
			Statement.pop_back();
		}
		return Statement;
	}

	/**
	 * A scratch database with a table, a connection object connected to it, a reserved database
	 * name that nothing uses yet, and the sessions counted once the object is connected.
	 */
	class FDatabaseTest : public FMySQLSessionTest
	{
	protected:
		void SetUp() override
		{
			FMySQLSessionTest::SetUp();
			Unused.emplace(EScratchDatabase::NameOnly, "quarnatel_cr\xC3\xA9\xC3\xA9");
			Admin = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
			TestDatabase::Execute(*Admin, "CREATE TABLE items (id INT)");
			Root = MySQLTest::RootLogin();
			ConnectionObj = NewConnectionObject();
			ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, ScratchName(), false));
			CountSessionsBefore();
		}

		void TearDown() override
		{
			Admin.reset();
			FMySQLSessionTest::TearDown();
			Unused.reset();
		}

		std::string NameOf(const FDatabaseCase& Case) const
		{
			switch (Case.NameKind)
			{
			case EName::Scratch:
				return Scratch->GetName();
			case EName::Unused:
				return Unused->GetName();
			case EName::QuotedUnusedWithBlanks:
				return " `" + Unused->GetName() + "` ";
			case EName::Given:
				break;
			}
			return Case.GivenName;
		}

		bool Run(EDatabaseOperation Operation, const FString& Name, bool bShowErrorMsg = true)
		{
			switch (Operation)
			{
			case EDatabaseOperation::CreateDatabase:
				return UMySQLHelperFunctionLib::MySqlCreateDB(Root.Host, Root.User, Root.Password, Name, bShowErrorMsg);
			case EDatabaseOperation::DropDatabase:
				return UMySQLHelperFunctionLib::MySqlDropDB(ConnectionObj, Name, bShowErrorMsg);
			case EDatabaseOperation::DropTable:
				return UMySQLHelperFunctionLib::MySqlDropDBTable(ConnectionObj, Name, bShowErrorMsg);
			}
			return false;
		}

		bool DatabaseExists(const std::string& Name) const
		{
			return TestDatabase::QueryText(*Admin, "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '" + Name + "'") == "1";
		}

		/** The server's id of the object's session, read through the plugin's own query. */
		std::string SessionIdOfTheObject()
		{
			TArray<FString> Rows;
			EXPECT_TRUE(UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("DUAL"), Rows, TEXT("CONNECTION_ID()"), TEXT(""), false));
			return Rows.Num() == 1 ? Utf8(Rows[0]) : "<no row>";
		}

		std::optional<FScratchDatabase> Unused;
		std::unique_ptr<sql::Connection> Admin;
		MySQLTest::FLogin Root;
		UMySQLConnectionObj* ConnectionObj = nullptr;
	};

	using FDatabaseStatementTest = TCaseTest<FDatabaseTest, FDatabaseCase>;

	TEST_P(FDatabaseStatementTest, PreparesTheKeywordAndTheNameAndAnswersByTheOutcome)
	{
		const FDatabaseCase& Case = GetParam();
		const std::string Name = NameOf(Case);
		const std::string SessionBefore = SessionIdOfTheObject();
		sql::Connection* const Held = ConnectionObj->SqlConnection;
		std::optional<FGeneralLog> Log(std::in_place);

		EXPECT_EQ(Run(Case.Operation, Text(Name)), Case.bExpectedResult);
		EXPECT_EQ(Log->ReadStatements(), Case.ExpectedStatement ? FTexts{AsLogged(Replaced(Case.ExpectedStatement, "<name>", Name))} : FTexts{});
		ExpectShown({MySQLTest::WithDatabaseName(Replaced(Case.ExpectedText, "<name>", Name), Scratch->GetName())});

		// Creating a database leaves no session; the drops keep the object's connection as it was.
		Log.reset();
		ExpectSessions();
		EXPECT_EQ(ConnectionObj->SqlConnection, Held);
		EXPECT_EQ(SessionIdOfTheObject(), SessionBefore);
		EXPECT_EQ(Utf8(ConnectionObj->ConnectedDatabaseName), Scratch->GetName());
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FDatabaseStatementTest, ::testing::ValuesIn(DatabaseCases), FCaseName());

	TEST_F(FDatabaseTest, CreatedAndDroppedDatabasesComeAndGoOnTheServer)
	{
		const std::string Name = Unused->GetName();
		ASSERT_TRUE(Run(EDatabaseOperation::CreateDatabase, Text(Name), false));
		EXPECT_TRUE(DatabaseExists(Name));
		ASSERT_TRUE(Run(EDatabaseOperation::DropDatabase, Text(Name), false));
		EXPECT_FALSE(DatabaseExists(Name));
		ASSERT_TRUE(Run(EDatabaseOperation::DropTable, TEXT("items"), false));
		EXPECT_EQ(TestDatabase::QueryText(*Admin, "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"), "0");
		ExpectShown({});
	}

	TEST_F(FDatabaseTest, CreatingADatabaseWithARefusedLoginPreparesNothingAndLeavesNoSession)
	{
		const MySQLTest::FLogin Refused = MySQLTest::WrongPasswordLogin();
		std::optional<FGeneralLog> Log(std::in_place);
		EXPECT_FALSE(UMySQLHelperFunctionLib::MySqlCreateDB(Refused.Host, Refused.User, Refused.Password, Text(Unused->GetName()), true));
		EXPECT_EQ(Log->ReadStatements(), FTexts{});
		Log.reset();
		ExpectSessions();
		EXPECT_FALSE(DatabaseExists(Unused->GetName()));
		ExpectShown({MySQLTest::ConnectionFailureText});
	}

	TEST_F(FDatabaseTest, DropTableFailureNamesTheEmptyDatabaseNameOfTheLatestConnect)
	{
		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, TEXT(""), false));
		EXPECT_FALSE(Run(EDatabaseOperation::DropTable, Text(Scratch->GetName() + ".missing")));
		ExpectShown({"Execution failed, please check that SQL statement or table [" + Scratch->GetName() + ".missing] in database[] is not exists!"});
	}

	struct FWithoutConnectionCase : FNamedCase
	{
		EDatabaseOperation Operation;
	};

	const FWithoutConnectionCase WithoutConnectionCases[] = {
		{"DropDatabase", EDatabaseOperation::DropDatabase},
		{"DropTable", EDatabaseOperation::DropTable},
	};

	using FDropWithoutConnectionTest = TCaseTest<FDatabaseTest, FWithoutConnectionCase>;

	TEST_P(FDropWithoutConnectionTest, AfterDisconnectADropGivesTheConnectionFailureAndPreparesNothing)
	{
		ConnectionObj->DisConnectMySQL();
		const FGeneralLog Log;
		EXPECT_FALSE(Run(GetParam().Operation, Text(Scratch->GetName())));
		EXPECT_EQ(Log.ReadStatements(), FTexts{});
		EXPECT_TRUE(DatabaseExists(Scratch->GetName()));
		ExpectShown({MySQLTest::ConnectionFailureText});
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FDropWithoutConnectionTest, ::testing::ValuesIn(WithoutConnectionCases), FCaseName());
}
