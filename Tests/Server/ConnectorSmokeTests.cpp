/*
 * Checks against a running server that connections made through the connector behave as the other
 * helpers need. The tests get their connections from the shared FTestServer and judge the outcome
 * by SQL results, error codes or the general log. Connections and scratch databases end with their
 * owning objects, so the inner scopes and the reset() call decide when the server sees them go.
 */
#include "GeneralLog.h"
#include "TestServer.h"

#include <cppconn/connection.h>
#include <cppconn/exception.h>
#include <gtest/gtest.h>

namespace
{
	constexpr int AccessDeniedToDatabase = 1044;

	int64_t CountDatabasesNamed(sql::Connection& Connection, const std::string& Name)
	{
		// The count arrives as text and is 1 or 0, since SCHEMATA has one row for each database.
		return std::stoll(TestDatabase::QueryText(Connection, "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '" + Name + "'"));
	}
}

TEST(ConnectorSmokeTests, RootConnectsOverTcp)
{
	const FTestServer& Server = FTestServer::Get();
	std::unique_ptr<sql::Connection> Connection = Server.ConnectAsRoot();

	EXPECT_EQ(TestDatabase::QueryText(*Connection, "SELECT 1"), "1");
	// Over the socket the server would see root@localhost.
	EXPECT_EQ(TestDatabase::QueryText(*Connection, "SELECT CURRENT_USER()"), Server.User + "@" + Server.Host);
}

TEST(ConnectorSmokeTests, ScratchDatabaseLivesAsLongAsItsObject)
{
	const FTestServer& Server = FTestServer::Get();
	std::unique_ptr<sql::Connection> Connection = Server.ConnectAsRoot();
	std::string Name;
	{
		// Objects go in reverse order at the end of this scope: InScratch closes first, then
		// Scratch goes. The count after the scope therefore looks at the server when both are
		// gone.
		FScratchDatabase Scratch;
		Name = Scratch.GetName();
		EXPECT_EQ(CountDatabasesNamed(*Connection, Name), 1);
		std::unique_ptr<sql::Connection> InScratch = Server.ConnectAsRoot(Name);
		EXPECT_EQ(TestDatabase::QueryText(*InScratch, "SELECT DATABASE()"), Name);
	}
	EXPECT_EQ(CountDatabasesNamed(*Connection, Name), 0);
}

TEST(ConnectorSmokeTests, PlainUserIsRefusedCreatingADatabase)
{
	std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsPlainUser();
	// Reserved, so that a wrongly granted privilege leaves nothing behind.
	const FScratchDatabase Reserved(EScratchDatabase::NameOnly);
	try
	{
		TestDatabase::Execute(*Connection, "CREATE DATABASE " + TestDatabase::QuoteName(Reserved.GetName()));
		// Reached only if the statement above did not throw; an SQLException goes to the handler,
		// which checks that the refusal has the expected reason.
		FAIL() << "the unprivileged account created a database";
	}
	catch (const sql::SQLException& Error)
	{
		EXPECT_EQ(Error.getErrorCode(), AccessDeniedToDatabase) << Error.what();
	}
}

TEST(ConnectorSmokeTests, DeletingAConnectionEndsItsSession)
{
	const FTestServer& Server = FTestServer::Get();
	std::unique_ptr<sql::Connection> Observer = Server.ConnectAsRoot();
	// Counted with Observer already connected, so that opening and closing Connection accounts for
	// the step to Before + 1 and back.
	const int64_t Before = TestDatabase::CountClientSessions(*Observer);

	std::unique_ptr<sql::Connection> Connection = Server.ConnectAsRoot();
	EXPECT_EQ(TestDatabase::CountClientSessionsSettledAt(*Observer, Before + 1), Before + 1);
	Connection.reset();
	EXPECT_EQ(TestDatabase::CountClientSessionsSettledAt(*Observer, Before), Before);
}

TEST(ConnectorSmokeTests, GeneralLogReadsBackNonAsciiStatementByteForByte)
{
	const std::string Statement = "SELECT 'Grüße aus Zürich, 東京, 😀'";
	const FGeneralLog Log;
	{
		// The inner scope closes this connection before the log is read.
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot();
		TestDatabase::QueryText(*Connection, Statement);
	}
	EXPECT_EQ(Log.ReadStatements(), std::vector<std::string>{Statement});
}
