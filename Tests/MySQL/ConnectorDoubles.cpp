#include "ConnectorDoubles.h"

#include <cppconn/exception.h>

// Calls the plugin never makes. They throw a type the plugin does not catch, so that a test
// that reaches one fails loudly instead of passing through the plugin's handler.
#define NOT_USED_BY_THE_PLUGIN \
	{ \
		throw std::logic_error("connector double: a call the plugin does not make"); \
	}

namespace
{
	/** A real result set that fails at the next() after a given number of rows. */
	class FFailingResultSet : public sql::ResultSet
	{
	public:
		FFailingResultSet(FConnectorEvents InEvents, std::unique_ptr<sql::ResultSet> InInner, int InRowsBeforeFailure)
			: Events(std::move(InEvents))
			, Inner(std::move(InInner))
			, RowsLeft(InRowsBeforeFailure)
		{
		}

		~FFailingResultSet() override
		{
			Events->push_back("delete result set");
		}

		bool next() override
		{
			if (RowsLeft-- == 0)
			{
				Events->push_back("next throws");
				throw sql::SQLException("connector double: the server went away", "08S01", 2013);
			}
			return Inner->next();
		}

		sql::ResultSetMetaData* getMetaData() const override { return Inner->getMetaData(); }
		sql::SQLString getString(uint32_t columnIndex) const override { return Inner->getString(columnIndex); }

		bool absolute(int) override NOT_USED_BY_THE_PLUGIN
		void afterLast() override NOT_USED_BY_THE_PLUGIN
		void beforeFirst() override NOT_USED_BY_THE_PLUGIN
		void cancelRowUpdates() override NOT_USED_BY_THE_PLUGIN
		void clearWarnings() override NOT_USED_BY_THE_PLUGIN
		void close() override NOT_USED_BY_THE_PLUGIN
		uint32_t findColumn(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		bool first() override NOT_USED_BY_THE_PLUGIN
		std::istream* getBlob(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		std::istream* getBlob(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		bool getBoolean(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		bool getBoolean(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		int getConcurrency() override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getCursorName() override NOT_USED_BY_THE_PLUGIN
		long double getDouble(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		long double getDouble(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		int getFetchDirection() override NOT_USED_BY_THE_PLUGIN
		size_t getFetchSize() override NOT_USED_BY_THE_PLUGIN
		int getHoldability() override NOT_USED_BY_THE_PLUGIN
		int32_t getInt(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		int32_t getInt(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		uint32_t getUInt(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		uint32_t getUInt(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		int64_t getInt64(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		int64_t getInt64(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		uint64_t getUInt64(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		uint64_t getUInt64(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		size_t getRow() const override NOT_USED_BY_THE_PLUGIN
		sql::RowID* getRowId(uint32_t) override NOT_USED_BY_THE_PLUGIN
		sql::RowID* getRowId(const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		const sql::Statement* getStatement() const override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getString(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		enum_type getType() const override NOT_USED_BY_THE_PLUGIN
		void getWarnings() override NOT_USED_BY_THE_PLUGIN
		void insertRow() override NOT_USED_BY_THE_PLUGIN
		bool isAfterLast() const override NOT_USED_BY_THE_PLUGIN
		bool isBeforeFirst() const override NOT_USED_BY_THE_PLUGIN
		bool isClosed() const override NOT_USED_BY_THE_PLUGIN
		bool isFirst() const override NOT_USED_BY_THE_PLUGIN
		bool isLast() const override NOT_USED_BY_THE_PLUGIN
		bool isNull(uint32_t) const override NOT_USED_BY_THE_PLUGIN
		bool isNull(const sql::SQLString&) const override NOT_USED_BY_THE_PLUGIN
		bool last() override NOT_USED_BY_THE_PLUGIN
		void moveToCurrentRow() override NOT_USED_BY_THE_PLUGIN
		void moveToInsertRow() override NOT_USED_BY_THE_PLUGIN
		bool previous() override NOT_USED_BY_THE_PLUGIN
		void refreshRow() override NOT_USED_BY_THE_PLUGIN
		bool relative(int) override NOT_USED_BY_THE_PLUGIN
		bool rowDeleted() override NOT_USED_BY_THE_PLUGIN
		bool rowInserted() override NOT_USED_BY_THE_PLUGIN
		bool rowUpdated() override NOT_USED_BY_THE_PLUGIN
		void setFetchSize(size_t) override NOT_USED_BY_THE_PLUGIN
		size_t rowsCount() const override NOT_USED_BY_THE_PLUGIN
		bool wasNull() const override NOT_USED_BY_THE_PLUGIN

	private:
		FConnectorEvents Events;
		std::unique_ptr<sql::ResultSet> Inner;
		int RowsLeft;
	};

	/** A real statement whose result sets are failing ones. */
	class FFailingStatement : public sql::Statement
	{
	public:
		FFailingStatement(FConnectorEvents InEvents, std::unique_ptr<sql::Statement> InInner, int InRowsBeforeFailure)
			: Events(std::move(InEvents))
			, Inner(std::move(InInner))
			, RowsBeforeFailure(InRowsBeforeFailure)
		{
		}

		~FFailingStatement() override
		{
			Events->push_back("delete statement");
		}

		sql::ResultSet* executeQuery(const sql::SQLString& Sql) override
		{
			std::unique_ptr<sql::ResultSet> Result(Inner->executeQuery(Sql));
			return new FFailingResultSet(Events, std::move(Result), RowsBeforeFailure);
		}

		sql::Connection* getConnection() override NOT_USED_BY_THE_PLUGIN
		void cancel() override NOT_USED_BY_THE_PLUGIN
		void clearWarnings() override NOT_USED_BY_THE_PLUGIN
		void close() override NOT_USED_BY_THE_PLUGIN
		bool execute(const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		int executeUpdate(const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		size_t getFetchSize() override NOT_USED_BY_THE_PLUGIN
		unsigned int getMaxFieldSize() override NOT_USED_BY_THE_PLUGIN
		uint64_t getMaxRows() override NOT_USED_BY_THE_PLUGIN
		bool getMoreResults() override NOT_USED_BY_THE_PLUGIN
		unsigned int getQueryTimeout() override NOT_USED_BY_THE_PLUGIN
		sql::ResultSet* getResultSet() override NOT_USED_BY_THE_PLUGIN
		sql::ResultSet::enum_type getResultSetType() override NOT_USED_BY_THE_PLUGIN
		uint64_t getUpdateCount() override NOT_USED_BY_THE_PLUGIN
		const sql::SQLWarning* getWarnings() override NOT_USED_BY_THE_PLUGIN
		void setCursorName(const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		void setEscapeProcessing(bool) override NOT_USED_BY_THE_PLUGIN
		void setFetchSize(size_t) override NOT_USED_BY_THE_PLUGIN
		void setMaxFieldSize(unsigned int) override NOT_USED_BY_THE_PLUGIN
		void setMaxRows(unsigned int) override NOT_USED_BY_THE_PLUGIN
		void setQueryTimeout(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::Statement* setResultSetType(sql::ResultSet::enum_type) override NOT_USED_BY_THE_PLUGIN

	private:
		FConnectorEvents Events;
		std::unique_ptr<sql::Statement> Inner;
		int RowsBeforeFailure;
	};
}

FConnectorEvents MakeConnectorEvents()
{
	return std::make_shared<std::vector<std::string>>();
}

FScriptedConnection::FScriptedConnection(FConnectorEvents InEvents, std::unique_ptr<sql::Connection> InInner)
	: Events(std::move(InEvents))
	, Inner(std::move(InInner))
{
}

FScriptedConnection::~FScriptedConnection()
{
	Events->push_back("delete connection");
}

bool FScriptedConnection::Answer(const char* Call, EScriptedAnswer Scripted)
{
	Events->push_back(Call);
	if (Scripted == EScriptedAnswer::Throws)
	{
		throw sql::SQLException(std::string("connector double: ") + Call + " failed", "HY000", 2006);
	}
	return Scripted == EScriptedAnswer::True;
}

bool FScriptedConnection::isClosed()
{
	return Answer("isClosed", IsClosedAnswer);
}

bool FScriptedConnection::reconnect()
{
	return Answer("reconnect", ReconnectAnswer);
}

void FScriptedConnection::close()
{
	Answer("close", CloseAnswer);
}

sql::Statement* FScriptedConnection::createStatement()
{
	Events->push_back("createStatement");
	if (!Inner)
	{
		throw std::logic_error("connector double: a statement without a real connection to make it on");
	}
	std::unique_ptr<sql::Statement> Statement(Inner->createStatement());
	if (RowsBeforeFailure < 0)
	{
		return Statement.release();
	}
	return new FFailingStatement(Events, std::move(Statement), RowsBeforeFailure);
}

void FScriptedConnection::clearWarnings() NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::commit() NOT_USED_BY_THE_PLUGIN
bool FScriptedConnection::getAutoCommit() NOT_USED_BY_THE_PLUGIN
sql::SQLString FScriptedConnection::getCatalog() NOT_USED_BY_THE_PLUGIN
sql::Driver* FScriptedConnection::getDriver() NOT_USED_BY_THE_PLUGIN
sql::SQLString FScriptedConnection::getSchema() NOT_USED_BY_THE_PLUGIN
sql::SQLString FScriptedConnection::getClientInfo() NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::getClientOption(const sql::SQLString&, void*) NOT_USED_BY_THE_PLUGIN
sql::SQLString FScriptedConnection::getClientOption(const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
sql::DatabaseMetaData* FScriptedConnection::getMetaData() NOT_USED_BY_THE_PLUGIN
sql::enum_transaction_isolation FScriptedConnection::getTransactionIsolation() NOT_USED_BY_THE_PLUGIN
const sql::SQLWarning* FScriptedConnection::getWarnings() NOT_USED_BY_THE_PLUGIN
bool FScriptedConnection::isReadOnly() NOT_USED_BY_THE_PLUGIN
bool FScriptedConnection::isValid() NOT_USED_BY_THE_PLUGIN
sql::SQLString FScriptedConnection::nativeSQL(const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString& Sql)
{
	Events->push_back("prepareStatement");
	if (!Inner)
	{
		throw std::logic_error("connector double: a prepared statement without a real connection to make it on");
	}
	return Inner->prepareStatement(Sql);
}

sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString&, int) NOT_USED_BY_THE_PLUGIN
sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString&, int*) NOT_USED_BY_THE_PLUGIN
sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString&, int, int) NOT_USED_BY_THE_PLUGIN
sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString&, int, int, int) NOT_USED_BY_THE_PLUGIN
sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString&, sql::SQLString[]) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::releaseSavepoint(sql::Savepoint*) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::rollback() NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::rollback(sql::Savepoint*) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setAutoCommit(bool) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setCatalog(const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setSchema(const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
sql::Connection* FScriptedConnection::setClientOption(const sql::SQLString&, const void*) NOT_USED_BY_THE_PLUGIN
sql::Connection* FScriptedConnection::setClientOption(const sql::SQLString&, const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setHoldability(int) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setReadOnly(bool) NOT_USED_BY_THE_PLUGIN
sql::Savepoint* FScriptedConnection::setSavepoint() NOT_USED_BY_THE_PLUGIN
sql::Savepoint* FScriptedConnection::setSavepoint(const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setTransactionIsolation(sql::enum_transaction_isolation) NOT_USED_BY_THE_PLUGIN
