// The connection object through which Blueprint graphs keep one MySQL server connection.

#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MySQLConnectionObj.generated.h"

namespace sql
{
	class Connection;
}

/**
 * Holds at most one MySQL server connection across Blueprint calls: ConnectMySQL opens it, the
 * connection-object operations of UMySQLHelperFunctionLib borrow it for one call (reopening it
 * in place when it reports itself closed), and DisConnectMySQL closes and deletes it.
 */
UCLASS(BlueprintType, Blueprintable, Config = MySQLConnectionObjs)
class MYSQL_API UMySQLConnectionObj : public UObject
{
	GENERATED_BODY()

public:
	/** A new object holds no connection and four empty texts. */
	UMySQLConnectionObj();

	/** Closes and deletes a connection that the content never disconnected. */
	~UMySQLConnectionObj() override;

	/**
	 * Stores the four texts, then replaces whatever the object held with a new connection to
	 * tcp://<MySQLHostIP>:3306, with MySQLDatabaseName as default schema unless it is empty.
	 * True when the object now holds a connection.
	 */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	bool ConnectMySQL(const FString& MySQLHostIP, const FString& MySQLUser, const FString& MySQLPassword, const FString& MySQLDatabaseName, const bool ShowErrorMsg);

	/** Closes and deletes the held connection, if any. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	void DisConnectMySQL();

	/** True when the object holds a connection that reports itself closed; never reopens it. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	bool GetMySQLConnectionStateIsClosed();

	/** Asks the held connection to reconnect, open or not; false when there is none. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	bool ReConnectMySQL();

	/** The host text of the latest ConnectMySQL, whatever its outcome. */
	FString ConnectedHostIP;

	/** The user name of the latest ConnectMySQL. */
	FString ConnectedUser;

	/** The password of the latest ConnectMySQL: kept in memory only, never shown, logged or saved. */
	FString ConnectedPassword;

	/** The database name of the latest ConnectMySQL; empty when it gave none. */
	FString ConnectedDatabaseName;

	/** The server connection the object owns, or null. */
	sql::Connection* SqlConnection;
};
