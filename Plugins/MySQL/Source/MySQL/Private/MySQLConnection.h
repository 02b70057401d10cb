// What every operation of the plugin shares about connections: the one connect routine, the
// check of a connection object's connection, the one outcome display and the failure text.

#pragma once

#include "CoreMinimal.h"

#include <memory>

namespace sql
{
	class Connection;
}
class UMySQLConnectionObj;

/** The outcome text of every statement function that has no usable connection. */
extern const TCHAR* const MySQLConnectionFailureText;

/**
 * Opens a connection to tcp://<HostIP>:3306 as User, with DatabaseName as default schema unless
 * it is empty. Every connector failure, a refused schema included, gives null and leaves no
 * session open on the server.
 */
std::unique_ptr<sql::Connection> OpenMySQLConnection(const FString& HostIP, const FString& User, const FString& Password, const FString& DatabaseName);

/**
 * Whether a connection-object operation may use ConnectionObj's connection: it must exist and be
 * open, or reopen when it reports itself closed. Connector exceptions pass to the caller's handler.
 */
bool CheckMySQLConnection(UMySQLConnectionObj* ConnectionObj);

/** Closes and deletes Connection; a connection that fails to close is deleted all the same. */
void CloseMySQLConnection(std::unique_ptr<sql::Connection> Connection);

/** Shows Message on the on-screen debug display when bShowErrorMsg is set and the engine exists. */
void ShowOutcomeMessage(const FString& Message, bool bShowErrorMsg);
