#include "MySQLConnectionObj.h"

#include "MySQLConnection.h"

#include <cppconn/connection.h>
#include <cppconn/exception.h>

#include <utility>

namespace
{
	const TCHAR* const ConnectSuccessText = TEXT("The database connect Successful! ");
	const TCHAR* const ConnectFailureText = TEXT("The database connection failed. Check whether the SQL statement or the database exists or not! ");

	/** Takes the held connection out of the object, which then holds none. */
	std::unique_ptr<sql::Connection> TakeConnection(sql::Connection*& Held)
	{
		return std::unique_ptr<sql::Connection>(std::exchange(Held, nullptr));
	}
}

UMySQLConnectionObj::UMySQLConnectionObj()
	: SqlConnection(nullptr)
{
}

UMySQLConnectionObj::~UMySQLConnectionObj()
{
	// The session would otherwise stay open on the server until the program ends.
	CloseMySQLConnection(TakeConnection(SqlConnection));
}

bool UMySQLConnectionObj::ConnectMySQL(const FString& MySQLHostIP, const FString& MySQLUser, const FString& MySQLPassword, const FString& MySQLDatabaseName, const bool ShowErrorMsg)
{
	ConnectedHostIP = MySQLHostIP;
	ConnectedUser = MySQLUser;
	ConnectedPassword = MySQLPassword;
	ConnectedDatabaseName = MySQLDatabaseName;

	// Nothing else can reach the connection held so far once it is replaced.
	CloseMySQLConnection(TakeConnection(SqlConnection));
	SqlConnection = OpenMySQLConnection(MySQLHostIP, MySQLUser, MySQLPassword, MySQLDatabaseName).release();

	const bool bConnected = SqlConnection != nullptr;
	ShowOutcomeMessage(bConnected ? ConnectSuccessText : ConnectFailureText, ShowErrorMsg);
	return bConnected;
}

void UMySQLConnectionObj::DisConnectMySQL()
{
	CloseMySQLConnection(TakeConnection(SqlConnection));
}

bool UMySQLConnectionObj::GetMySQLConnectionStateIsClosed()
{
	if (!SqlConnection)
	{
		return false;
	}
	try
	{
		return SqlConnection->isClosed();
	}
	catch (const sql::SQLException&)
	{
		// A connection that cannot tell its state is of no use to the next operation either.
		return true;
	}
}

bool UMySQLConnectionObj::ReConnectMySQL()
{
	if (!SqlConnection)
	{
		return false;
	}
	try
	{
		return SqlConnection->reconnect();
	}
	catch (const sql::SQLException&)
	{
		return false;
	}
}
