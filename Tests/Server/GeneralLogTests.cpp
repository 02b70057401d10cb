/*
 * Runs statements against the server and compares them with what FGeneralLog reads back. Each test
 * creates the log before the connections it watches: their Connect records must be in the file, or
 * the connector's preamble would be returned as if the test had sent it. The cases cover texts
 * that span lines, prepared statements, the USE of a default schema and interleaved connections.
 */
#include "GeneralLog.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>
#include <cppconn/prepared_statement.h>
#include <cppconn/resultset.h>
#include <gtest/gtest.h>

namespace
{
	using FStatements = std::vector<std::string>;

	struct FStatementCase
	{
		// Becomes part of the test's name through FCaseName, so it must be unique in the table and
		// hold only letters, digits or underscores.
		const char* Name;
		std::string Text;
	};

	const FStatementCase StatementCases[] = {
		{"Ascii", "SELECT 1"},
		{"LineBreaks", "SELECT 'first\nsecond',\n'third'"},
		{"EmptyLineInside", "SELECT 'a\n\nb'"},
		{"CarriageReturnAndTab", "SELECT 'a\r\nb\tc'"},
		{"FourByteUtf8", "SELECT '😀 𝄞 𠜎'"},
		{"ZeroByte", std::string("SELECT 'a\0b'", 13)},
	};

	/** Names a case by its name alone in test listings. */
	void PrintTo(const FStatementCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class FGeneralLogStatementTest : public testing::TestWithParam<FStatementCase>
	{
	};
}

TEST_P(FGeneralLogStatementTest, ReadsBackTheStatementByteForByte)
{
	const std::string& Text = GetParam().Text;
	const FGeneralLog Log;
	{
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot();
		TestDatabase::QueryText(*Connection, Text);
	}
	EXPECT_EQ(Log.ReadStatements(), FStatements{Text});
}

INSTANTIATE_TEST_SUITE_P(GeneralLog, FGeneralLogStatementTest, testing::ValuesIn(StatementCases), FCaseName());

TEST(GeneralLog, ListsAPreparedStatementByItsPrepareText)
{
	const FGeneralLog Log;
	{
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot();
		std::unique_ptr<sql::PreparedStatement> Statement(Connection->prepareStatement("SELECT ? + 1"));
		Statement->setInt(1, 41);
		std::unique_ptr<sql::ResultSet> Result(Statement->executeQuery());
	}
	// The statement is listed once and with its placeholder: the text comes from the Prepare
	// record, while an Execute record, which would belong to the run with 41, is skipped by
	// ReadStatements.
	EXPECT_EQ(Log.ReadStatements(), FStatements{"SELECT ? + 1"});
}

TEST(GeneralLog, DropsTheConnectionPreambleButNotTheSameTextLater)
{
	const FScratchDatabase Scratch;
	const std::string Use = "USE " + TestDatabase::QuoteName(Scratch.GetName());
	const FGeneralLog Log;
	{
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot(Scratch.GetName());
		TestDatabase::Execute(*Connection, "SET autocommit=1");
		TestDatabase::Execute(*Connection, Use);
	}
	// With Keep, the USE for the default schema counts as the first real statement and ends the
	// preamble, so the SET after it stays although its text equals a preamble statement.
	EXPECT_EQ(Log.ReadStatements(EPreambleUse::Keep), (FStatements{Use, "SET autocommit=1", Use}));
	// With Drop, that first USE goes too. The second one stays, because the SET before it has
	// already ended the preamble.
	EXPECT_EQ(Log.ReadStatements(EPreambleUse::Drop), (FStatements{"SET autocommit=1", Use}));
}

TEST(GeneralLog, KeepsTheOrderOfStatementsFromSeveralConnections)
{
	const FGeneralLog Log;
	// Both connections are open before either sends a query, so their preambles must be tracked
	// separately, and the result must follow the order in the file instead of being grouped by
	// connection.
	std::unique_ptr<sql::Connection> First = FTestServer::Get().ConnectAsRoot();
	std::unique_ptr<sql::Connection> Second = FTestServer::Get().ConnectAsRoot();
	TestDatabase::QueryText(*First, "SELECT 'first'");
	TestDatabase::QueryText(*Second, "SELECT 'second'");
	TestDatabase::QueryText(*First, "SELECT 'third'");
	EXPECT_EQ(Log.ReadStatements(), (FStatements{"SELECT 'first'", "SELECT 'second'", "SELECT 'third'"}));
}
