#include "MySQLStatementFrame.h"

#include "MySQLConnection.h"
#include "MySQLConnectionObj.h"

#include <cppconn/connection.h>
#include <cppconn/exception.h>
#include <cppconn/prepared_statement.h>
#include <cppconn/resultset.h>
#include <cppconn/statement.h>

namespace
{
	/**
	 * Reads and drops every result that Statement still holds. The statement already ran, so a
	 * connector failure here changes nothing of its outcome; the connection's next user sees it.
	 */
	void DiscardResults(sql::Statement& Statement)
	{
		try
		{
			do
			{
				const std::unique_ptr<sql::ResultSet> Unread(Statement.getResultSet());
			}
			while (Statement.getMoreResults());
		}
		catch (const sql::SQLException&)
		{
		}
	}
}

FMySQLStatementCall::~FMySQLStatementCall()
{
	Release();
}

void FMySQLStatementCall::Execute(const std::string& Sql)
{
	sql::Statement& Created = CreateStatement();
	// An own connection is deleted with the call, and its unread results with it.
	if (Created.execute(sql::SQLString(Sql)) && !OwnConnection)
	{
		DiscardResults(Created);
	}
}

int32 FMySQLStatementCall::ExecuteUpdate(const std::string& Sql)
{
	return CreateStatement().executeUpdate(sql::SQLString(Sql));
}

sql::ResultSet& FMySQLStatementCall::ExecuteQuery(const std::string& Sql)
{
	ResultSet.reset(CreateStatement().executeQuery(sql::SQLString(Sql)));
	check(ResultSet);
	return *ResultSet;
}

int32 FMySQLStatementCall::ExecutePreparedUpdate(const std::string& Sql)
{
	sql::PreparedStatement* Prepared = Connection->prepareStatement(sql::SQLString(Sql));
	Statement.reset(Prepared);
	check(Prepared);
	return Prepared->executeUpdate();
}

sql::Statement& FMySQLStatementCall::CreateStatement()
{
	Statement.reset(Connection->createStatement());
	check(Statement);
	return *Statement;
}

void FMySQLStatementCall::Release()
{
	ResultSet.reset();
	Statement.reset();
	OwnConnection.reset();
	Connection = nullptr;
}

bool FMySQLStatementFrame::RunOnConnectionObject(UMySQLConnectionObj* ConnectionObj, const FMySQLOutcomeTexts& Texts, bool bShowErrorMsg, const FMySQLStatementWork& Work)
{
	const FConnectionStep BorrowConnection = [ConnectionObj](FMySQLStatementCall& Call)
	{
		if (!CheckMySQLConnection(ConnectionObj))
		{
			return false;
		}
		Call.Connection = ConnectionObj->SqlConnection;
		return true;
	};
	return Run(BorrowConnection, Texts, bShowErrorMsg, Work);
}

bool FMySQLStatementFrame::RunOnOwnConnection(const FMySQLServerLogin& Login, const FMySQLOutcomeTexts& Texts, bool bShowErrorMsg, const FMySQLStatementWork& Work)
{
	const FConnectionStep OpenConnection = [&Login](FMySQLStatementCall& Call)
	{
		Call.OwnConnection = OpenMySQLConnection(Login.HostIP, Login.User, Login.Password, Login.DatabaseName);
		Call.Connection = Call.OwnConnection.get();
		return Call.Connection != nullptr;
	};
	return Run(OpenConnection, Texts, bShowErrorMsg, Work);
}

bool FMySQLStatementFrame::Run(const FConnectionStep& ConnectionStep, const FMySQLOutcomeTexts& Texts, bool bShowErrorMsg, const FMySQLStatementWork& Work)
{
	bool bResult = false;
	FString OutcomeMessage;
	FMySQLStatementCall Call;
	try
	{
		if (!ConnectionStep(Call))
		{
			OutcomeMessage = MySQLConnectionFailureText;
		}
		else
		{
			const EMySQLStatementOutcome Outcome = Work(Call);
			Call.Release();
			if (Outcome == EMySQLStatementOutcome::Success)
			{
				OutcomeMessage = Texts.Success;
				bResult = true;
			}
			else
			{
				OutcomeMessage = Texts.ZeroRows;
			}
		}
	}
	catch (const sql::SQLException&)
	{
		// The connector's own text and code never reach the caller: the operation's text stands for all.
		Call.Release();
		OutcomeMessage = Texts.Failure;
	}
	ShowOutcomeMessage(OutcomeMessage, bShowErrorMsg);
	return bResult;
}
