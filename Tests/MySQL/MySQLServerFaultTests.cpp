// Real faults of the server under a connection object and the own-connection functions: a
// session killed from another connection, the server killed by a signal in the middle of a
// query and started again, and connects that cannot succeed (refused login, unknown
// database, a host nothing answers on), which must leave no session behind.

#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/connection.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

using MySQLTest::ConnectionFailureText;
using MySQLTest::Utf8;

namespace
{
	const char* const QuerySuccessText = "Searched data successfully!";
	const char* const QueryFailureText = "Searched failed, check SQL statement!";

	/** The session id of the object's connection, read through the plugin's own query; empty when the query fails. */
	std::string SessionIdOf(UMySQLConnectionObj* ConnectionObj)
	{
		TArray<FString> Rows;
		if (!UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("DUAL"), Rows, TEXT("CONNECTION_ID()"), TEXT(""), true) || Rows.Num() != 1)
		{
			return std::string();
		}
		return Utf8(Rows[0]);
	}

	/** Starts the server again at the end of a test that killed it, whatever the test's outcome. */
	struct FServerRestorer
	{
		~FServerRestorer()
		{
			if (!TestServerProcess::IsRunning())
			{
				TestServerProcess::Restart();
			}
		}
	};

	class FServerFaultTest : public FMySQLTest
	{
	protected:
		UMySQLConnectionObj* ConnectedObject()
		{
			const MySQLTest::FLogin Root = MySQLTest::RootLogin();
			UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
			EXPECT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, TEXT(""), false));
			return ConnectionObj;
		}
	};

	TEST_F(FServerFaultTest, ASessionKilledFromAnotherConnectionFailsOnceAndReconnects)
	{
		UMySQLConnectionObj* ConnectionObj = ConnectedObject();
		const std::string SessionId = SessionIdOf(ConnectionObj);
		ASSERT_FALSE(SessionId.empty());
		{
			std::unique_ptr<sql::Connection> Killer = FTestServer::Get().ConnectAsRoot();
			TestDatabase::Execute(*Killer, "KILL CONNECTION " + SessionId.substr(0, SessionId.size() - 2));
		}
		Engine().ClearOnScreenDebugMessages();

		// The connector still takes the connection for open: the statement is what fails.
		EXPECT_FALSE(ConnectionObj->GetMySQLConnectionStateIsClosed());
		EXPECT_EQ(SessionIdOf(ConnectionObj), "");
		ExpectShown({QueryFailureText});
		EXPECT_TRUE(ConnectionObj->ReConnectMySQL());
		const std::string NewSessionId = SessionIdOf(ConnectionObj);
		EXPECT_FALSE(NewSessionId.empty());
		EXPECT_NE(NewSessionId, SessionId);
	}

	TEST_F(FServerFaultTest, AServerKilledDuringAQueryGivesTheFailureAndTheObjectReconnectsOnceItIsBack)
	{
		FServerRestorer Restorer;
		UMySQLConnectionObj* ConnectionObj = ConnectedObject();
		ASSERT_FALSE(SessionIdOf(ConnectionObj).empty());
		Engine().ClearOnScreenDebugMessages();

		// The kill comes while the query waits on the server.
		std::future<void> Killer = std::async(std::launch::async, []
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(500));
			TestServerProcess::Kill(SIGKILL);
		});
		const auto Start = std::chrono::steady_clock::now();
		TArray<FString> Rows;
		const bool bQueried = UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("DUAL"), Rows, TEXT("SLEEP(20)"), TEXT(""), true);
		const auto Elapsed = std::chrono::steady_clock::now() - Start;
		Killer.get();

		EXPECT_FALSE(bQueried);
		EXPECT_EQ(Rows.Num(), 0);
		EXPECT_LT(Elapsed, std::chrono::seconds(10));
		ExpectShown({QueryFailureText});

		// While the server is away, reopening fails and the object keeps its connection.
		EXPECT_FALSE(ConnectionObj->ReConnectMySQL());
		EXPECT_NE(ConnectionObj->SqlConnection, nullptr);

		TestServerProcess::Restart();
		EXPECT_TRUE(ConnectionObj->ReConnectMySQL());
		Engine().ClearOnScreenDebugMessages();
		EXPECT_FALSE(SessionIdOf(ConnectionObj).empty());
		ExpectShown({QuerySuccessText});
	}

	/** A connect that cannot succeed. */
	enum class EUnreachable
	{
		RefusedLogin,
		UnknownDatabase,
		HostNothingAnswersOn,
	};

	/** A function that connects on its own: the connection object's connect, or an own-connection function. */
	enum class EConnectingFunction
	{
		ConnectMySQL,
		MySqlDBConnectTest,
		MySqlDBExecute,
	};

	struct FUnreachableCase
	{
		const char* Name;
		EUnreachable Fault;
		EConnectingFunction Function;
		const char* ExpectedText;
	};

	const char* const ConnectFailureText = "The database connection failed. Check whether the SQL statement or the database exists or not! ";

	const TCHAR* const MissingDatabase = TEXT("quarnatel_no_such_database");

	/** MySqlDBConnectTest names the database in its failure text. */
	std::string ConnectTestFailureText(const FString& Database)
	{
		return "The database connection failed.Check whether the SQL statement or the database : [" + Utf8(Database) + "] exists or not!";
	}

	const FUnreachableCase UnreachableCases[] = {
		{"ConnectMySQLRefusedLogin", EUnreachable::RefusedLogin, EConnectingFunction::ConnectMySQL, ConnectFailureText},
		{"ConnectMySQLUnknownDatabase", EUnreachable::UnknownDatabase, EConnectingFunction::ConnectMySQL, ConnectFailureText},
		{"ConnectMySQLHostNothingAnswersOn", EUnreachable::HostNothingAnswersOn, EConnectingFunction::ConnectMySQL, ConnectFailureText},
		{"ConnectTestRefusedLogin", EUnreachable::RefusedLogin, EConnectingFunction::MySqlDBConnectTest, nullptr},
		{"ConnectTestUnknownDatabase", EUnreachable::UnknownDatabase, EConnectingFunction::MySqlDBConnectTest, nullptr},
		{"ConnectTestHostNothingAnswersOn", EUnreachable::HostNothingAnswersOn, EConnectingFunction::MySqlDBConnectTest, nullptr},
		{"ExecuteRefusedLogin", EUnreachable::RefusedLogin, EConnectingFunction::MySqlDBExecute, ConnectionFailureText},
		{"ExecuteUnknownDatabase", EUnreachable::UnknownDatabase, EConnectingFunction::MySqlDBExecute, ConnectionFailureText},
		{"ExecuteHostNothingAnswersOn", EUnreachable::HostNothingAnswersOn, EConnectingFunction::MySqlDBExecute, ConnectionFailureText},
	};

	using FUnreachableTest = TCaseTest<FServerFaultTest, FUnreachableCase>;

	TEST_P(FUnreachableTest, FailsWithItsTextAndLeavesNoSession)
	{
		const FUnreachableCase& Case = GetParam();
		MySQLTest::FLogin Login = Case.Fault == EUnreachable::RefusedLogin ? MySQLTest::WrongPasswordLogin() : MySQLTest::RootLogin();
		FString Database;
		if (Case.Fault == EUnreachable::UnknownDatabase)
		{
			Database = MissingDatabase;
		}
		if (Case.Fault == EUnreachable::HostNothingAnswersOn)
		{
			// Loopback, where the server does not listen: refused at once, whatever the network.
			Login.Host = TEXT("127.0.0.2");
		}
		const MySQLTest::FSessionCounter Sessions;
		const int64_t SessionsBefore = Sessions.Count();

		bool bResult = true;
		switch (Case.Function)
		{
		case EConnectingFunction::ConnectMySQL:
		{
			UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
			bResult = ConnectionObj->ConnectMySQL(Login.Host, Login.User, Login.Password, Database, true);
			EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);
			break;
		}
		case EConnectingFunction::MySqlDBConnectTest:
			bResult = UMySQLHelperFunctionLib::MySqlDBConnectTest(Login.Host, Login.User, Login.Password, Database, true);
			break;
		case EConnectingFunction::MySqlDBExecute:
			bResult = UMySQLHelperFunctionLib::MySqlDBExecute(Login.Host, Login.User, Login.Password, Database, TEXT("DO 1"), true);
			break;
		}

		EXPECT_FALSE(bResult);
		EXPECT_EQ(Sessions.CountSettledAt(SessionsBefore), SessionsBefore);
		ExpectShown({Case.ExpectedText ? Case.ExpectedText : ConnectTestFailureText(Database)});
	}

	INSTANTIATE_TEST_SUITE_P(RealFaults, FUnreachableTest, ::testing::ValuesIn(UnreachableCases), FCaseName());
}
