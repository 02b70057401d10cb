// The frame that every statement function of the plugin runs in: the connection step, one
// statement, one handler for connector exceptions, the release of what the call created, the
// result flag and one outcome message. An operation states only its statement and its texts.

#pragma once

#include "CoreMinimal.h"
#include "MySQLText.h"

#include <functional>
#include <memory>
#include <string>

namespace sql
{
	class Connection;
	class ResultSet;
	class Statement;
}
class UMySQLConnectionObj;

/** How an operation's connector work ended, when no connector exception ended it. */
enum class EMySQLStatementOutcome : uint8
{
	/** The operation's success text, and true. */
	Success,
	/** The operation's zero-row text, and false. */
	ZeroRows,
};

/** The texts of an operation's outcomes; the connection-failure text is the frame's own. */
struct FMySQLOutcomeTexts
{
	FString Success;
	FString Failure;
	/** Only for operations whose statement can find no row. */
	FString ZeroRows;
};

/** Where an own-connection operation connects to. */
struct FMySQLServerLogin
{
	const FString& HostIP;
	const FString& User;
	const FString& Password;
	/** The default schema; empty for none. */
	const FString& DatabaseName;
};

/**
 * The connector objects of one statement function and the two shapes in which it runs its one
 * statement. Whatever it created is released in the order result set, statement, own connection.
 */
class FMySQLStatementCall
{
public:
	FMySQLStatementCall() = default;
	~FMySQLStatementCall();

	FMySQLStatementCall(const FMySQLStatementCall&) = delete;
	FMySQLStatementCall& operator=(const FMySQLStatementCall&) = delete;

	/**
	 * Direct shape: a new statement runs Sql with execute; whether it gave a result set is not
	 * used. On a borrowed connection, results the statement gave are read and dropped: one left
	 * unread would put that connection out of step with the server for every later call on it.
	 */
	void Execute(const std::string& Sql);

	/** Direct shape: a new statement runs Sql with executeUpdate; answers the count of changed rows. */
	int32 ExecuteUpdate(const std::string& Sql);

	/** Direct shape: a new statement runs Sql with executeQuery; the call owns the result set. */
	sql::ResultSet& ExecuteQuery(const std::string& Sql);

	/** Prepared shape: Sql is prepared whole and run once with executeUpdate, no parameter bound. */
	int32 ExecutePreparedUpdate(const std::string& Sql);

private:
	friend class FMySQLStatementFrame;

	sql::Statement& CreateStatement();
	void Release();

	/** The connection the statement runs on: borrowed from a connection object, or OwnConnection. */
	sql::Connection* Connection = nullptr;

	// Declared in reverse order of release, so that unwinding releases as Release() does.
	std::unique_ptr<sql::Connection> OwnConnection;
	std::unique_ptr<sql::Statement> Statement;
	std::unique_ptr<sql::ResultSet> ResultSet;
};

/** An operation's connector work: it runs its statement through the call and tells the outcome. */
using FMySQLStatementWork = std::function<EMySQLStatementOutcome(FMySQLStatementCall& Call)>;

/**
 * Runs statement functions. Work runs inside the one handler for sql::SQLException, together with
 * the connection step; the outcome message is chosen after the call's objects are released, and
 * shown once through ShowOutcomeMessage. Answers the result flag.
 */
class FMySQLStatementFrame
{
public:
	/** For connection-object operations: Work runs on ConnectionObj's connection once it passes CheckMySQLConnection. */
	static bool RunOnConnectionObject(UMySQLConnectionObj* ConnectionObj, const FMySQLOutcomeTexts& Texts, bool bShowErrorMsg, const FMySQLStatementWork& Work);

	/** For own-connection operations: Work runs on a connection opened for this call and deleted after it. */
	static bool RunOnOwnConnection(const FMySQLServerLogin& Login, const FMySQLOutcomeTexts& Texts, bool bShowErrorMsg, const FMySQLStatementWork& Work);

private:
	/** Hands the call its connection, or answers false when there is no usable one. */
	using FConnectionStep = std::function<bool(FMySQLStatementCall& Call)>;

	static bool Run(const FConnectionStep& ConnectionStep, const FMySQLOutcomeTexts& Texts, bool bShowErrorMsg, const FMySQLStatementWork& Work);
};
