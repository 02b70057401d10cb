/*
 * Switches the server's general log to a fresh file and turns that file back into statements. The
 * constructor notes the id of its own connection before it enables the log, and the destructor
 * disables it. Each read loads the whole file again: ParseGeneralLog splits it into records,
 * ReadEntries removes those of the helper's own connection, and ReadStatements keeps statement
 * texts and strips each connection's preamble. The line readers work on views into the loaded
 * text, and only the finished entries own copies.
 */
#include "GeneralLog.h"

#include "TestServer.h"

#include <cppconn/connection.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <map>
#include <string_view>

namespace
{
	/** Where a record line's fields are. */
	struct FRecordStart
	{
		uint64_t ConnectionId = 0;
		// Like Text, a view into the line that was read, so it is valid only while the log's
		// contents are alive; ParseGeneralLog copies both into its entry.
		std::string_view Command;
		std::string_view Text;
	};

	// The order matters: IsPreambleStatement compares a connection's nth statement with the nth
	// text here, so a change in what the connector sends must be followed in both text and
	// position.
	const std::array<std::string_view, 3> PreambleStatements = {
		"SET autocommit=1",
		"SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ",
		"SHOW SESSION VARIABLES LIKE 'lower_case_table_names'",
	};

	bool IsDigit(char Character)
	{
		return Character >= '0' && Character <= '9';
	}

	bool IsCommandCharacter(char Character)
	{
		// The space is allowed for commands of two words, such as "Init DB".
		return (Character >= 'A' && Character <= 'Z') || (Character >= 'a' && Character <= 'z') || Character == ' ' || Character == '_';
	}

	/** Whether Line[At, At + Pattern.size()) fits Pattern, where 'D' stands for a digit and 'd' for a digit or a space. */
	bool MatchesShape(std::string_view Line, size_t At, std::string_view Pattern)
	{
		// Also keeps the index in the loop below within Line.
		if (Line.size() < At + Pattern.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < Pattern.size(); ++Index)
		{
			const char Character = Line[At + Index];
			const char Expected = Pattern[Index];
			const bool bFits = Expected == 'D' ? IsDigit(Character)
				: Expected == 'd' ? (IsDigit(Character) || Character == ' ')
				: Character == Expected;
			if (!bFits)
			{
				return false;
			}
		}
		return true;
	}

	/** Length of the time column that opens a record line: a time stamp for the first record of each second, else an empty column. */
	std::optional<size_t> ReadTimeColumn(std::string_view Line)
	{
		static constexpr std::string_view Empty = "\t\t";
		// The small d lets an hour below ten be padded with a space, as in " 9:05:07". The column
		// is 16 characters long with its tab, against 2 for the empty one.
		static constexpr std::string_view Stamp = "DDDDDD dD:DD:DD\t";
		if (Line.substr(0, Empty.size()) == Empty)
		{
			return Empty.size();
		}
		if (MatchesShape(Line, 0, Stamp))
		{
			return Stamp.size();
		}
		return std::nullopt;
	}

	/** Reads `<time>\t<spaces><id> <Command>\t<text>`; anything else is no record start. */
	std::optional<FRecordStart> ReadRecordStart(std::string_view Line)
	{
		const std::optional<size_t> TimeLength = ReadTimeColumn(Line);
		if (!TimeLength)
		{
			return std::nullopt;
		}
		// For "\t\t    12 Query\tSELECT 1", At starts at 2, skips four spaces, reads the id as 1
		// and then 12, takes "Query" up to the tab and leaves "SELECT 1" as the text.
		size_t At = *TimeLength;
		while (At < Line.size() && Line[At] == ' ')
		{
			++At;
		}
		FRecordStart Start;
		const size_t IdBegin = At;
		while (At < Line.size() && IsDigit(Line[At]))
		{
			Start.ConnectionId = Start.ConnectionId * 10 + static_cast<uint64_t>(Line[At] - '0');
			++At;
		}
		if (At == IdBegin || At >= Line.size() || Line[At] != ' ')
		{
			return std::nullopt;
		}
		const size_t CommandBegin = ++At;
		while (At < Line.size() && Line[At] != '\t' && IsCommandCharacter(Line[At]))
		{
			++At;
		}
		// An empty command, one that starts with a space, or one not closed by a tab means that
		// the line belongs to the text of an earlier record.
		if (At == CommandBegin || At >= Line.size() || Line[At] != '\t' || Line[CommandBegin] == ' ')
		{
			return std::nullopt;
		}
		Start.Command = Line.substr(CommandBegin, At - CommandBegin);
		// If the tab is the line's last character, At + 1 equals its size, which substr accepts,
		// giving an empty text.
		Start.Text = Line.substr(At + 1);
		return Start;
	}

	std::string ReadWholeFile(const std::string& Path)
	{
		// Binary mode keeps carriage returns and other bytes as the server wrote them.
		std::ifstream File(Path, std::ios::binary);
		if (!File)
		{
			throw std::runtime_error("cannot read the general log " + Path);
		}
		return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}

	std::string QuoteText(const std::string& Text)
	{
		std::string Quoted = "'";
		for (char Character : Text)
		{
			// A backslash goes before quotes and backslashes, so it's becomes 'it\'s'.
			if (Character == '\'' || Character == '\\')
			{
				Quoted += '\\';
			}
			Quoted += Character;
		}
		return Quoted + "'";
	}

	/** Whether Text is the statement that the connector sends at Position of a new connection's preamble. */
	bool IsPreambleStatement(const std::string& Text, size_t Position, EPreambleUse Use)
	{
		if (Position < PreambleStatements.size())
		{
			return Text == PreambleStatements[Position];
		}
		// Position 3 is the only place where a USE can be dropped, right after the three fixed
		// statements. Searching backwards from 0 makes rfind a test for the prefix.
		return Position == PreambleStatements.size() && Use == EPreambleUse::Drop && Text.rfind("USE ", 0) == 0;
	}
}

std::vector<FGeneralLogEntry> ParseGeneralLog(const std::string& Contents)
{
	std::vector<FGeneralLogEntry> Entries;
	std::string_view Rest = Contents;
	// Every record ends in a line break, so the last one is the file's end, not a continuation.
	if (!Rest.empty() && Rest.back() == '\n')
	{
		// Removes one line break at most, so a statement that itself ends in a line break keeps
		// its own.
		Rest.remove_suffix(1);
	}
	while (true)
	{
		const size_t LineEnd = Rest.find('\n');
		// On the last line LineEnd is npos and substr takes all that is left. Empty contents give
		// one empty line, which starts no record, so the result is empty.
		const std::string_view Line = Rest.substr(0, LineEnd);
		if (const std::optional<FRecordStart> Start = ReadRecordStart(Line))
		{
			Entries.push_back({Start->ConnectionId, std::string(Start->Command), std::string(Start->Text)});
		}
		else if (!Entries.empty())
		{
			// Puts back the line break that the split took away, so an empty line inside a
			// statement survives as two breaks in a row.
			Entries.back().Text.append("\n").append(Line);
		}
		if (LineEnd == std::string_view::npos)
		{
			break;
		}
		Rest.remove_prefix(LineEnd + 1);
	}
	return Entries;
}

FGeneralLog::FGeneralLog()
{
	const FTestServer& Server = FTestServer::Get();
	Path = Server.LogDir + "/" + TestDatabase::MakeUniqueName("general") + ".log";
	Connection = Server.ConnectAsRoot();
	OwnConnectionId = std::stoull(TestDatabase::QueryText(*Connection, "SELECT CONNECTION_ID()"));
	// The table form mangles four-byte UTF-8; the file keeps every byte.
	TestDatabase::Execute(*Connection, "SET GLOBAL log_output='FILE'");
	TestDatabase::Execute(*Connection, "SET GLOBAL general_log_file=" + QuoteText(Path));
	// Comes last, so that the first record already goes to the new file.
	TestDatabase::Execute(*Connection, "SET GLOBAL general_log=1");
}

FGeneralLog::~FGeneralLog()
{
	// An exception leaving a destructor would end the program, so a failure is only reported.
	try
	{
		TestDatabase::Execute(*Connection, "SET GLOBAL general_log=0");
	}
	catch (const std::exception& Error)
	{
		std::cerr << "could not turn the general log off: " << Error.what() << "\n";
	}
}

std::vector<FGeneralLogEntry> FGeneralLog::ReadEntries() const
{
	std::vector<FGeneralLogEntry> Entries = ParseGeneralLog(ReadWholeFile(Path));
	const auto IsOwn = [this](const FGeneralLogEntry& Entry) { return Entry.ConnectionId == OwnConnectionId; };
	Entries.erase(std::remove_if(Entries.begin(), Entries.end(), IsOwn), Entries.end());
	return Entries;
}

std::vector<std::string> FGeneralLog::ReadStatements(EPreambleUse Use) const
{
	std::vector<std::string> Statements;
	// For each connection still in its preamble, how many preamble statements it has sent.
	std::map<uint64_t, size_t> PreamblePositions;
	// Entries are taken by non-const reference so that their texts can be moved out; the temporary
	// vector lives until the loop ends.
	for (FGeneralLogEntry& Entry : ReadEntries())
	{
		if (Entry.Command == "Connect")
		{
			PreamblePositions[Entry.ConnectionId] = 0;
			continue;
		}
		// Other commands, such as Execute and Quit, are skipped without moving the connection's
		// place in its preamble.
		if (Entry.Command != "Query" && Entry.Command != "Prepare")
		{
			continue;
		}
		const auto Preamble = PreamblePositions.find(Entry.ConnectionId);
		if (Preamble != PreamblePositions.end())
		{
			if (IsPreambleStatement(Entry.Text, Preamble->second, Use))
			{
				++Preamble->second;
				continue;
			}
			// The first statement that does not fit ends the preamble for good, so the same texts
			// sent later on this connection are kept.
			PreamblePositions.erase(Preamble);
		}
		Statements.push_back(std::move(Entry.Text));
	}
	return Statements;
}
