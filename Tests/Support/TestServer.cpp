/*
 * Reads the test server's address and accounts from environment variables, opens connections with
 * them, and controls the server process through its pid file. Connection settings are read once
 * and kept for the whole program, while the pid file and restart command are looked up afresh on
 * each use, because a restart changes the pid. A scratch database takes a unique name, is created
 * over a short-lived root connection, and is dropped over another one when its object goes.
 * Missing settings surface as FNoTestServerError at the first use that needs them, not at program
 * start.
 */
#include "TestServer.h"

#include <cppconn/connection.h>
#include <cppconn/driver.h>
#include <cppconn/exception.h>
#include <cppconn/resultset.h>
#include <cppconn/statement.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <unistd.h>

namespace
{
	const char* const ServerPort = "3306";

	/** Reads one variable into Out; notes its name in Missing when it is not set. */
	void ReadVariable(const char* Name, std::string& Out, std::string& Missing)
	{
		// A variable that is set but empty counts as set: Out becomes empty and nothing is added
		// to Missing.
		if (const char* Value = std::getenv(Name))
		{
			Out = Value;
			return;
		}
		Missing += Missing.empty() ? Name : std::string(", ") + Name;
	}

	// Reads all the variables before deciding, so that one error can list everything that is
	// missing, as in "A, B".
	std::optional<FTestServer> ReadEnvironment(std::string& OutMissing)
	{
		FTestServer Server;
		ReadVariable("QUARNATEL_TEST_DB_HOST", Server.Host, OutMissing);
		ReadVariable("QUARNATEL_TEST_DB_USER", Server.User, OutMissing);
		ReadVariable("QUARNATEL_TEST_DB_PASSWORD", Server.Password, OutMissing);
		ReadVariable("QUARNATEL_TEST_DB_PLAIN_USER", Server.PlainUser, OutMissing);
		ReadVariable("QUARNATEL_TEST_DB_PLAIN_PASSWORD", Server.PlainPassword, OutMissing);
		ReadVariable("QUARNATEL_TEST_DB_LOG_DIR", Server.LogDir, OutMissing);
		if (!OutMissing.empty())
		{
			return std::nullopt;
		}
		return Server;
	}

	std::unique_ptr<sql::Connection> Connect(const FTestServer& Server, const std::string& User, const std::string& Password)
	{
		// The connector owns the driver, so it is not freed here; the connection it returns
		// belongs to the caller.
		sql::Driver* Driver = get_driver_instance();
		return std::unique_ptr<sql::Connection>(Driver->connect(Server.GetUrl(), User, Password));
	}
}

FNoTestServerError::FNoTestServerError(const std::string& MissingVariables)
	: std::runtime_error("no test database server: run the tests through Scripts/with-test-server.sh (not set: " + MissingVariables + ")")
{
}

const FTestServer& FTestServer::Get()
{
	// Must stand before Server, whose initialiser fills it. Being static, it still holds the names
	// when a later call skips that initialiser and throws again.
	static std::string Missing;
	static const std::optional<FTestServer> Server = ReadEnvironment(Missing);
	if (!Server)
	{
		throw FNoTestServerError(Missing);
	}
	return *Server;
}

std::string FTestServer::GetUrl() const
{
	return "tcp://" + Host + ":" + ServerPort;
}

std::unique_ptr<sql::Connection> FTestServer::ConnectAsRoot(const std::string& Schema) const
{
	std::unique_ptr<sql::Connection> Connection = Connect(*this, User, Password);
	if (!Schema.empty())
	{
		Connection->setSchema(Schema);
	}
	return Connection;
}

std::unique_ptr<sql::Connection> FTestServer::ConnectAsPlainUser() const
{
	return Connect(*this, PlainUser, PlainPassword);
}

namespace
{
	// Serves the variables that only process control needs, so that tests which merely connect can
	// run without them.
	std::string RequiredVariable(const char* Name)
	{
		const char* Value = std::getenv(Name);
		if (!Value)
		{
			throw FNoTestServerError(Name);
		}
		return Value;
	}

	/** The pid that the server's pid file holds, or 0 when there is none (yet). */
	int ReadPidFile()
	{
		std::ifstream File(RequiredVariable("QUARNATEL_TEST_DB_SERVER_PID_FILE"));
		int Pid = 0;
		return (File >> Pid) ? Pid : 0;
	}

	/** Running and not a zombie: a server whose parent has not yet reaped it has gone all the same. */
	bool IsProcessRunning(int Pid)
	{
		std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
		std::string Line;
		// Pid 0 stands for "no pid file", so it counts as not running. GetPid relies on this:
		// kill() with pid 0 would signal the test program's own process group.
		if (Pid <= 0 || !std::getline(Stat, Line))
		{
			return false;
		}
		// The line reads "pid (command) state ...", and the command may itself hold spaces and
		// brackets, so the search runs from the end. In "42 (a) b) S 1" the last bracket is at
		// index 8 and the state S at index 10.
		const size_t CommandEnd = Line.rfind(')');
		return CommandEnd != std::string::npos && CommandEnd + 2 < Line.size() && Line[CommandEnd + 2] != 'Z' && Line[CommandEnd + 2] != 'X';
	}
}

namespace TestServerProcess
{
	int GetPid()
	{
		const int Pid = ReadPidFile();
		if (!IsProcessRunning(Pid))
		{
			throw std::runtime_error("the test server is not running");
		}
		return Pid;
	}

	void Kill(int Signal)
	{
		// The pid is taken once, before the signal, so the wait follows that very process even if
		// the pid file vanishes or changes meanwhile. A signal that does not end the process makes
		// this throw after ten seconds.
		const int Pid = GetPid();
		if (kill(Pid, Signal) != 0)
		{
			throw std::runtime_error("could not signal the test server");
		}
		constexpr auto Limit = std::chrono::seconds(10);
		const auto Start = std::chrono::steady_clock::now();
		while (IsProcessRunning(Pid))
		{
			if (std::chrono::steady_clock::now() - Start > Limit)
			{
				throw std::runtime_error("the test server outlived its signal");
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
	}

	bool IsRunning()
	{
		return IsProcessRunning(ReadPidFile());
	}

	void Restart()
	{
		// Runs the variable's text as a shell command and blocks until it returns; any status but
		// 0 counts as failure.
		if (std::system(RequiredVariable("QUARNATEL_TEST_DB_SERVER_RESTART").c_str()) != 0)
		{
			throw std::runtime_error("the test server did not start again");
		}
	}
}

namespace TestDatabase
{
	void Execute(sql::Connection& Connection, const std::string& Sql)
	{
		std::unique_ptr<sql::Statement> Statement(Connection.createStatement());
		Statement->execute(Sql);
	}

	std::string QueryText(sql::Connection& Connection, const std::string& Sql)
	{
		std::unique_ptr<sql::Statement> Statement(Connection.createStatement());
		// Declared after Statement so that it is destroyed first, while the statement it came from
		// still exists.
		std::unique_ptr<sql::ResultSet> Result(Statement->executeQuery(Sql));
		if (!Result->next())
		{
			throw std::runtime_error("no row from: " + Sql);
		}
		return Result->getString(1);
	}

	int64_t CountClientSessions(sql::Connection& Connection)
	{
		return std::stoll(QueryText(Connection, "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND <> 'Daemon'"));
	}

	int64_t CountClientSessionsSettledAt(sql::Connection& Connection, int64_t Expected)
	{
		constexpr int Attempts = 100;
		constexpr auto PauseBetweenAttempts = std::chrono::milliseconds(50);
		int64_t Count = CountClientSessions(Connection);
		// Up to 100 counts with 99 pauses of 50 ms between them, so about 5 seconds plus query
		// time. Running out is not an error: the caller must compare the returned count itself.
		for (int Attempt = 1; Attempt < Attempts && Count != Expected; ++Attempt)
		{
			std::this_thread::sleep_for(PauseBetweenAttempts);
			Count = CountClientSessions(Connection);
		}
		return Count;
	}

	std::string MakeUniqueName(const std::string& Prefix)
	{
		static std::atomic<uint32_t> Counter{0};
		// The process id and counter keep names apart within a run; the random part keeps
		// them apart from databases that a crashed earlier run left behind.
		static const uint32_t RunTag = std::random_device{}() % 1000000;
		return Prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(Counter++) + "_" + std::to_string(RunTag);
	}

	// Doubles each backtick inside the name so that it cannot end the quoting early: a`b becomes
	// `a``b`.
	std::string QuoteName(const std::string& Name)
	{
		std::string Quoted = "`";
		for (char Character : Name)
		{
			Quoted += Character;
			if (Character == '`')
			{
				Quoted += '`';
			}
		}
		return Quoted + "`";
	}
}

// Each step opens a connection of its own and closes it again, so that a scratch database
// never shows up in a test's count of client sessions.
FScratchDatabase::FScratchDatabase(EScratchDatabase Start, const std::string& Prefix)
	: Name(TestDatabase::MakeUniqueName(Prefix))
{
	// NameOnly contacts no server here, but the destructor still connects to drop whatever was
	// created under the name.
	if (Start == EScratchDatabase::Create)
	{
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot();
		TestDatabase::Execute(*Connection, "CREATE DATABASE " + TestDatabase::QuoteName(Name));
	}
}

FScratchDatabase::~FScratchDatabase()
{
	try
	{
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot();
		// IF EXISTS covers a reserved name that was never created and a database that the test
		// dropped itself.
		TestDatabase::Execute(*Connection, "DROP DATABASE IF EXISTS " + TestDatabase::QuoteName(Name));
	}
	catch (const std::exception& Error)
	{
		// A destructor must not throw; the leftover only costs disk in a throwaway server.
		std::cerr << "could not drop scratch database " << Name << ": " << Error.what() << "\n";
	}
}
