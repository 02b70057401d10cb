/*
 * Wraps real connector objects so that a test can make a chosen call fail and see what was called
 * and deleted. A driver makes connections, connections make statements and statements make result
 * sets; each wrapper passes the same shared FConnectorFaults on to the next, so calls are numbered
 * across the whole chain. A wrapped call first reports itself through Step, which may throw, and
 * only then reaches the real object. FScriptedConnection can also answer some calls from a script,
 * without a real connection behind it.
 */
#include "ConnectorDoubles.h"

#include <cppconn/exception.h>
#include <cppconn/prepared_statement.h>
#include <cppconn/resultset_metadata.h>

// Calls the plugin never makes. They throw a type the plugin does not catch, so that a test
// that reaches one fails loudly instead of passing through the plugin's handler.
#define NOT_USED_BY_THE_PLUGIN \
	{ \
		throw std::logic_error("connector double: a call the plugin does not make"); \
	}

namespace
{
	/** The metadata of a faulty result set: the column count is a step of the plan. */
	class FFaultyResultSetMetaData : public sql::ResultSetMetaData
	{
	public:
		// Keeps plain references. They stay valid because the faulty result set that owns this
		// object also owns the real result set and shares the plan.
		FFaultyResultSetMetaData(FConnectorFaults& InFaults, sql::ResultSetMetaData& InInner)
			: Faults(InFaults)
			, Inner(InInner)
		{
		}

		unsigned int getColumnCount() override
		{
			// The step comes before the real call, here and in the other wrappers, so a planned
			// failure leaves the real object untouched.
			Faults.Step("getColumnCount");
			return Inner.getColumnCount();
		}

		sql::SQLString getCatalogName(unsigned int) override NOT_USED_BY_THE_PLUGIN
		unsigned int getColumnDisplaySize(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getColumnLabel(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getColumnName(unsigned int) override NOT_USED_BY_THE_PLUGIN
		int getColumnType(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getColumnTypeName(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getColumnCharset(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getColumnCollation(unsigned int) override NOT_USED_BY_THE_PLUGIN
		unsigned int getPrecision(unsigned int) override NOT_USED_BY_THE_PLUGIN
		unsigned int getScale(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getSchemaName(unsigned int) override NOT_USED_BY_THE_PLUGIN
		sql::SQLString getTableName(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isAutoIncrement(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isCaseSensitive(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isCurrency(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isDefinitelyWritable(unsigned int) override NOT_USED_BY_THE_PLUGIN
		int isNullable(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isNumeric(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isReadOnly(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isSearchable(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isSigned(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isWritable(unsigned int) override NOT_USED_BY_THE_PLUGIN
		bool isZerofill(unsigned int) override NOT_USED_BY_THE_PLUGIN

	private:
		FConnectorFaults& Faults;
		// Belongs to the real result set and is not deleted here.
		sql::ResultSetMetaData& Inner;
	};

	/**
	 * A real result set whose calls are steps of the plan; with RowsBeforeFailure not negative,
	 * the next() after that many rows throws as well.
	 */
	class FFaultyResultSet : public sql::ResultSet
	{
	public:
		// Takes over the real result set. InRowsBeforeFailure is the number of next() calls that
		// pass before one throws; a negative value turns this failure off.
		FFaultyResultSet(FConnectorFaultsPtr InFaults, std::unique_ptr<sql::ResultSet> InInner, int InRowsBeforeFailure)
			: Faults(std::move(InFaults))
			, Inner(std::move(InInner))
			, RowsLeft(InRowsBeforeFailure)
		{
			// Paired with NoteDeleted in the destructor, so that a test can tell whether the code
			// under test released what it was given.
			Faults->NoteCreated();
		}

		~FFaultyResultSet() override
		{
			// The destructor's body runs before the members are destroyed, so the event is
			// recorded while the real result set still exists.
			Faults->NoteDeleted("result set");
		}

		bool next() override
		{
			Faults->Step("next");
			// Compares first and decrements afterwards. With 2, two calls pass and the third finds
			// 0 and throws; with 0 the first call throws. A negative start only moves further from
			// 0.
			if (RowsLeft-- == 0)
			{
				// Recorded in the same form as Step's own entry, so both kinds of failure look
				// alike in the event list.
				Faults->Events->push_back("next throws");
				throw sql::SQLException("connector double: the server went away", "08S01", 2013);
			}
			return Inner->next();
		}

		sql::ResultSetMetaData* getMetaData() const override
		{
			Faults->Step("getMetaData");
			// The metadata belongs to the result set, as the connector's does.
			if (!MetaData)
			{
				// Built once and kept, so repeated calls return the same pointer. The step above
				// still counts each call.
				MetaData = std::make_unique<FFaultyResultSetMetaData>(*Faults, *Inner->getMetaData());
			}
			return MetaData.get();
		}

		sql::SQLString getString(uint32_t columnIndex) const override
		{
			// Can be counted from a const method, because the constness of the result set does not
			// extend to the plan that Faults points to.
			Faults->Step("getString");
			return Inner->getString(columnIndex);
		}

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
		// Shared ownership: the plan stays alive while any wrapper exists, whatever order they are
		// deleted in.
		FConnectorFaultsPtr Faults;
		std::unique_ptr<sql::ResultSet> Inner;
		int RowsLeft;
		// Declared after Inner and therefore destroyed before it, so its reference into the real
		// result set does not outlive its target. Mutable because getMetaData is const and fills
		// it on the first call.
		mutable std::unique_ptr<FFaultyResultSetMetaData> MetaData;
	};

	/** A real statement (direct or prepared) whose run calls are steps of the plan. */
	template<class TInterface>
	class TFaultyStatement : public TInterface
	{
	public:
		// Takes over the real statement. The row count is not used by the statement itself but
		// handed to each result set it returns.
		TFaultyStatement(FConnectorFaultsPtr InFaults, std::unique_ptr<TInterface> InInner, int InRowsBeforeFailure)
			: Faults(std::move(InFaults))
			, Inner(std::move(InInner))
			, RowsBeforeFailure(InRowsBeforeFailure)
		{
			Faults->NoteCreated();
		}

		~TFaultyStatement() override
		{
			// The text is the same for direct and prepared statements, so the event list does not
			// tell them apart.
			Faults->NoteDeleted("statement");
		}

		bool execute(const sql::SQLString& Sql) override
		{
			Faults->Step("execute");
			return Inner->execute(Sql);
		}

		int executeUpdate(const sql::SQLString& Sql) override
		{
			Faults->Step("executeUpdate");
			return Inner->executeUpdate(Sql);
		}

		sql::ResultSet* executeQuery(const sql::SQLString& Sql) override
		{
			Faults->Step("executeQuery");
			// The caller receives the wrapper and has to delete it; the real result set goes with
			// it.
			return WrapResult(Inner->executeQuery(Sql));
		}

		sql::ResultSet* getResultSet() override
		{
			Faults->Step("getResultSet");
			sql::ResultSet* Result = Inner->getResultSet();
			// Null means that there is no result set and is passed through as it is. A wrapper
			// around null would hide that from the caller and crash on its first use.
			return Result ? WrapResult(Result) : nullptr;
		}

		bool getMoreResults() override
		{
			Faults->Step("getMoreResults");
			return Inner->getMoreResults();
		}

		sql::Connection* getConnection() override NOT_USED_BY_THE_PLUGIN
		void cancel() override NOT_USED_BY_THE_PLUGIN
		void clearWarnings() override NOT_USED_BY_THE_PLUGIN
		void close() override NOT_USED_BY_THE_PLUGIN
		size_t getFetchSize() override NOT_USED_BY_THE_PLUGIN
		unsigned int getMaxFieldSize() override NOT_USED_BY_THE_PLUGIN
		uint64_t getMaxRows() override NOT_USED_BY_THE_PLUGIN
		unsigned int getQueryTimeout() override NOT_USED_BY_THE_PLUGIN
		sql::ResultSet::enum_type getResultSetType() override NOT_USED_BY_THE_PLUGIN
		uint64_t getUpdateCount() override NOT_USED_BY_THE_PLUGIN
		const sql::SQLWarning* getWarnings() override NOT_USED_BY_THE_PLUGIN
		void setCursorName(const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		void setEscapeProcessing(bool) override NOT_USED_BY_THE_PLUGIN
		void setFetchSize(size_t) override NOT_USED_BY_THE_PLUGIN
		void setMaxFieldSize(unsigned int) override NOT_USED_BY_THE_PLUGIN
		void setMaxRows(unsigned int) override NOT_USED_BY_THE_PLUGIN
		void setQueryTimeout(unsigned int) override NOT_USED_BY_THE_PLUGIN
		TInterface* setResultSetType(sql::ResultSet::enum_type) override NOT_USED_BY_THE_PLUGIN

	protected:
		// Puts a faulty result set around a real one, for the methods that hand out results. The
		// caller owns what is returned.
		sql::ResultSet* WrapResult(sql::ResultSet* Result)
		{
			// Takes ownership before the wrapper is allocated, so the real result set is released
			// if the allocation throws.
			std::unique_ptr<sql::ResultSet> Owned(Result);
			return new FFaultyResultSet(Faults, std::move(Owned), RowsBeforeFailure);
		}

		FConnectorFaultsPtr Faults;
		std::unique_ptr<TInterface> Inner;
		// Copied into each result set, which counts down its own copy: with 2, each result set
		// returned lets two rows pass.
		int RowsBeforeFailure;
	};

	using FFaultyStatement = TFaultyStatement<sql::Statement>;

	/** A real prepared statement: its runs without arguments are steps of the plan. */
	class FFaultyPreparedStatement : public TFaultyStatement<sql::PreparedStatement>
	{
	public:
		using TFaultyStatement<sql::PreparedStatement>::TFaultyStatement;
		using TFaultyStatement<sql::PreparedStatement>::execute;
		using TFaultyStatement<sql::PreparedStatement>::executeUpdate;
		using TFaultyStatement<sql::PreparedStatement>::executeQuery;

		// The using-declarations above keep the overloads that take SQL text visible; this
		// overload would otherwise hide them.
		bool execute() override
		{
			// A name of its own, so that the recorded calls distinguish a prepared run from
			// execute with SQL text. The two methods below do the same.
			Faults->Step("execute prepared");
			return Inner->execute();
		}

		int executeUpdate() override
		{
			Faults->Step("executeUpdate prepared");
			return Inner->executeUpdate();
		}

		sql::ResultSet* executeQuery() override
		{
			Faults->Step("executeQuery prepared");
			// The real result is wrapped as for a direct statement, so its rows take part in the
			// plan too.
			return WrapResult(Inner->executeQuery());
		}

		void clearParameters() override NOT_USED_BY_THE_PLUGIN
		sql::ResultSetMetaData* getMetaData() override NOT_USED_BY_THE_PLUGIN
		sql::ParameterMetaData* getParameterMetaData() override NOT_USED_BY_THE_PLUGIN
		void setBigInt(unsigned int, const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		void setBlob(unsigned int, std::istream*) override NOT_USED_BY_THE_PLUGIN
		void setBoolean(unsigned int, bool) override NOT_USED_BY_THE_PLUGIN
		void setDateTime(unsigned int, const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
		void setDouble(unsigned int, double) override NOT_USED_BY_THE_PLUGIN
		void setInt(unsigned int, int32_t) override NOT_USED_BY_THE_PLUGIN
		void setUInt(unsigned int, uint32_t) override NOT_USED_BY_THE_PLUGIN
		void setInt64(unsigned int, int64_t) override NOT_USED_BY_THE_PLUGIN
		void setUInt64(unsigned int, uint64_t) override NOT_USED_BY_THE_PLUGIN
		void setNull(unsigned int, int) override NOT_USED_BY_THE_PLUGIN
		void setString(unsigned int, const sql::SQLString&) override NOT_USED_BY_THE_PLUGIN
	};
}

// Counts and records a call, and throws if it is the one chosen to fail. Wrappers call it before
// they do the real work.
void FConnectorFaults::Step(const char* Call)
{
	++Calls;
	CallNames.push_back(Call);
	// Calls was raised above, so numbering starts at 1: with FailAtCall 3 the third call throws. A
	// value of 0 matches no call after a restart. Only the exact number matches, so later calls,
	// such as those made while cleaning up, go through again.
	if (Calls != FailAtCall)
	{
		return;
	}
	Events->push_back(std::string(Call) + " throws");
	// A std::runtime_error is not a sql::SQLException, so a handler for the connector's exception
	// does not catch it. This lets a test see what happens when an unexpected type passes through.
	if (Fault == EConnectorFault::OtherException)
	{
		throw std::runtime_error(std::string("connector double: ") + Call + " failed with an exception of another type");
	}
	throw sql::SQLException(std::string("connector double: ") + Call + " failed", "HY000", 2013);
}

// Prepares the same plan for another run with a different failing call. A test can first run
// without a fault to learn how many calls are made, then restart with 1, 2, 3 and so on.
void FConnectorFaults::Restart(int InFailAtCall, EConnectorFault InFault)
{
	FailAtCall = InFailAtCall;
	Fault = InFault;
	Calls = 0;
	CallNames.clear();
	// Empties the shared list in place, so connections that hold the same list go on writing to
	// it. The count in Deleted is left as it is.
	Events->clear();
}

// Called from the wrappers' destructors, so the order of these entries is the order in which the
// code under test released its objects.
void FConnectorFaults::NoteDeleted(const char* What)
{
	++Deleted;
	Events->push_back(std::string("delete ") + What);
}

FConnectorEvents MakeConnectorEvents()
{
	// Shared, because the test and the doubles both hold the list, and the test may read it after
	// the connection is gone.
	return std::make_shared<std::vector<std::string>>();
}

// With a plan given, its event list is used and InEvents is ignored, so all wrappers write to one
// list. Without one, a private plan is made over the given list, which lets the methods below call
// Faults unconditionally. That initialiser reads the member Events, so Events must be initialised
// before Faults. bFaultPlanGiven remembers which case applied, since Faults itself is set in both.
// InFaults is copied and not moved, because later initialisers read it again.
FScriptedConnection::FScriptedConnection(FConnectorEvents InEvents, std::unique_ptr<sql::Connection> InInner, FConnectorFaultsPtr InFaults)
	: Events(InFaults ? InFaults->Events : std::move(InEvents))
	, Inner(std::move(InInner))
	, Faults(InFaults ? InFaults : std::make_shared<FConnectorFaults>(Events))
	, bFaultPlanGiven(InFaults != nullptr)
{
	Faults->NoteCreated();
}

FScriptedConnection::~FScriptedConnection()
{
	Faults->NoteDeleted("connection");
}

// Makes a connection that behaves like the real one except for the faults in the plan. InFaults
// has to be given: no event list is passed, so the connection takes the plan's.
FScriptedConnection* FScriptedConnection::MakeFaithful(std::unique_ptr<sql::Connection> InInner, FConnectorFaultsPtr InFaults)
{
	FScriptedConnection* Connection = new FScriptedConnection(nullptr, std::move(InInner), std::move(InFaults));
	// The three scripted calls are switched to ask the real connection, so that only the plan can
	// change their outcome.
	Connection->IsClosedAnswer = EScriptedAnswer::AsInner;
	Connection->ReconnectAnswer = EScriptedAnswer::AsInner;
	Connection->CloseAnswer = EScriptedAnswer::AsInner;
	return Connection;
}

// Gives the real connection to calls that need one. A connection driven by its script alone may
// have none, and such a call then throws std::logic_error with the name of the call instead of
// dereferencing null.
sql::Connection& FScriptedConnection::GetInner(const char* Call)
{
	if (!Inner)
	{
		throw std::logic_error(std::string("connector double: ") + Call + " without a real connection to ask");
	}
	return *Inner;
}

// Shared path of isClosed, reconnect and close. The order matters: the call is recorded first, so
// it appears in the list even if it fails; then the plan may throw; only then does the script
// decide. AskInner is a plain function pointer, so the lambdas passed in cannot capture anything.
bool FScriptedConnection::Answer(const char* Call, EScriptedAnswer Scripted, bool (*AskInner)(sql::Connection&))
{
	Events->push_back(Call);
	Faults->Step(Call);
	// A failure from the script, independent of the plan. It adds no "throws" entry, so the list
	// shows just the call.
	if (Scripted == EScriptedAnswer::Throws)
	{
		throw sql::SQLException(std::string("connector double: ") + Call + " failed", "HY000", 2006);
	}
	if (Scripted == EScriptedAnswer::AsInner)
	{
		// The only branch that needs a real connection; the answers True, False and Throws work
		// without one.
		return AskInner(GetInner(Call));
	}
	return Scripted == EScriptedAnswer::True;
}

bool FScriptedConnection::isClosed()
{
	return Answer("isClosed", IsClosedAnswer, [](sql::Connection& Real) { return Real.isClosed(); });
}

bool FScriptedConnection::reconnect()
{
	return Answer("reconnect", ReconnectAnswer, [](sql::Connection& Real) { return Real.reconnect(); });
}

void FScriptedConnection::close()
{
	// The answer is dropped, and the lambda returns true only to fit the signature of AskInner.
	// Scripted True and False therefore both mean that close succeeds without doing anything.
	Answer("close", CloseAnswer, [](sql::Connection& Real) { Real.close(); return true; });
}

sql::Statement* FScriptedConnection::createStatement()
{
	Events->push_back("createStatement");
	Faults->Step("createStatement");
	// Held in a unique_ptr until it is returned or wrapped, so an exception in between does not
	// leak the real statement.
	std::unique_ptr<sql::Statement> Statement(GetInner("createStatement").createStatement());
	// A wrapper is needed in two cases: a plan was given and has to count the statement's calls,
	// or rows are to fail. With RowsBeforeFailure 2 and no plan, the statement is wrapped just so
	// that its result sets throw on the third next().
	if (!bFaultPlanGiven && RowsBeforeFailure < 0)
	{
		// Nothing to fail and no plan that counts: the real statement, as it is.
		return Statement.release();
	}
	return new FFaultyStatement(Faults, std::move(Statement), RowsBeforeFailure);
}

// Like createStatement, but the choice between the real statement and the wrapper depends only on
// whether a plan was given.
sql::PreparedStatement* FScriptedConnection::prepareStatement(const sql::SQLString& Sql)
{
	Events->push_back("prepareStatement");
	Faults->Step("prepareStatement");
	std::unique_ptr<sql::PreparedStatement> Statement(GetInner("prepareStatement").prepareStatement(Sql));
	if (!bFaultPlanGiven)
	{
		return Statement.release();
	}
	// Receives the connection's plan, so the numbering of calls continues from the connection into
	// the statement and its result sets.
	return new FFaultyPreparedStatement(Faults, std::move(Statement), RowsBeforeFailure);
}

void FScriptedConnection::setSchema(const sql::SQLString& Schema)
{
	// Recorded before the step and the real call, so the list shows the attempt even when one of
	// them throws.
	Events->push_back("setSchema");
	Faults->Step("setSchema");
	GetInner("setSchema").setSchema(Schema);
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
sql::Connection* FScriptedConnection::setClientOption(const sql::SQLString&, const void*) NOT_USED_BY_THE_PLUGIN
sql::Connection* FScriptedConnection::setClientOption(const sql::SQLString&, const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setHoldability(int) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setReadOnly(bool) NOT_USED_BY_THE_PLUGIN
sql::Savepoint* FScriptedConnection::setSavepoint() NOT_USED_BY_THE_PLUGIN
sql::Savepoint* FScriptedConnection::setSavepoint(const sql::SQLString&) NOT_USED_BY_THE_PLUGIN
void FScriptedConnection::setTransactionIsolation(sql::enum_transaction_isolation) NOT_USED_BY_THE_PLUGIN

FFaultyDriver::FFaultyDriver(sql::Driver& InInner, FConnectorFaultsPtr InFaults)
	: Inner(InInner)
	, Faults(std::move(InFaults))
{
}

sql::Connection* FFaultyDriver::connect(const sql::SQLString& hostName, const sql::SQLString& userName, const sql::SQLString& password)
{
	// Counted before the real connect, so a fault planned here opens no connection to the server.
	Faults->Step("connect");
	std::unique_ptr<sql::Connection> Real(Inner.connect(hostName, userName, password));
	// The new connection shares the driver's plan, so its calls are numbered on from this connect.
	// The caller owns it and, through it, the real connection.
	return FScriptedConnection::MakeFaithful(std::move(Real), Faults);
}

sql::Connection* FFaultyDriver::connect(sql::ConnectOptionsMap&) NOT_USED_BY_THE_PLUGIN
int FFaultyDriver::getMajorVersion() NOT_USED_BY_THE_PLUGIN
int FFaultyDriver::getMinorVersion() NOT_USED_BY_THE_PLUGIN
int FFaultyDriver::getPatchVersion() NOT_USED_BY_THE_PLUGIN
const sql::SQLString& FFaultyDriver::getName() NOT_USED_BY_THE_PLUGIN
void FFaultyDriver::threadInit() NOT_USED_BY_THE_PLUGIN
void FFaultyDriver::threadEnd() NOT_USED_BY_THE_PLUGIN
