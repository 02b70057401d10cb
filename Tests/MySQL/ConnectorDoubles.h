// Test doubles of the connector's interfaces, for the fault paths that a real server cannot
// produce on demand: a connection that reports itself closed and then reopens (or does not, or
// throws), and a result set that fails after some rows. Where a double needs real work done
// (a statement, a row), it hands the call on to a real connector object it wraps.

#pragma once

#include <cppconn/connection.h>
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

/** How the double answers a call of isClosed, reconnect or close. */
enum class EScriptedAnswer
{
	False,
	True,
	Throws,
};

/**
 * A sql::Connection whose state calls answer as scripted. Statements, prepared ones too, come
 * from the wrapped real connection, when there is one; with RowsBeforeFailure set, the result
 * sets of plain statements throw at the next() after that many rows. Records "isClosed",
 * "reconnect", "close", "createStatement", "prepareStatement" and its own deletion
 * ("delete connection").
 */
class FScriptedConnection : public sql::Connection
{
public:
	explicit FScriptedConnection(FConnectorEvents InEvents, std::unique_ptr<sql::Connection> InInner = nullptr);
	~FScriptedConnection() override;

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
	bool Answer(const char* Call, EScriptedAnswer Scripted);

	FConnectorEvents Events;
	std::unique_ptr<sql::Connection> Inner;
};
