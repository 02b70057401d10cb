// The fail-at-step-N matrix: for each database function, the N-th connector call of one call
// of it throws, for N = 1, 2, ... until a call completes without a fault. At every N the
// function answers the stated result and outcome text, lets no exception out, and leaves no
// connector object it made behind, deleting them in the order result set, statement, own
// connection. The connector objects are doubles around real ones on the test server, so the
// calls before the fault do real work.
//
// This program stands in for the connector's get_driver_instance, so that the own-connection
// functions connect through a driver double while a call is under test.

#include "ConnectorDoubles.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "MySQLTestSupport.h"
#include "TestServer.h"
#include "CaseTables.h"

#include <cppconn/driver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <iostream>
#include <stdexcept>

using MySQLTest::Utf8;

namespace
{
	/** The driver double of the call under test; none outside it. */
	std::unique_ptr<FFaultyDriver> GArmedDriver;
	FConnectorFaultsPtr GArmedFaults;

	sql::Driver* RealDriver()
	{
		using FGetDriver = sql::Driver* (*)();
		static sql::Driver* const Driver = []
		{
			const FGetDriver GetRealDriver = reinterpret_cast<FGetDriver>(dlsym(RTLD_NEXT, "get_driver_instance"));
			if (!GetRealDriver)
			{
				throw std::logic_error("the connector's get_driver_instance is not there");
			}
			return GetRealDriver();
		}();
		return Driver;
	}

	/** Makes the doubles of Faults the connector of every call that starts while it lives. */
	class FArmedFaults
	{
	public:
		explicit FArmedFaults(const FConnectorFaultsPtr& Faults)
		{
			GArmedFaults = Faults;
			GArmedDriver = std::make_unique<FFaultyDriver>(*RealDriver(), Faults);
		}

		~FArmedFaults()
		{
			GArmedDriver.reset();
			GArmedFaults.reset();
		}
	};
}

extern "C" sql::Driver* get_driver_instance()
{
	if (!GArmedDriver)
	{
		return RealDriver();
	}
	GArmedFaults->Step("get_driver_instance");
	return GArmedDriver.get();
}

namespace
{
	using FTexts = std::vector<std::string>;

	class FFaultMatrixTest;

	/** What a function answers: its result and the texts it showed. */
	struct FOutcome
	{
		bool bResult = false;
		FTexts Texts;
	};

	/** How a row's connection object starts, before the call under test. */
	enum class EHeldConnection
	{
		/** No object: an own-connection function. */
		None,
		/** A connection that is open. */
		Open,
		/** A connection that reports itself closed and then reopens. */
		ReportsClosed,
	};

	/**
	 * One function of the matrix, in one situation. Texts are UTF-8; an empty one means the
	 * function shows nothing. Fault outcomes hold for every failing call but those listed.
	 */
	struct FMatrixRow
	{
		const char* Name;
		EHeldConnection Held;
		bool (*Call)(FFaultMatrixTest& Test, UMySQLConnectionObj* ConnectionObj);

		bool bSuccessResult;
		std::string (*SuccessText)(const FFaultMatrixTest& Test);
		bool bFaultResult;
		std::string (*FaultText)(const FFaultMatrixTest& Test);

		/** Calls of the connection step, whose fault gives ConnectionStepText (and false). */
		std::vector<std::string> ConnectionStepCalls;
		std::string (*ConnectionStepText)(const FFaultMatrixTest& Test);

		/** Calls whose fault the function absorbs: it answers as without a fault. */
		std::vector<std::string> AbsorbedCalls;

		/** Connector objects alive after the call, less those alive before: after success, after a fault. */
		int LiveChangeOnSuccess;
		int LiveChangeOnFault;
	};

	/** A failure report names the row rather than dumping its bytes. */
	void PrintTo(const FMatrixRow& Row, std::ostream* Out)
	{
		*Out << Row.Name;
	}

	const char* const ExecuteSql = "UPDATE items SET name = name WHERE id = 1";

	std::string NoText(const FFaultMatrixTest&)
	{
		return std::string();
	}

	std::string ConnectionFailure(const FFaultMatrixTest&)
	{
		return MySQLTest::ConnectionFailureText;
	}

	class FFaultMatrixTest : public TCaseTest<FMySQLScratchTest, FMatrixRow>
	{
	protected:
		void SetUp() override
		{
			TCaseTest<FMySQLScratchTest, FMatrixRow>::SetUp();
			std::unique_ptr<sql::Connection> Setup = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
			TestDatabase::Execute(*Setup, "CREATE TABLE items (id INT, name TEXT)");
			TestDatabase::Execute(*Setup, "INSERT INTO items VALUES (1, 'first'), (2, 'second')");
			TestDatabase::Execute(*Setup, "CREATE TABLE dropped (id INT)");
		}

		/** A connection object holding a double around a real connection to the scratch database, or none. */
		UMySQLConnectionObj* MakeConnectionObject(EHeldConnection Held)
		{
			if (Held == EHeldConnection::None)
			{
				return nullptr;
			}
			UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
			FScriptedConnection* Connection = FScriptedConnection::MakeFaithful(FTestServer::Get().ConnectAsRoot(Scratch->GetName()), Faults);
			if (Held == EHeldConnection::ReportsClosed)
			{
				Connection->IsClosedAnswer = EScriptedAnswer::True;
			}
			ConnectionObj->SqlConnection = Connection;
			ConnectionObj->ConnectedDatabaseName = ScratchName();
			return ConnectionObj;
		}

		/** Every deletion comes before those of the kinds the order puts later. */
		static bool AreDeletionsInOrder(const std::vector<std::string>& Events)
		{
			const std::vector<std::string> Order = {"delete result set", "delete statement", "delete connection"};
			int Reached = 0;
			for (const std::string& Event : Events)
			{
				const auto Found = std::find(Order.begin(), Order.end(), Event);
				if (Found == Order.end())
				{
					continue;
				}
				const int Rank = int(Found - Order.begin());
				if (Rank < Reached)
				{
					return false;
				}
				Reached = Rank;
			}
			return true;
		}

	public:
		FString Database() const { return ScratchName(); }
		FString CreatedDatabase() const { return MySQLTest::Text(Created.GetName()); }
		FString DroppedDatabase() const { return MySQLTest::Text(Dropped.GetName()); }

		/** The databases that MySqlCreateDB makes and MySqlDropDB drops; whatever is left goes with the test. */
		FScratchDatabase Created{EScratchDatabase::NameOnly};
		FScratchDatabase Dropped{EScratchDatabase::Create};

		MySQLTest::FLogin Root = MySQLTest::RootLogin();
		FConnectorEvents Events = MakeConnectorEvents();
		FConnectorFaultsPtr Faults = std::make_shared<FConnectorFaults>(Events);
	};

	bool Contains(const std::vector<std::string>& Names, const std::string& Name)
	{
		return std::find(Names.begin(), Names.end(), Name) != Names.end();
	}

	TEST_P(FFaultMatrixTest, EveryFailingConnectorCallEndsInTheStatedOutcomeAndLeavesNothing)
	{
		const FMatrixRow& Row = GetParam();
		int FaultPoints = 0;
		for (int FailAt = 1;; ++FailAt)
		{
			SCOPED_TRACE("connector call " + std::to_string(FailAt) + " fails");
			Faults->Restart(0);
			UMySQLConnectionObj* ConnectionObj = MakeConnectionObject(Row.Held);
			const int LiveBefore = Faults->Created - Faults->Deleted;
			Engine().ClearOnScreenDebugMessages();
			Faults->Restart(FailAt);

			FOutcome Outcome;
			bool bEscaped = false;
			{
				const FArmedFaults Armed(Faults);
				try
				{
					Outcome.bResult = Row.Call(*this, ConnectionObj);
				}
				catch (...)
				{
					bEscaped = true;
				}
			}
			Outcome.Texts = ShownTexts();
			const std::vector<std::string> CallEvents = *Events;

			const bool bFaulted = Faults->Calls >= FailAt;
			const std::string FailingCall = bFaulted ? Faults->CallNames[size_t(FailAt - 1)] : std::string();
			SCOPED_TRACE("the failing call: " + (bFaulted ? FailingCall : std::string("none")));
			const bool bAnswersAsSuccess = !bFaulted || Contains(Row.AbsorbedCalls, FailingCall);
			const bool bConnectionStep = bFaulted && Contains(Row.ConnectionStepCalls, FailingCall);

			EXPECT_FALSE(bEscaped);
			EXPECT_EQ(Outcome.bResult, bAnswersAsSuccess ? Row.bSuccessResult : (bConnectionStep ? false : Row.bFaultResult));
			if (MySQLTest::bMessagesRecorded)
			{
				const std::string Text = bAnswersAsSuccess ? Row.SuccessText(*this) : (bConnectionStep ? Row.ConnectionStepText(*this) : Row.FaultText(*this));
				EXPECT_EQ(Outcome.Texts, Text.empty() ? FTexts{} : FTexts{Text});
			}
			EXPECT_EQ(Faults->Created - Faults->Deleted - LiveBefore, bAnswersAsSuccess ? Row.LiveChangeOnSuccess : Row.LiveChangeOnFault);
			EXPECT_TRUE(AreDeletionsInOrder(CallEvents)) << ::testing::PrintToString(CallEvents);

			if (ConnectionObj)
			{
				ConnectionObj->DisConnectMySQL();
			}
			EXPECT_EQ(Faults->Created, Faults->Deleted) << "connector objects left";
			if (!bFaulted)
			{
				FaultPoints = FailAt - 1;
				break;
			}
			ASSERT_LT(FailAt, 100) << "the call never completes";
		}
		EXPECT_GT(FaultPoints, 0);
		RecordProperty("FaultPoints", FaultPoints);
		std::cout << "[ MATRIX   ] " << Row.Name << ": " << FaultPoints << " fault points\n";
	}

	// The rows: the ten statement functions (the connect test among them) and the four
	// functions of the connection object, some in more than one situation (rows found or none,
	// a connection that reopens). A row states the outcome without a fault, at a fault, and
	// which faults end otherwise (the connect of an own-connection function, a close that is
	// absorbed).

	const std::vector<std::string> OwnConnectionStep = {"get_driver_instance", "connect", "setSchema"};

	std::string QuerySuccess(const FFaultMatrixTest&) { return "Searched data successfully!"; }
	std::string QueryZeroRows(const FFaultMatrixTest&) { return "Searched successfully, but 0 rows of data are searched!"; }
	std::string QueryFailure(const FFaultMatrixTest&) { return "Searched failed, check SQL statement!"; }

	bool QueryItems(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		TArray<FString> Rows;
		return UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("items"), Rows, TEXT(""), TEXT(""), true);
	}

	bool QueryNoItem(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		TArray<FString> Rows;
		return UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("items"), Rows, TEXT("name"), TEXT("id > 2"), true);
	}

	std::string ExecuteSuccess(const FFaultMatrixTest&) { return std::string("Successful Execution SQL [") + ExecuteSql + "]!"; }
	std::string ExecuteFailure(const FFaultMatrixTest&) { return std::string("Execution failed, please check SQL [") + ExecuteSql + "] statement!"; }

	bool Execute(FFaultMatrixTest& Test, UMySQLConnectionObj*)
	{
		return UMySQLHelperFunctionLib::MySqlDBExecute(Test.Root.Host, Test.Root.User, Test.Root.Password, Test.Database(), MySQLTest::Text(ExecuteSql), true);
	}

	std::string ConnectTestSuccess(const FFaultMatrixTest& Test) { return "Successful connect database : [" + Utf8(Test.Database()) + "] !"; }
	std::string ConnectTestFailure(const FFaultMatrixTest& Test)
	{
		return "The database connection failed.Check whether the SQL statement or the database : [" + Utf8(Test.Database()) + "] exists or not!";
	}

	bool ConnectTest(FFaultMatrixTest& Test, UMySQLConnectionObj*)
	{
		return UMySQLHelperFunctionLib::MySqlDBConnectTest(Test.Root.Host, Test.Root.User, Test.Root.Password, Test.Database(), true);
	}

	std::string ConnectSuccess(const FFaultMatrixTest&) { return "The database connect Successful! "; }
	std::string ConnectFailure(const FFaultMatrixTest&) { return "The database connection failed. Check whether the SQL statement or the database exists or not! "; }

	bool Connect(FFaultMatrixTest& Test, UMySQLConnectionObj* ConnectionObj)
	{
		return ConnectionObj->ConnectMySQL(Test.Root.Host, Test.Root.User, Test.Root.Password, Test.Database(), true);
	}

	bool Disconnect(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		ConnectionObj->DisConnectMySQL();
		return ConnectionObj->SqlConnection == nullptr;
	}

	bool IsClosed(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return ConnectionObj->GetMySQLConnectionStateIsClosed();
	}

	bool Reconnect(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return ConnectionObj->ReConnectMySQL();
	}

	std::string InsertSuccess(const FFaultMatrixTest&) { return "Successful insertion of data!"; }
	std::string InsertFailure(const FFaultMatrixTest&) { return "Insert failed, check whether the SQL statement is Incorrect or database data has already exists!"; }

	bool Insert(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDBInsertSingleData(ConnectionObj, TEXT("items"), TEXT("id,name"), TEXT("3,'third'"), true);
	}

	bool InsertReturningRows(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDBInsertSingleData(ConnectionObj, TEXT("items"), TEXT("id,name"), TEXT("3,'third') RETURNING (id"), true);
	}

	std::string UpdateSuccess(const FFaultMatrixTest&) { return "Update data successfully!"; }
	std::string UpdateZeroRows(const FFaultMatrixTest&) { return "Update successfully, but 0 rows of data are updated!"; }
	std::string UpdateFailure(const FFaultMatrixTest&) { return "Update failed, check SQL statement is Incorrect or whether the data is not exists!"; }

	bool Update(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(ConnectionObj, TEXT("items"), TEXT("name = CONCAT(name, '+')"), TEXT("id = 1"), true);
	}

	bool UpdateNoItem(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(ConnectionObj, TEXT("items"), TEXT("name = 'none'"), TEXT("id > 100"), true);
	}

	std::string DeleteSuccess(const FFaultMatrixTest&) { return "Delete data successfully!"; }
	std::string DeleteZeroRows(const FFaultMatrixTest&) { return "Delete successfully, but 0 rows of data are Deleted!"; }
	std::string DeleteFailure(const FFaultMatrixTest&) { return "Delete failed, check SQL statement is Incorrect or database whether the data exists!"; }

	bool Delete(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(ConnectionObj, TEXT("items"), TEXT("id = 2"), true);
	}

	bool DeleteNoItem(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(ConnectionObj, TEXT("items"), TEXT("id > 100"), true);
	}

	std::string CreateTableSuccess(const FFaultMatrixTest&) { return "Successful database table [made] creation!"; }
	std::string CreateTableFailure(const FFaultMatrixTest&) { return "Execution failed, please check that SQL statement or database table [made] already exists!"; }

	bool CreateTable(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		TMap<FString, FString> Columns;
		Columns.Add(TEXT("id"), TEXT("INT"));
		Columns.Add(TEXT("name"), TEXT("TEXT"));
		return UMySQLHelperFunctionLib::MySqlCreateDBTable(ConnectionObj, TEXT("made"), Columns, true);
	}

	std::string DropTableSuccess(const FFaultMatrixTest&) { return "Successful Drop database [dropped]!"; }
	std::string DropTableFailure(const FFaultMatrixTest& Test)
	{
		return "Execution failed, please check that SQL statement or table [dropped] in database[" + Utf8(Test.Database()) + "] is not exists!";
	}

	bool DropTable(FFaultMatrixTest&, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDropDBTable(ConnectionObj, TEXT("dropped"), true);
	}

	std::string DropDatabaseSuccess(const FFaultMatrixTest& Test) { return "Successful Drop database [" + Utf8(Test.DroppedDatabase()) + "]!"; }
	std::string DropDatabaseFailure(const FFaultMatrixTest& Test)
	{
		return "Execution failed, please check that SQL statement or database [" + Utf8(Test.DroppedDatabase()) + "]is not exists!";
	}

	bool DropDatabase(FFaultMatrixTest& Test, UMySQLConnectionObj* ConnectionObj)
	{
		return UMySQLHelperFunctionLib::MySqlDropDB(ConnectionObj, Test.DroppedDatabase(), true);
	}

	std::string CreateDatabaseSuccess(const FFaultMatrixTest& Test) { return "Successful database [" + Utf8(Test.CreatedDatabase()) + "]creation!"; }
	std::string CreateDatabaseFailure(const FFaultMatrixTest& Test)
	{
		return "Execution failed, please check that SQL statement or database [" + Utf8(Test.CreatedDatabase()) + "]already exists!";
	}

	bool CreateDatabase(FFaultMatrixTest& Test, UMySQLConnectionObj*)
	{
		return UMySQLHelperFunctionLib::MySqlCreateDB(Test.Root.Host, Test.Root.User, Test.Root.Password, Test.CreatedDatabase(), true);
	}

	const FMatrixRow MatrixRows[] = {
		// Statement functions on a connection object: a fault in the connection check is the
		// operation's own failure, not the connection failure.
		{"MySqlDBQueryData", EHeldConnection::Open, &QueryItems, true, &QuerySuccess, false, &QueryFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBQueryDataReopening", EHeldConnection::ReportsClosed, &QueryItems, true, &QuerySuccess, false, &QueryFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBQueryDataNoRow", EHeldConnection::Open, &QueryNoItem, false, &QueryZeroRows, false, &QueryFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBInsertSingleData", EHeldConnection::Open, &Insert, true, &InsertSuccess, false, &InsertFailure, {}, &NoText, {}, 0, 0},
		// Rows that the insert gives back are dropped after it ran: a fault there keeps the success.
		{"MySqlDBInsertSingleDataReturningRows", EHeldConnection::Open, &InsertReturningRows, true, &InsertSuccess, false, &InsertFailure, {}, &NoText, {"getResultSet", "getMoreResults"}, 0, 0},
		{"MySqlDBUpdateSingleData", EHeldConnection::Open, &Update, true, &UpdateSuccess, false, &UpdateFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBUpdateSingleDataReopening", EHeldConnection::ReportsClosed, &Update, true, &UpdateSuccess, false, &UpdateFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBUpdateSingleDataNoRow", EHeldConnection::Open, &UpdateNoItem, false, &UpdateZeroRows, false, &UpdateFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBDeleteSingleData", EHeldConnection::Open, &Delete, true, &DeleteSuccess, false, &DeleteFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDBDeleteSingleDataNoRow", EHeldConnection::Open, &DeleteNoItem, false, &DeleteZeroRows, false, &DeleteFailure, {}, &NoText, {}, 0, 0},
		{"MySqlCreateDBTable", EHeldConnection::Open, &CreateTable, true, &CreateTableSuccess, false, &CreateTableFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDropDBTable", EHeldConnection::Open, &DropTable, true, &DropTableSuccess, false, &DropTableFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDropDBTableReopening", EHeldConnection::ReportsClosed, &DropTable, true, &DropTableSuccess, false, &DropTableFailure, {}, &NoText, {}, 0, 0},
		{"MySqlDropDB", EHeldConnection::Open, &DropDatabase, true, &DropDatabaseSuccess, false, &DropDatabaseFailure, {}, &NoText, {}, 0, 0},
		{"MySqlCreateDB", EHeldConnection::None, &CreateDatabase, true, &CreateDatabaseSuccess, false, &CreateDatabaseFailure, OwnConnectionStep, &ConnectionFailure, {}, 0, 0},
		// Own-connection functions: a fault while connecting leaves no connection.
		{"MySqlDBExecute", EHeldConnection::None, &Execute, true, &ExecuteSuccess, false, &ExecuteFailure, OwnConnectionStep, &ConnectionFailure, {}, 0, 0},
		{"MySqlDBConnectTest", EHeldConnection::None, &ConnectTest, true, &ConnectTestSuccess, false, &ConnectTestFailure, {}, &NoText, {"close"}, 0, 0},
		// The connection object's functions. ConnectMySQL replaces a held connection (whose
		// failing close is absorbed) and keeps the new one; the others answer plainly.
		{"ConnectMySQL", EHeldConnection::Open, &Connect, true, &ConnectSuccess, false, &ConnectFailure, {}, &NoText, {"close"}, 0, -1},
		{"DisConnectMySQL", EHeldConnection::Open, &Disconnect, true, &NoText, true, &NoText, {}, &NoText, {"close"}, -1, -1},
		{"GetMySQLConnectionStateIsClosed", EHeldConnection::Open, &IsClosed, false, &NoText, true, &NoText, {}, &NoText, {}, 0, 0},
		{"ReConnectMySQL", EHeldConnection::Open, &Reconnect, true, &NoText, false, &NoText, {}, &NoText, {}, 0, 0},
	};

	INSTANTIATE_TEST_SUITE_P(FailAtStepN, FFaultMatrixTest, ::testing::ValuesIn(MatrixRows), FCaseName());

	using FOtherExceptionTest = FMySQLScratchTest;

	TEST_F(FOtherExceptionTest, AConnectorExceptionOfAnotherTypePassesThroughAStatementFunction)
	{
		std::unique_ptr<sql::Connection> Setup = FTestServer::Get().ConnectAsRoot(Scratch->GetName());
		TestDatabase::Execute(*Setup, "CREATE TABLE items (id INT)");
		FConnectorFaultsPtr Faults = std::make_shared<FConnectorFaults>(MakeConnectorEvents());
		UMySQLConnectionObj* ConnectionObj = NewConnectionObject();
		ConnectionObj->SqlConnection = FScriptedConnection::MakeFaithful(FTestServer::Get().ConnectAsRoot(Scratch->GetName()), Faults);

		// isClosed, createStatement, executeQuery: the query's run call fails.
		Faults->Restart(3, EConnectorFault::OtherException);
		TArray<FString> Rows;
		EXPECT_THROW(UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("items"), Rows, TEXT(""), TEXT(""), true), std::runtime_error);
		EXPECT_EQ(Faults->CallNames, (std::vector<std::string>{"isClosed", "createStatement", "executeQuery"}));
		EXPECT_TRUE(ShownTexts().empty());
		// Unwinding still releases the statement; the borrowed connection stays.
		EXPECT_EQ(Faults->Created - Faults->Deleted, 1);
		ConnectionObj->DisConnectMySQL();
		EXPECT_EQ(Faults->Created, Faults->Deleted);
	}
}
