#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace sql
{
	class Connection;
}

/**
 * Raised when a test needs the database server but the environment names none. GoogleTest
 * reports an exception that leaves a test as that test's failure, so a run without the
 * server can never pass by skipping the database tests.
 */
class FNoTestServerError : public std::runtime_error
{
public:
	/** Names the variables that were missing. */
	explicit FNoTestServerError(const std::string& MissingVariables);
};

/**
 * The throwaway MariaDB server that Scripts/with-test-server.sh starts, as the variables
 * QUARNATEL_TEST_DB_* that it hands to the tests describe it.
 */
struct FTestServer
{
	/** Address of the server; it listens on port 3306. */
	std::string Host;

	/** Account with every privilege. */
	std::string User;
	std::string Password;

	/** Account without any global privilege. */
	std::string PlainUser;
	std::string PlainPassword;

	/** Folder that the server can write and the tests can read: general log files go there. */
	std::string LogDir;

	/** The server the environment names; throws FNoTestServerError when it names none. */
	static const FTestServer& Get();

	/** The connector's address of the server, tcp://<Host>:3306. */
	std::string GetUrl() const;

	/** Opens a connection with the privileged account, with Schema as its default database when one is given. */
	std::unique_ptr<sql::Connection> ConnectAsRoot(const std::string& Schema = {}) const;

	/** Opens a connection with the account without global privileges. */
	std::unique_ptr<sql::Connection> ConnectAsPlainUser() const;
};

/**
 * The server process itself, for tests of what a dying server does to a caller: its pid (read
 * from the server's pid file), its end by a signal, and its restart on the same data folder,
 * with the same accounts and passwords. Throws FNoTestServerError when the environment names
 * no server, std::runtime_error when a step fails.
 */
namespace TestServerProcess
{
	/** The pid of the running server. */
	int GetPid();

	/** Sends Signal to the server and waits until it has gone. */
	void Kill(int Signal);

	/** Whether the server process that the pid file names is running. */
	bool IsRunning();

	/** Starts the server again once it has gone; returns when it takes connections. */
	void Restart();
}

namespace TestDatabase
{
	/** Runs one statement that returns no rows; connector errors leave as sql::SQLException. */
	void Execute(sql::Connection& Connection, const std::string& Sql);

	/** The first column of the first row that a query returns, as text; throws std::runtime_error when no row comes back. */
	std::string QueryText(sql::Connection& Connection, const std::string& Sql);

	/**
	 * The number of client sessions the server holds, the asking connection's own included.
	 * Counts the rows of the process list that are not the server's own daemon threads, so
	 * that whatever the server runs in the background stays out of the count.
	 */
	int64_t CountClientSessions(sql::Connection& Connection);

	/**
	 * The session count once it reaches Expected, or the last count after some seconds of
	 * asking. The server drops a closed session's thread from its process list a moment
	 * after the client has gone, so a count taken at once can still include it.
	 */
	int64_t CountClientSessionsSettledAt(sql::Connection& Connection, int64_t Expected);

	/** A database name no other test of any run uses at the same time: <Prefix>_<process>_<counter>_<random>. */
	std::string MakeUniqueName(const std::string& Prefix);

	/** Quotes a name for SQL text with backticks. */
	std::string QuoteName(const std::string& Name);
}

/** How an FScratchDatabase starts. */
enum class EScratchDatabase
{
	/** The database is created at once. */
	Create,
	/** Only the name is reserved, for code under test that creates the database itself. */
	NameOnly,
};

/** A database with a unique name for one test, dropped (if it exists) when the object goes. */
class FScratchDatabase
{
public:
	/** Creates the database, or only reserves its name. */
	explicit FScratchDatabase(EScratchDatabase Start = EScratchDatabase::Create, const std::string& Prefix = "quarnatel_scratch");
	~FScratchDatabase();

	FScratchDatabase(const FScratchDatabase&) = delete;
	FScratchDatabase& operator=(const FScratchDatabase&) = delete;

	/** The database's name, unquoted. */
	const std::string& GetName() const
	{
		return Name;
	}

private:
	std::string Name;
};
