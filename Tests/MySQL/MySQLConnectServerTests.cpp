// Connections against the test server: ConnectMySQL with and without a default schema, the
// refusals, what the object stores and holds afterwards, and the sessions left on the server.

#include "ConnectorDoubles.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <optional>

using MySQLTest::Text;
using MySQLTest::Utf8;

namespace
{
	using FTexts = std::vector<std::string>;

	// The trailing space is part of the expected message, here and in the failure text.
	const char* const ConnectSuccessText = "The database connect Successful! ";
	// Expected for a wrong password, a missing database and a refused host alike, so the text
	// alone does not tell which of them failed.
	const char* const ConnectFailureText = "The database connection failed. Check whether the SQL statement or the database exists or not! ";

	/** A scratch database, the root login and a count of the sessions the server holds before the test. */
	class FConnectTest : public FMySQLSessionTest
	{
	protected:
		void SetUp() override
		{
			// This override hides the base's SetUp, so the base's has to be called here for the
			// fixture's own preparation to happen.
			FMySQLSessionTest::SetUp();
			Root = MySQLTest::RootLogin();
		}

		/** The default schema of the object's connection, read through the plugin's own query. */
		std::string DefaultSchemaOf(UMySQLConnectionObj* ConnectionObj)
		{
			// Selects DATABASE() from DUAL, which needs no real table and so also works on a
			// connection without a default schema. The plugin ends the column with "/@": schema
			// "x" reads as "x/@", and no schema as "/@".
			TArray<FString> Rows;
			// EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
			// that returns a value.
			EXPECT_TRUE(UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("DUAL"), Rows, TEXT("DATABASE()"), TEXT(""), false));
			// With any other number of rows the marker is returned, so Rows[0] is not read out of
			// range and the caller's comparison fails with a telling text.
			return Rows.Num() == 1 ? Utf8(Rows[0]) : "<no row>";
		}

		MySQLTest::FLogin Root;
	};

	/** What a connect attempt passes besides the root login. */
	enum class EAttempt
	{
		WithoutDatabase,
		WithDatabase,
		WrongPassword,
		// A login that is accepted, with the name of a schema that does not exist.
		RefusedDatabaseName,
		HostThatCarriesAPort,
	};

	// bConnects decides every expectation of the test: the return value, the pointer, the number
	// of sessions and the message.
	struct FConnectCase : FNamedCase
	{
		EAttempt Attempt;
		bool bConnects;
	};

	const FConnectCase ConnectCases[] = {
		{"WithoutDatabase", EAttempt::WithoutDatabase, true},
		{"WithDatabase", EAttempt::WithDatabase, true},
		{"WrongPassword", EAttempt::WrongPassword, false},
		{"RefusedDatabaseName", EAttempt::RefusedDatabaseName, false},
		{"HostThatCarriesAPort", EAttempt::HostThatCarriesAPort, false},
	};

	class FConnectAttemptTest : public FConnectTest, public ::testing::WithParamInterface<FConnectCase>
	{
	protected:
		MySQLTest::FLogin LoginOfTheAttempt() const
		{
			switch (GetParam().Attempt)
			{
			case EAttempt::WrongPassword:
				return MySQLTest::WrongPasswordLogin();
			case EAttempt::HostThatCarriesAPort:
				// The port is put into the host text itself: host "h" is passed as "h:3306", and
				// the attempt is expected to fail.
				return {Root.Host + TEXT(":3306"), Root.User, Root.Password};
			default:
				return Root;
			}
		}

		// The wrong password and the host with a port go with an empty name, so the database
		// cannot be the cause of their refusal.
		FString DatabaseOfTheAttempt() const
		{
			switch (GetParam().Attempt)
			{
			case EAttempt::WithDatabase:
				return ScratchName();
			case EAttempt::RefusedDatabaseName:
				// Built from the scratch database's name: "x" gives "x_missing".
				return ScratchName() + TEXT("_missing");
			default:
				return FString();
			}
		}
	};

	TEST_P(FConnectAttemptTest, ConnectsOrLeavesNeitherConnectionNorSession)
	{
		const MySQLTest::FLogin Login = LoginOfTheAttempt();
		const FString Database = DatabaseOfTheAttempt();
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();

		// The last argument asks for the message to be shown, which ExpectShown checks below;
		// tests that are not about messages pass false.
		EXPECT_EQ(ConnectionObj->ConnectMySQL(Login.Host, Login.User, Login.Password, Database, true), GetParam().bConnects);
		EXPECT_EQ(ConnectionObj->SqlConnection != nullptr, GetParam().bConnects);
		ExpectSessions(GetParam().bConnects ? 1 : 0);
		ExpectShown({GetParam().bConnects ? ConnectSuccessText : ConnectFailureText});
		if (GetParam().bConnects)
		{
			EXPECT_EQ(DefaultSchemaOf(ConnectionObj), Utf8(Database) + "/@");
			// This also answers false for an object without a connection, so it proves something
			// only together with the pointer check above.
			EXPECT_FALSE(ConnectionObj->GetMySQLConnectionStateIsClosed());
		}

		// Runs after a refused attempt too, when there is no connection to end, and must leave the
		// object and the server just the same.
		ConnectionObj->DisConnectMySQL();
		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);
		ExpectSessions();
	}

	INSTANTIATE_TEST_SUITE_P(ConnectMySQL, FConnectAttemptTest, ::testing::ValuesIn(ConnectCases), FCaseName());

	void ExpectStoredTexts(const UMySQLConnectionObj* ConnectionObj, const MySQLTest::FLogin& Login, const FString& Database)
	{
		EXPECT_EQ(Utf8(ConnectionObj->ConnectedHostIP), Utf8(Login.Host));
		EXPECT_EQ(Utf8(ConnectionObj->ConnectedUser), Utf8(Login.User));
		// Compared without printing: a password must not reach the test's output either.
		EXPECT_TRUE(ConnectionObj->ConnectedPassword.Equals(Login.Password, ESearchCase::CaseSensitive)) << "the stored password is not the latest attempt's";
		EXPECT_EQ(Utf8(ConnectionObj->ConnectedDatabaseName), Utf8(Database));
	}

	TEST_F(FConnectTest, TheStoredTextsFollowTheLatestAttemptWhateverItsOutcome)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, ScratchName(), false));
		ExpectStoredTexts(ConnectionObj, Root, ScratchName());

		// Differs from the first attempt in password and database name, so texts left over from
		// the success would be noticed.
		const MySQLTest::FLogin Refused = MySQLTest::WrongPasswordLogin();
		EXPECT_FALSE(ConnectionObj->ConnectMySQL(Refused.Host, Refused.User, Refused.Password, TEXT("other"), false));
		ExpectStoredTexts(ConnectionObj, Refused, TEXT("other"));
		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);

		// Disconnecting leaves them as they are.
		ConnectionObj->DisConnectMySQL();
		ExpectStoredTexts(ConnectionObj, Refused, TEXT("other"));
		ExpectSessions();
	}

	TEST_F(FConnectTest, ASecondConnectReplacesTheFirstConnectionOnTheServer)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, TEXT(""), false));
		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, ScratchName(), false));
		// One session and not two: the first connection has ended on the server, not just been
		// dropped by the object.
		ExpectSessions(1);
		// The first connect named no schema, so this answer can only come from the second
		// connection.
		EXPECT_EQ(DefaultSchemaOf(ConnectionObj), Scratch->GetName() + "/@");

		// A failing connect drops the connection held before it as well.
		EXPECT_FALSE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, ScratchName() + TEXT("_missing"), false));
		ExpectSessions();
	}

	TEST_F(FConnectTest, ConnectClosesAndDeletesTheConnectionHeldBefore)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		const FConnectorEvents Events = MakeConnectorEvents();
		// A double without a real connection inside. The object takes ownership and ConnectMySQL
		// deletes it, so Held must not be used afterwards; the shared Events outlive it and can
		// still be read.
		FScriptedConnection* Held = new FScriptedConnection(Events);
		ConnectionObj->SqlConnection = Held;

		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, TEXT(""), false));
		// The whole record is compared, so closing has to come before deletion, and a call of
		// isClosed or reconnect on the old connection would fail the test.
		EXPECT_EQ(*Events, (FTexts{"close", "delete connection"}));
		EXPECT_NE(ConnectionObj->SqlConnection, nullptr);
	}

	TEST_F(FConnectTest, AfterDisconnectTheObjectAnswersAsANewOne)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, TEXT(""), false));
		// An open connection is still asked to reconnect: the connector pings it.
		EXPECT_TRUE(ConnectionObj->ReConnectMySQL());
		ConnectionObj->DisConnectMySQL();
		// The second call finds no connection and must do no harm.
		ConnectionObj->DisConnectMySQL();

		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);
		// Without a connection the object does not report itself closed, so false here does not
		// mean that a connection is open.
		EXPECT_FALSE(ConnectionObj->GetMySQLConnectionStateIsClosed());
		EXPECT_FALSE(ConnectionObj->ReConnectMySQL());
		ExpectSessions();
	}

	TEST_F(FConnectTest, CollectingAnObjectThatHoldsAConnectionEndsItsSession)
	{
		UMySQLConnectionObj* ConnectionObj = NewObject<UMySQLConnectionObj>();
		ASSERT_TRUE(ConnectionObj->ConnectMySQL(Root.Host, Root.User, Root.Password, TEXT(""), false));
		ExpectSessions(1);
		// There is no DisConnectMySQL before this: collection alone has to end the session. The
		// local raw pointer does not keep the object alive and must not be used after it.
		CollectGarbage();
		ExpectSessions();
	}

	struct FConnectTestCase : FNamedCase
	{
		EAttempt Attempt;
		bool bConnects;
		/** The message with "<db>" standing for the database name passed. */
		const char* MessagePattern;
	};

	const FConnectTestCase ConnectTestCases[] = {
		{"WithoutDatabase", EAttempt::WithoutDatabase, true, "Successful connect database : [<db>] !"},
		{"WithDatabase", EAttempt::WithDatabase, true, "Successful connect database : [<db>] !"},
		{"RefusedDatabaseName", EAttempt::RefusedDatabaseName, false, "The database connection failed.Check whether the SQL statement or the database : [<db>] exists or not!"},
		{"WrongPassword", EAttempt::WrongPassword, false, "The database connection failed.Check whether the SQL statement or the database : [<db>] exists or not!"},
	};

	using FConnectTestTest = TCaseTest<FConnectTest, FConnectTestCase>;

	TEST_P(FConnectTestTest, AnswersWhetherAConnectionCanBeMadeAndLeavesNoneOpen)
	{
		const FConnectTestCase& Case = GetParam();
		const MySQLTest::FLogin Login = Case.Attempt == EAttempt::WrongPassword ? MySQLTest::WrongPasswordLogin() : Root;
		// Unlike in the ConnectMySQL cases, the wrong password goes with an existing database, so
		// the password is the only cause of failure and the message has a name to carry.
		const FString Database = Case.Attempt == EAttempt::WithDatabase ? ScratchName()
			: Case.Attempt == EAttempt::RefusedDatabaseName ? ScratchName() + TEXT("_missing")
			: Case.Attempt == EAttempt::WrongPassword ? ScratchName()
			: FString();

		EXPECT_EQ(UMySQLHelperFunctionLib::MySqlDBConnectTest(Login.Host, Login.User, Login.Password, Database, true), Case.bConnects);
		// The helper is given no connection object, so whatever it opens it must also close, after
		// a success as after a failure.
		ExpectSessions();
		// With no database the brackets stay empty: "Successful connect database : [] !".
		ExpectShown({MySQLTest::WithDatabaseName(Case.MessagePattern, Utf8(Database))});
	}

	INSTANTIATE_TEST_SUITE_P(MySqlDBConnectTest, FConnectTestTest, ::testing::ValuesIn(ConnectTestCases), FCaseName());
}
