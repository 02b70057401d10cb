// Test doubles of the connector's interfaces, for the fault paths that a real server cannot
// produce on demand: a connection that reports itself closed and then reopens (or does not, or
// throws), a result set that fails after some rows, and any one connector call of an operation
// failing (the fail-at-step-N matrix). Where a double needs real work done (a connection, a
// statement, a row), it hands the call on to a real connector object it wraps.

#pragma once

#include <cppconn/connection.h>
#include <cppconn/driver.h>
#include <cppconn/resultset.h>
#include <cppconn/statement.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/** What the doubles did, in order; shared, since the doubles may outlive the test's view of them. */
using FConnectorEvents = std::shared_ptr<std::vector<std::string>>;

/** A new, empty record of events. */
FConnectorEvents MakeConnectorEvents();

/** What the failing connector call throws. */
enum class EConnectorFault
{
	/** sql::SQLException, the one type the plugin handles. */
	SQLException,
	/** Another type, as a connector may also throw (std::bad_alloc and the like). */
	OtherException,
};

/**
 * The connector calls of one operation, counted across every double that shares this plan,
 * with the chosen one made to throw; and the connector objects the doubles made and deleted.
 * Deletions are recorded as events ("delete connection", "delete statement", "delete result
 * set"), and so is the call that throws ("<call> throws").
 */
struct FConnectorFaults
{
	explicit FConnectorFaults(FConnectorEvents InEvents)
		: Events(std::move(InEvents))
	{
	}

	/** The call that throws, counting from 1; 0 for none. */
	int FailAtCall = 0;
	EConnectorFault Fault = EConnectorFault::SQLException;

	/** The calls counted so far, and their names in order. */
	int Calls = 0;
	std::vector<std::string> CallNames;

	/** Connector objects the doubles made and deleted (the driver is the connector's own: not counted). */
	int Created = 0;
	int Deleted = 0;

	FConnectorEvents Events;

	/** Counts a call; throws when it is the chosen one. */
	void Step(const char* Call);

	/** Starts counting anew for the next run of an operation; objects still alive stay counted. */
	void Restart(int InFailAtCall, EConnectorFault InFault = EConnectorFault::SQLException);

	void NoteCreated() { ++Created; }
	void NoteDeleted(const char* What);
};

using FConnectorFaultsPtr = std::shared_ptr<FConnectorFaults>;

/** How the double answers a call of isClosed, reconnect or close. */
enum class EScriptedAnswer
{
	False,
	True,
	Throws,
	/** What the wrapped real connection answers. */
	AsInner,
};

/**
 * A sql::Connection whose state calls answer as scripted. Statements, prepared ones too, come
 * from the wrapped real connection, when there is one; with RowsBeforeFailure set, the result
 * sets of plain statements throw at the next() after that many rows. Records "isClosed",
 * "reconnect", "close", "createStatement", "prepareStatement" and its own deletion
 * ("delete connection"). With a fault plan, every call it and its statements and result sets
 * take is a step of the plan.
 */
class FScriptedConnection : public sql::Connection
{
public:
	explicit FScriptedConnection(FConnectorEvents InEvents, std::unique_ptr<sql::Connection> InInner = nullptr, FConnectorFaultsPtr InFaults = nullptr);
	~FScriptedConnection() override;

	/** A double that does what the real connection does, apart from the faults of the plan. */
	static FScriptedConnection* MakeFaithful(std::unique_ptr<sql::Connection> InInner, FConnectorFaultsPtr InFaults);

	EScriptedAnswer IsClosedAnswer = EScriptedAnswer::False;
	EScriptedAnswer ReconnectAnswer = EScriptedAnswer::True;
	EScriptedAnswer CloseAnswer = EScriptedAnswer::True;
	/** Negative: result sets are the real ones. */
	int RowsBeforeFailure = -1;

	bool isClosed() override;
	bool reconnect() override;
	void close() override;
	sql::Statement* createStatement() override;

	void clearWarnings() override;
	void commit() override;
	bool getAutoCommit() override;
	sql::SQLString getCatalog() override;
	sql::Driver* getDriver() override;
	sql::SQLString getSchema() override;
	sql::SQLString getClientInfo() override;
	void getClientOption(const sql::SQLString&, void*) override;
	sql::SQLString getClientOption(const sql::SQLString&) override;
	sql::DatabaseMetaData* getMetaData() override;
	sql::enum_transaction_isolation getTransactionIsolation() override;
	const sql::SQLWarning* getWarnings() override;
	bool isReadOnly() override;
	bool isValid() override;
	sql::SQLString nativeSQL(const sql::SQLString&) override;
	sql::PreparedStatement* prepareStatement(const sql::SQLString&) override;
	sql::PreparedStatement* prepareStatement(const sql::SQLString&, int) override;
	sql::PreparedStatement* prepareStatement(const sql::SQLString&, int*) override;
	sql::PreparedStatement* prepareStatement(const sql::SQLString&, int, int) override;
	sql::PreparedStatement* prepareStatement(const sql::SQLString&, int, int, int) override;
	sql::PreparedStatement* prepareStatement(const sql::SQLString&, sql::SQLString[]) override;
	void releaseSavepoint(sql::Savepoint*) override;
	void rollback() override;
	void rollback(sql::Savepoint*) override;
	void setAutoCommit(bool) override;
	void setCatalog(const sql::SQLString&) override;
	void setSchema(const sql::SQLString&) override;
	sql::Connection* setClientOption(const sql::SQLString&, const void*) override;
	sql::Connection* setClientOption(const sql::SQLString&, const sql::SQLString&) override;
	void setHoldability(int) override;
	void setReadOnly(bool) override;
	sql::Savepoint* setSavepoint() override;
	sql::Savepoint* setSavepoint(const sql::SQLString&) override;
	void setTransactionIsolation(sql::enum_transaction_isolation) override;

private:
	bool Answer(const char* Call, EScriptedAnswer Scripted, bool (*AskInner)(sql::Connection&));
	sql::Connection& GetInner(const char* Call);

	FConnectorEvents Events;
	std::unique_ptr<sql::Connection> Inner;
	FConnectorFaultsPtr Faults;
	/** Without a plan of the test's, statements are wrapped only to fail after some rows. */
	bool bFaultPlanGiven;
};

/**
 * The connector's driver with the faults of a plan: its connections are faithful scripted
 * connections around those of the real driver. get_driver_instance itself counts as a step of
 * the plan (see the matrix's stand-in for it).
 */
class FFaultyDriver : public sql::Driver
{
public:
	FFaultyDriver(sql::Driver& InInner, FConnectorFaultsPtr InFaults);

	sql::Connection* connect(const sql::SQLString& hostName, const sql::SQLString& userName, const sql::SQLString& password) override;

	sql::Connection* connect(sql::ConnectOptionsMap&) override;
	int getMajorVersion() override;
	int getMinorVersion() override;
	int getPatchVersion() override;
	const sql::SQLString& getName() override;
	void threadInit() override;
	void threadEnd() override;

private:
	sql::Driver& Inner;
	FConnectorFaultsPtr Faults;
};
