#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sql
{
	class Connection;
}

/** One record of the server's general log file. */
struct FGeneralLogEntry
{
	/** The server's id of the connection that the record belongs to. */
	uint64_t ConnectionId = 0;

	/** The record's command: Connect, Query, Prepare, Execute, Quit, ... */
	std::string Command;

	/** The command's argument byte for byte; for Query and Prepare, the statement text. */
	std::string Text;

	bool operator==(const FGeneralLogEntry& Other) const
	{
		return ConnectionId == Other.ConnectionId && Command == Other.Command && Text == Other.Text;
	}
};

/**
 * Splits the contents of a MariaDB general log file into its records. A record line reads
 * `<time or nothing>\t<id> <Command>\t<text>`; a line that does not read so continues the text
 * of the record before it (a statement with line breaks), and lines before the first record
 * (the file's header) are dropped.
 */
std::vector<FGeneralLogEntry> ParseGeneralLog(const std::string& Contents);

/** Whether ReadStatements keeps a USE that a new connection sends right after the connector's preamble. */
enum class EPreambleUse
{
	/** A USE is the caller's own statement and is kept. */
	Keep,
	/** A USE right after the preamble (a default schema) is dropped with the preamble. */
	Drop,
};

/**
 * The server's general log, written to a fresh file under the test server's log folder for
 * as long as this object lives. Reads back the statements that reached the server meanwhile,
 * without the helper's own statements (it talks to the server on a connection of its own).
 * The log is global to the server: tests that use it must not run at the same time.
 */
class FGeneralLog
{
public:
	/** Opens the helper's connection and turns the general log on into a new file. */
	FGeneralLog();

	/** Turns the general log off again. */
	~FGeneralLog();

	FGeneralLog(const FGeneralLog&) = delete;
	FGeneralLog& operator=(const FGeneralLog&) = delete;

	/**
	 * The texts of the Query and Prepare records since the log was turned on, in order,
	 * without the preamble that the connector sends on each new connection (SET autocommit=1,
	 * the isolation level, the lower_case_table_names question) and, when asked, the USE
	 * that follows it.
	 */
	std::vector<std::string> ReadStatements(EPreambleUse Use = EPreambleUse::Keep) const;

	/** Every record since the log was turned on, but the helper's own. */
	std::vector<FGeneralLogEntry> ReadEntries() const;

	/** The log file's path. */
	const std::string& GetPath() const
	{
		return Path;
	}

private:
	std::string Path;
	std::unique_ptr<sql::Connection> Connection;
	uint64_t OwnConnectionId = 0;
};
