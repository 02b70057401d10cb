// MySqlDBExecute against the test server: the caller's text reaches the server unchanged on a
// connection of the call's own, and nothing of that connection outlives the call.

#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "GeneralLog.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

#include <optional>

using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	using FTexts = std::vector<std::string>;

	// Joining std::string values keeps a NUL inside Sql, so the expected message can hold text
	// beyond the point where the sent statement ends.
	std::string SuccessText(const std::string& Sql)
	{
		return "Successful Execution SQL [" + Sql + "]!";
	}

	std::string FailureText(const std::string& Sql)
	{
		return "Execution failed, please check SQL [" + Sql + "] statement!";
	}

	/** A scratch database with a table of texts, and the count of sessions before the test. */
	class FExecuteTest : public FMySQLSessionTest
	{
	protected:
		void SetUp() override
		{
			FMySQLSessionTest::SetUp();
			Root = MySQLTest::RootLogin();
			Admin = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
			// The utf8mb4 character set lets the column hold characters of four UTF-8 bytes, which
			// the non-ASCII test stores and reads back.
			TestDatabase::Execute(*Admin, "CREATE TABLE notes (v VARCHAR(64)) CHARACTER SET utf8mb4");
			// Counting comes last, so that Admin's session, which stays open for the whole test,
			// belongs to the baseline.
			CountSessionsBefore();
		}

		void TearDown() override
		{
			// Admin is connected to the scratch database, so its session ends before the base
			// fixture is torn down.
			Admin.reset();
			FMySQLSessionTest::TearDown();
		}

		// Messages are switched on here because the tests compare the shown text as well as the
		// result.
		bool Execute(const FString& Sql, const FString& Database)
		{
			return UMySQLHelperFunctionLib::MySqlDBExecute(Root.Host, Root.User, Root.Password, Database, Sql, true);
		}

		bool ExecuteInScratch(const FString& Sql)
		{
			return Execute(Sql, ScratchName());
		}

		MySQLTest::FLogin Root;
		std::unique_ptr<sql::Connection> Admin;
	};

	struct FOutcomeCase : FNamedCase
	{
		std::string Sql;
		/** The default schema: the scratch database, none, or one the server refuses. */
		enum EDatabase { InScratch, NoSchema, RefusedSchema } Database;
		// The expected return value; it also picks the success or failure text, except for a
		// refused schema, which has the connection failure text.
		bool bRuns;
		/** Whether the statement itself reaches the server. */
		bool bReachesTheServer;
	};

	const FOutcomeCase OutcomeCases[] = {
		{"StatementThatChangesRows", "INSERT INTO notes VALUES ('one')", FOutcomeCase::InScratch, true, true},
		{"StatementThatReturnsRows", "SELECT v FROM notes", FOutcomeCase::InScratch, true, true},
		{"WithoutDefaultSchema", "SELECT 1", FOutcomeCase::NoSchema, true, true},
		{"StatementTheServerRejects", "SELEKT 1", FOutcomeCase::InScratch, false, true},
		{"EmptyStatement", "", FOutcomeCase::InScratch, false, true},
		{"RefusedDefaultSchema", "SELECT 1", FOutcomeCase::RefusedSchema, false, false},
	};

	using FExecuteOutcomeTest = TCaseTest<FExecuteTest, FOutcomeCase>;

	TEST_P(FExecuteOutcomeTest, SendsTheTextUnchangedAndLeavesNoSession)
	{
		const FOutcomeCase& Case = GetParam();
		const FString Database = Case.Database == FOutcomeCase::InScratch ? ScratchName()
			: Case.Database == FOutcomeCase::RefusedSchema ? Text(Scratch->GetName() + "_missing")
			: FString();
		// The optional starts the log at once, before the call, and lets the test end it ahead of
		// the session count.
		std::optional<FGeneralLog> Log(std::in_place);

		EXPECT_EQ(Execute(Text(Case.Sql), Database), Case.bRuns);
		// The whole list is compared, so a changed, repeated or additional statement fails the
		// test too.
		EXPECT_EQ(Log->ReadStatements(EPreambleUse::Drop), Case.bReachesTheServer ? FTexts{Case.Sql} : FTexts{});
		// The log's own session ends with it, before the sessions are counted.
		Log.reset();
		ExpectSessions();
		// The refused schema is tested first: its bRuns is false as well, so it would otherwise
		// expect the statement's failure text.
		ExpectShown({Case.Database == FOutcomeCase::RefusedSchema ? MySQLTest::ConnectionFailureText
			: Case.bRuns ? SuccessText(Case.Sql)
			: FailureText(Case.Sql)});
	}

	INSTANTIATE_TEST_SUITE_P(MySqlDBExecute, FExecuteOutcomeTest, ::testing::ValuesIn(OutcomeCases), FCaseName());

	TEST_F(FExecuteTest, AWrongPasswordRunsNothing)
	{
		const MySQLTest::FLogin Refused = MySQLTest::WrongPasswordLogin();
		std::optional<FGeneralLog> Log(std::in_place);
		EXPECT_FALSE(UMySQLHelperFunctionLib::MySqlDBExecute(Refused.Host, Refused.User, Refused.Password, TEXT(""), TEXT("SELECT 1"), true));
		EXPECT_EQ(Log->ReadStatements(), FTexts{});
		Log.reset();
		ExpectSessions();
		ExpectShown({MySQLTest::ConnectionFailureText});
	}

	TEST_F(FExecuteTest, TextOutsideAsciiReachesTheServerAsUtf8)
	{
		// The escapes are UTF-8 sequences of two bytes (U+00E9), three (U+20AC) and four (U+1F600
		// and U+1D11E).
		const std::string Value = "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80 \xF0\x9D\x84\x9E";
		const std::string Sql = "INSERT INTO notes VALUES ('" + Value + "')";
		const FGeneralLog Log;

		ASSERT_TRUE(ExecuteInScratch(Text(Sql)));
		EXPECT_EQ(Log.ReadStatements(EPreambleUse::Drop), FTexts{Sql});
		// Reading the row through Admin's separate session checks what was stored, which the
		// logged bytes alone don't show.
		EXPECT_EQ(TestDatabase::QueryText(*Admin, "SELECT v FROM notes"), Value);
		ExpectShown({SuccessText(Sql)});
	}

	TEST_F(FExecuteTest, TextEndsAtItsFirstNulButTheMessageShowsItWhole)
	{
		const std::string Sent = "INSERT INTO notes VALUES ('before')";
		// The NUL is added as a counted string, since appending the literal "\0" would stop at its
		// terminator and add nothing.
		const std::string Passed = Sent + std::string(1, '\0') + "; DROP TABLE notes";
		const FGeneralLog Log;

		ASSERT_TRUE(ExecuteInScratch(Text(Passed)));
		EXPECT_EQ(Log.ReadStatements(EPreambleUse::Drop), FTexts{Sent});
		// A count of 1 shows both that the insert ran and that the DROP after the NUL did not, as
		// the table still exists.
		EXPECT_EQ(TestDatabase::QueryText(*Admin, "SELECT COUNT(*) FROM notes"), "1");
		ExpectShown({SuccessText(Passed)});
	}

	TEST_F(FExecuteTest, WhatAStatementSetsForItsConnectionIsGoneAtTheNextCall)
	{
		// User variables and temporary tables belong to one server session, so they reveal whether
		// a later call reuses the connection.
		ASSERT_TRUE(ExecuteInScratch(TEXT("SET @quarnatel_marker = 'still set'")));
		ASSERT_TRUE(ExecuteInScratch(TEXT("CREATE TEMPORARY TABLE scratch_rows (v INT)")));

		// An unset user variable reads as NULL, which COALESCE turns into 'gone'; a reused session
		// would store 'still set'.
		ASSERT_TRUE(ExecuteInScratch(TEXT("INSERT INTO notes VALUES (COALESCE(@quarnatel_marker, 'gone'))")));
		EXPECT_EQ(TestDatabase::QueryText(*Admin, "SELECT v FROM notes"), "gone");
		// The insert has to fail because the temporary table went with the session that created
		// it.
		EXPECT_FALSE(ExecuteInScratch(TEXT("INSERT INTO scratch_rows VALUES (1)")));
		ExpectSessions();
	}
}
