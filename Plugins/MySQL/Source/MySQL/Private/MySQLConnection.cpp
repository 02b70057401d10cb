#include "MySQLConnection.h"

#include "MySQLConnectionObj.h"
#include "MySQLText.h"

#include "Engine/Engine.h"

#include <cppconn/connection.h>
#include <cppconn/driver.h>
#include <cppconn/exception.h>

#include <string>

const TCHAR* const MySQLConnectionFailureText = TEXT("The database connection failed. Please check whether the IP, user and password are correct!");

namespace
{
	/** The port every connection goes to; the host text is used as given, even when it names one. */
	const char* const ServerPortSuffix = ":3306";

	const int32 OutcomeMessageKey = -1;
	const float OutcomeMessageSeconds = 3.0f;
}

std::unique_ptr<sql::Connection> OpenMySQLConnection(const FString& HostIP, const FString& User, const FString& Password, const FString& DatabaseName)
{
	const std::string HostUtf8 = MySQLText::ToUtf8(HostIP);
	const std::string UserUtf8 = MySQLText::ToUtf8(User);
	const std::string PasswordUtf8 = MySQLText::ToUtf8(Password);
	const std::string SchemaUtf8 = MySQLText::ToUtf8(DatabaseName);

	std::unique_ptr<sql::Connection> Connection;
	try
	{
		sql::Driver* Driver = get_driver_instance();
		if (!Driver)
		{
			return nullptr;
		}
		Connection.reset(Driver->connect("tcp://" + HostUtf8 + ServerPortSuffix, UserUtf8, PasswordUtf8));
		if (Connection && !DatabaseName.IsEmpty())
		{
			Connection->setSchema(SchemaUtf8);
		}
		return Connection;
	}
	catch (const sql::SQLException&)
	{
		// Only a refused schema gets here with a connection; it must not stay open on the server.
		CloseMySQLConnection(std::move(Connection));
		return nullptr;
	}
}

bool CheckMySQLConnection(UMySQLConnectionObj* ConnectionObj)
{
	if (!ConnectionObj || !ConnectionObj->SqlConnection)
	{
		return false;
	}
	sql::Connection& Connection = *ConnectionObj->SqlConnection;
	return !Connection.isClosed() || Connection.reconnect();
}

void CloseMySQLConnection(std::unique_ptr<sql::Connection> Connection)
{
	if (!Connection)
	{
		return;
	}
	try
	{
		Connection->close();
	}
	catch (const sql::SQLException&)
	{
		// The connector refuses to close a connection twice; deleting it still ends its session.
	}
}

void ShowOutcomeMessage(const FString& Message, bool bShowErrorMsg)
{
	if (bShowErrorMsg && GEngine)
	{
		GEngine->AddOnScreenDebugMessage(OutcomeMessageKey, OutcomeMessageSeconds, FColor::Red, Message, true, FVector2D(1.0f, 1.0f));
	}
}
