// The connection object and the connection check on paths that need no server: no connection,
// and connections (test doubles) that report themselves closed, do not reopen, or throw.

#include "ConnectorDoubles.h"
#include "MySQLConnection.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "CaseTables.h"

#include <cppconn/exception.h>

#include <gtest/gtest.h>

using MySQLTest::ConnectionFailureText;
using MySQLTest::Utf8;

namespace
{
	using FEvents = std::vector<std::string>;

	// A query shows this text when an exception stops it. A connection check that merely answers
	// false gives ConnectionFailureText instead, so the two texts tell the two outcomes apart.
	const char* const QueryFailureText = "Searched failed, check SQL statement!";

	/** A connection object that holds a scripted connection. */
	class FConnectionObjTest : public FMySQLTest
	{
	protected:
		// The connection object owns what it is given here: DisConnectMySQL or its destruction
		// deletes the connection, and the returned reference dangles from then on. The old pointer
		// is overwritten without being released, so call this only on an object that holds no
		// connection.
		FScriptedConnection& GiveScriptedConnection(UMySQLConnectionObj* ConnectionObj)
		{
			FScriptedConnection* Connection = new FScriptedConnection(Events);
			ConnectionObj->SqlConnection = Connection;
			return *Connection;
		}

		/** A query whose connection check fails or throws never gets as far as a statement. */
		bool QueryUnreachable(UMySQLConnectionObj* ConnectionObj, TArray<FString>& Rows)
		{
			// The final true asks for the outcome text to be shown, which the tests then compare
			// through ExpectShown.
			return UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("t"), Rows, TEXT(""), TEXT(""), true);
		}

		// Shared between the test and the scripted connections it hands out, which record their
		// calls here in order. Tests compare the whole list, so one extra or missing call fails
		// them.
		FConnectorEvents Events = MakeConnectorEvents();
	};

	TEST_F(FConnectionObjTest, ANewObjectHoldsNoConnectionAndFourEmptyTexts)
	{
		const UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);
		EXPECT_TRUE(ConnectionObj->ConnectedHostIP.IsEmpty());
		EXPECT_TRUE(ConnectionObj->ConnectedUser.IsEmpty());
		EXPECT_TRUE(ConnectionObj->ConnectedPassword.IsEmpty());
		EXPECT_TRUE(ConnectionObj->ConnectedDatabaseName.IsEmpty());
	}

	/** How a test comes to a connection object without a connection. */
	enum class EWithoutConnection
	{
		NewObject,
		AfterDisconnect,
	};

	using FWithoutConnectionTest = TCaseTest<FConnectionObjTest, EWithoutConnection>;

	// A false from GetMySQLConnectionStateIsClosed does not prove that a connection is open,
	// because an object without a connection gives the same answer.
	TEST_P(FWithoutConnectionTest, AnswersFalseEverywhereAndQueriesGiveTheConnectionFailure)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		if (GetParam() == EWithoutConnection::AfterDisconnect)
		{
			GiveScriptedConnection(ConnectionObj);
			ConnectionObj->DisConnectMySQL();
		}
		// Drops the "close" and "delete connection" that the AfterDisconnect setup recorded, so
		// the empty list expected at the end speaks only of the calls below.
		Events->clear();

		EXPECT_FALSE(ConnectionObj->GetMySQLConnectionStateIsClosed());
		EXPECT_FALSE(ConnectionObj->ReConnectMySQL());
		// In the AfterDisconnect case this is the second disconnect in a row. It stays harmless
		// only because the first one set SqlConnection to null; otherwise the same connection
		// would be deleted twice.
		ConnectionObj->DisConnectMySQL();
		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);

		TArray<FString> Rows;
		// A row placed beforehand shows that a query stopped at the check neither empties the
		// caller's array nor appends to it.
		Rows.Add(TEXT("kept"));
		EXPECT_FALSE(QueryUnreachable(ConnectionObj, Rows));
		// ASSERT, not EXPECT, because reading Rows[0] below needs the row to be there.
		ASSERT_EQ(Rows.Num(), 1);
		EXPECT_EQ(Utf8(Rows[0]), "kept");
		// Exactly one text is expected, so the state question, the reconnect and the disconnect
		// above must show nothing themselves.
		ExpectShown({ConnectionFailureText});
		EXPECT_EQ(*Events, FEvents{});
	}

	// The enum values carry no name of their own as the FNamedCase tables do, so the lambda
	// supplies the test names.
	INSTANTIATE_TEST_SUITE_P(ConnectionObj, FWithoutConnectionTest, ::testing::Values(EWithoutConnection::NewObject, EWithoutConnection::AfterDisconnect),
		[](const ::testing::TestParamInfo<EWithoutConnection>& Info) { return Info.param == EWithoutConnection::NewObject ? "NewObject" : "AfterDisconnect"; });

	TEST_F(FConnectionObjTest, QueryWithoutAConnectionObjectGivesTheConnectionFailure)
	{
		TArray<FString> Rows;
		EXPECT_FALSE(QueryUnreachable(nullptr, Rows));
		EXPECT_EQ(Rows.Num(), 0);
		ExpectShown({ConnectionFailureText});
	}

	// The texts outlive the connection, so a filled ConnectedHostIP is no sign of being connected;
	// only SqlConnection tells that.
	TEST_F(FConnectionObjTest, DisconnectClosesAndDeletesTheConnectionAndKeepsTheTexts)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		ConnectionObj->ConnectedHostIP = TEXT("db.example");
		ConnectionObj->ConnectedDatabaseName = TEXT("game");
		GiveScriptedConnection(ConnectionObj);

		ConnectionObj->DisConnectMySQL();
		// The order matters, as a deleted connection can no longer be closed. The extra
		// parentheses keep the macro from splitting its arguments at the comma inside the braces.
		EXPECT_EQ(*Events, (FEvents{"close", "delete connection"}));
		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);
		EXPECT_EQ(Utf8(ConnectionObj->ConnectedHostIP), "db.example");
		EXPECT_EQ(Utf8(ConnectionObj->ConnectedDatabaseName), "game");
		EXPECT_TRUE(ShownTexts().empty());
	}

	// The exception from close must stay inside DisConnectMySQL and must not skip the steps after
	// it, or the connection would leak and the object would keep its pointer.
	TEST_F(FConnectionObjTest, AConnectionThatFailsToCloseIsDeletedAllTheSame)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		GiveScriptedConnection(ConnectionObj).CloseAnswer = EScriptedAnswer::Throws;

		EXPECT_NO_THROW(ConnectionObj->DisConnectMySQL());
		EXPECT_EQ(*Events, (FEvents{"close", "delete connection"}));
		EXPECT_EQ(ConnectionObj->SqlConnection, nullptr);
	}

	TEST_F(FConnectionObjTest, DestroyingTheObjectClosesAndDeletesItsConnection)
	{
		UMySQLConnectionObj* ConnectionObj = NewObject<UMySQLConnectionObj>();
		GiveScriptedConnection(ConnectionObj);
		// A plain local pointer does not keep a UObject alive, so the collection destroys the
		// object, and ConnectionObj must not be used after this line.
		CollectGarbage();
		EXPECT_EQ(*Events, (FEvents{"close", "delete connection"}));
	}

	// Answer is what the connection's single scripted call does, and bExpected is what the
	// connection object makes of it. Both the closed-state and the reconnect tables use this type.
	struct FStateCase : FNamedCase
	{
		EScriptedAnswer Answer;
		bool bExpected;
	};

	// An exception becomes true here, but only in GetMySQLConnectionStateIsClosed.
	// CheckMySQLConnection lets the same exception through, so the two are not interchangeable.
	const FStateCase ClosedStateCases[] = {
		{"Open", EScriptedAnswer::False, false},
		{"Closed", EScriptedAnswer::True, true},
		{"ThrowsCountsAsClosed", EScriptedAnswer::Throws, true},
	};

	const FStateCase ReconnectCases[] = {
		{"Reopens", EScriptedAnswer::True, true},
		{"DoesNotReopen", EScriptedAnswer::False, false},
		{"ThrowsCountsAsNotReopened", EScriptedAnswer::Throws, false},
	};

	using FClosedStateTest = TCaseTest<FConnectionObjTest, FStateCase>;

	TEST_P(FClosedStateTest, AnswersWhatIsClosedAnswersAndNeverReopens)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		FScriptedConnection& Connection = GiveScriptedConnection(ConnectionObj);
		Connection.IsClosedAnswer = GetParam().Answer;

		EXPECT_EQ(ConnectionObj->GetMySQLConnectionStateIsClosed(), GetParam().bExpected);
		EXPECT_EQ(*Events, FEvents{"isClosed"});
		EXPECT_EQ(ConnectionObj->SqlConnection, &Connection);
		EXPECT_TRUE(ShownTexts().empty());
	}

	INSTANTIATE_TEST_SUITE_P(ConnectionObj, FClosedStateTest, ::testing::ValuesIn(ClosedStateCases), FCaseName());

	using FReconnectTest = TCaseTest<FConnectionObjTest, FStateCase>;

	// The list holds "reconnect" alone: ReConnectMySQL does not ask isClosed first. After a false
	// answer or an exception the object still holds the same connection.
	TEST_P(FReconnectTest, CallsReconnectOnTheHeldConnectionWhetherOpenOrNot)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		FScriptedConnection& Connection = GiveScriptedConnection(ConnectionObj);
		Connection.ReconnectAnswer = GetParam().Answer;

		EXPECT_EQ(ConnectionObj->ReConnectMySQL(), GetParam().bExpected);
		EXPECT_EQ(*Events, FEvents{"reconnect"});
		EXPECT_EQ(ConnectionObj->SqlConnection, &Connection);
		EXPECT_TRUE(ShownTexts().empty());
	}

	INSTANTIATE_TEST_SUITE_P(ConnectionObj, FReconnectTest, ::testing::ValuesIn(ReconnectCases), FCaseName());

	// Scripts both calls the check can make. ExpectedEvents shows how far it got: "isClosed" alone
	// means that it never tried to reopen.
	struct FCheckCase : FNamedCase
	{
		EScriptedAnswer IsClosed;
		EScriptedAnswer Reconnect;
		FEvents ExpectedEvents;
	};

	/** A connection object whose connection answers as the case scripts it. */
	class FCheckConnectionTest : public FConnectionObjTest
	{
	protected:
		UMySQLConnectionObj* ObjectWithScriptedConnection(const FCheckCase& Case)
		{
			UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
			FScriptedConnection& Connection = GiveScriptedConnection(ConnectionObj);
			Connection.IsClosedAnswer = Case.IsClosed;
			Connection.ReconnectAnswer = Case.Reconnect;
			return ConnectionObj;
		}
	};

	struct FPassingCheckCase : FCheckCase
	{
		bool bPasses;
	};

	// The open case scripts a reconnect that would answer false, yet expects a pass: isClosed
	// answers false, the check returns true at once, and reconnect never enters the list. For a
	// closed connection the reconnect answer decides the result.
	const FPassingCheckCase AnsweringCheckCases[] = {
		{{"OpenPassesWithoutReopening", EScriptedAnswer::False, EScriptedAnswer::False, {"isClosed"}}, true},
		{{"ClosedThatReopensPasses", EScriptedAnswer::True, EScriptedAnswer::True, {"isClosed", "reconnect"}}, true},
		{{"ClosedThatDoesNotReopenFails", EScriptedAnswer::True, EScriptedAnswer::False, {"isClosed", "reconnect"}}, false},
	};

	using FAnsweringCheckTest = TCaseTest<FCheckConnectionTest, FPassingCheckCase>;

	TEST_P(FAnsweringCheckTest, TestsTheStateAndReopensOnlyAClosedConnection)
	{
		UMySQLConnectionObj* ConnectionObj = ObjectWithScriptedConnection(GetParam());
		// Remembered before the check so that the comparison below shows the connection was
		// reopened in place, not replaced or released.
		sql::Connection* Held = ConnectionObj->SqlConnection;
		EXPECT_EQ(CheckMySQLConnection(ConnectionObj), GetParam().bPasses);
		EXPECT_EQ(*Events, GetParam().ExpectedEvents);
		EXPECT_EQ(ConnectionObj->SqlConnection, Held);
	}

	INSTANTIATE_TEST_SUITE_P(ConnectionCheck, FAnsweringCheckTest, ::testing::ValuesIn(AnsweringCheckCases), FCaseName());

	struct FFailingCheckCase : FCheckCase
	{
		const char* ExpectedText;
	};

	// With isClosed true, a reconnect that answers false makes the check return false, which gives
	// ConnectionFailureText; one that throws ends in the query's own failure text. In the last
	// case reconnect would succeed, but the exception from isClosed ends the check first, so only
	// "isClosed" is recorded.
	const FFailingCheckCase FailingCheckCases[] = {
		{{"ClosedThatDoesNotReopen", EScriptedAnswer::True, EScriptedAnswer::False, {"isClosed", "reconnect"}}, ConnectionFailureText},
		{{"ThrowingWhileReopening", EScriptedAnswer::True, EScriptedAnswer::Throws, {"isClosed", "reconnect"}}, QueryFailureText},
		{{"ThrowingWhileTestingTheState", EScriptedAnswer::Throws, EScriptedAnswer::True, {"isClosed"}}, QueryFailureText},
	};

	using FFailingCheckTest = TCaseTest<FCheckConnectionTest, FFailingCheckCase>;

	TEST_P(FFailingCheckTest, TheQueryRunsNothingAndKeepsTheObjectsConnection)
	{
		UMySQLConnectionObj* ConnectionObj = ObjectWithScriptedConnection(GetParam());
		sql::Connection* Held = ConnectionObj->SqlConnection;
		TArray<FString> Rows;
		Rows.Add(TEXT("kept"));

		EXPECT_FALSE(QueryUnreachable(ConnectionObj, Rows));
		EXPECT_EQ(Rows.Num(), 1);
		// The exact list also rules out a "close" or "delete connection" on the failure path.
		EXPECT_EQ(*Events, GetParam().ExpectedEvents);
		EXPECT_EQ(ConnectionObj->SqlConnection, Held);
		ExpectShown({GetParam().ExpectedText});
	}

	INSTANTIATE_TEST_SUITE_P(ConnectionCheck, FFailingCheckTest, ::testing::ValuesIn(FailingCheckCases), FCaseName());

	// The check catches nothing itself. Each operation has to catch the exception and turn it into
	// its own failure text, so a new caller of CheckMySQLConnection must be ready for
	// sql::SQLException.
	TEST_F(FConnectionObjTest, TheCheckPassesOnTheExceptionsOfTheConnection)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		FScriptedConnection& Connection = GiveScriptedConnection(ConnectionObj);
		Connection.IsClosedAnswer = EScriptedAnswer::True;
		Connection.ReconnectAnswer = EScriptedAnswer::Throws;
		EXPECT_THROW(CheckMySQLConnection(ConnectionObj), sql::SQLException);
	}

	// Both a null object and a null SqlConnection are answered with false rather than an
	// exception, which is why operations report them as a connection failure.
	TEST_F(FConnectionObjTest, CheckFailsWithoutAnObjectOrWithoutAConnection)
	{
		EXPECT_FALSE(CheckMySQLConnection(nullptr));
		EXPECT_FALSE(CheckMySQLConnection(NewConnectionObject()));
	}
}

namespace
{
	/** A connection-object operation called with texts that never reach a server here. */
	struct FOperationCase : FNamedCase
	{
		// A plain function pointer is enough because the lambdas capture nothing. Each one fixes
		// its operation's other arguments, so operations with different signatures run through the
		// same tests.
		bool (*Run)(UMySQLConnectionObj* ConnectionObj);
		/** The operation's failure text, for a connector exception while the connection is checked. */
		const char* FailureText;
	};

	// Some texts repeat the arguments in the lambdas, such as [olddb] and [t], so change both
	// together. The [game] in the MySqlDropDBTable text is no argument: it comes from the
	// ConnectedDatabaseName that the failing-check test sets.
	const FOperationCase OperationCases[] = {
		{"MySqlDBQueryData", [](UMySQLConnectionObj* C) { TArray<FString> Rows; return UMySQLHelperFunctionLib::MySqlDBQueryData(C, TEXT("t"), Rows, TEXT(""), TEXT(""), true); },
			"Searched failed, check SQL statement!"},
		{"MySqlDBInsertSingleData", [](UMySQLConnectionObj* C) { return UMySQLHelperFunctionLib::MySqlDBInsertSingleData(C, TEXT("t"), TEXT("a"), TEXT("1"), true); },
			"Insert failed, check whether the SQL statement is Incorrect or database data has already exists!"},
		{"MySqlDBUpdateSingleData", [](UMySQLConnectionObj* C) { return UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(C, TEXT("t"), TEXT("a = 1"), TEXT("a = 2"), true); },
			"Update failed, check SQL statement is Incorrect or whether the data is not exists!"},
		{"MySqlDBDeleteSingleData", [](UMySQLConnectionObj* C) { return UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(C, TEXT("t"), TEXT("a = 1"), true); },
			"Delete failed, check SQL statement is Incorrect or database whether the data exists!"},
		{"MySqlDropDB", [](UMySQLConnectionObj* C) { return UMySQLHelperFunctionLib::MySqlDropDB(C, TEXT("olddb"), true); },
			"Execution failed, please check that SQL statement or database [olddb]is not exists!"},
		{"MySqlDropDBTable", [](UMySQLConnectionObj* C) { return UMySQLHelperFunctionLib::MySqlDropDBTable(C, TEXT("t"), true); },
			"Execution failed, please check that SQL statement or table [t] in database[game] is not exists!"},
		{"MySqlCreateDBTable", [](UMySQLConnectionObj* C) { return UMySQLHelperFunctionLib::MySqlCreateDBTable(C, TEXT("t"), TMap<FString, FString>{{TEXT("a"), TEXT("INT")}}, true); },
			"Execution failed, please check that SQL statement or database table [t] already exists!"},
	};

	using FOperationWithoutConnectionTest = TCaseTest<FConnectionObjTest, FOperationCase>;

	TEST_P(FOperationWithoutConnectionTest, NoObjectOrNoConnectionGivesTheConnectionFailureAndTouchesNothing)
	{
		EXPECT_FALSE(GetParam().Run(nullptr));
		UMySQLConnectionObj* NeverConnected = NewConnectionObject();
		EXPECT_FALSE(GetParam().Run(NeverConnected));
		EXPECT_EQ(NeverConnected->SqlConnection, nullptr);
		// One text for each of the two calls, the null object and the object that never connected.
		ExpectShown({ConnectionFailureText, ConnectionFailureText});
	}

	INSTANTIATE_TEST_SUITE_P(ConnectionObj, FOperationWithoutConnectionTest, ::testing::ValuesIn(OperationCases), FCaseName());

	using FOperationFailingCheckTest = TCaseTest<FConnectionObjTest, FOperationCase>;

	TEST_P(FOperationFailingCheckTest, AnExceptionWhileReopeningGivesTheOperationsFailureAndKeepsTheConnection)
	{
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		// Read by the MySqlDropDBTable case, whose failure text names the connected database.
		ConnectionObj->ConnectedDatabaseName = TEXT("game");
		FScriptedConnection& Connection = GiveScriptedConnection(ConnectionObj);
		// The connection must report itself closed, or the check would pass without calling
		// reconnect and the scripted exception would never be thrown.
		Connection.IsClosedAnswer = EScriptedAnswer::True;
		Connection.ReconnectAnswer = EScriptedAnswer::Throws;

		EXPECT_FALSE(GetParam().Run(ConnectionObj));
		EXPECT_EQ(*Events, (FEvents{"isClosed", "reconnect"}));
		EXPECT_EQ(ConnectionObj->SqlConnection, &Connection);
		ExpectShown({GetParam().FailureText});
	}

	INSTANTIATE_TEST_SUITE_P(ConnectionObj, FOperationFailingCheckTest, ::testing::ValuesIn(OperationCases), FCaseName());
}
