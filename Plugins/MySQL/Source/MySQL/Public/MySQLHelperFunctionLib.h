// The Blueprint function library of the MySQL plugin.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "CustomStructValue.h"
#include "MySQLHelperFunctionLib.generated.h"

class UMySQLConnectionObj;

/**
 * Static Blueprint functions that reach a MySQL server: over a connection object's connection,
 * or over a connection of their own that lives for one call. Each answers with a flag and, when
 * ShowErrorMsg is set, shows one outcome message on the engine's on-screen debug display.
 */
UCLASS()
class MYSQL_API UMySQLHelperFunctionLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Tries whether a connection to StringIP can be made, and closes it again at once. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDBConnectTest(const FString& StringIP, const FString& User, const FString& Password, const FString& DatabaseName, const bool ShowErrorMsg);

	/** Runs SqlStr unchanged on a connection of its own; true when the server raised no error. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDBExecute(const FString& StringIP, const FString& User, const FString& Password, const FString& DatabaseName, const FString& SqlStr, const bool ShowErrorMsg);

	/**
	 * Selects DataSearchColumnName (all columns when empty) from TableName, WHERE
	 * DataSearchCondition unless it is empty, and appends one row text per row to StrRst: every
	 * column value followed by "/@". True when at least one row came back.
	 */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDBQueryData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, TArray<FString>& StrRst, const FString& DataSearchColumnName, const FString& DataSearchCondition, const bool ShowErrorMsg);

	/**
	 * Inserts into TableName: "INSERT INTO <TableName>( <Type>)VALUES(<Value>)", run with execute.
	 * True whenever the server raised no error.
	 */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDBInsertSingleData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, const FString& Type, const FString& Value, const bool ShowErrorMsg);

	/**
	 * Updates TableName: "UPDATE <TableName> SET <DataSet> WHERE <DataSetCondition>", the WHERE
	 * present also for an empty condition. True when at least one row changed.
	 */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDBUpdateSingleData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, const FString& DataSet, const FString& DataSetCondition, const bool ShowErrorMsg);

	/**
	 * Deletes from TableName: "DELETE FROM <TableName> WHERE <DeleteCondition>", the WHERE present
	 * also for an empty condition. True when at least one row went.
	 */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDBDeleteSingleData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, const FString& DeleteCondition, const bool ShowErrorMsg);

	/** Creates the database DatabaseNameCreate on a connection of its own, opened without a default schema. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlCreateDB(const FString& StringIP, const FString& User, const FString& Password, const FString& DatabaseNameCreate, const bool ShowErrorMsg);

	/** Drops the database DatabaseNameDrop over ConnectionObj's connection. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDropDB(UMySQLConnectionObj* ConnectionObj, const FString& DatabaseNameDrop, const bool ShowErrorMsg);

	/** Drops the table TableNameDrop over ConnectionObj's connection. */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlDropDBTable(UMySQLConnectionObj* ConnectionObj, const FString& TableNameDrop, const bool ShowErrorMsg);

	/**
	 * Creates the table TableNameCreate with one column per pair of TableInfos (name, then the
	 * type text that follows it), in the map's order. The map is only read.
	 */
	UFUNCTION(BlueprintCallable, Category = "MySQL")
	static bool MySqlCreateDBTable(UMySQLConnectionObj* ConnectionObj, const FString& TableNameCreate, const TMap<FString, FString>& TableInfos, const bool ShowErrorMsg);

	/** Copies the pieces of a row text into the fields of the structure the graph passes as Value. */
	UFUNCTION(BlueprintCallable, CustomThunk, Category = "MySQL", meta = (CustomStructureParam = "Value"))
	static bool UnpackMySQLDataToBPStruct(const FString StrRst, FCustomStructValue& Value);
	DECLARE_FUNCTION(execUnpackMySQLDataToBPStruct);

	/** Copies the pieces of a row text into new elements of the structure array the graph passes. */
	UFUNCTION(BlueprintCallable, CustomThunk, Category = "MySQL", meta = (ArrayParm = "ValueArray"))
	static bool UnpackMySQLDataToBPStructArray(const FString StrRst, TArray<FCustomStructValue>& ValueArray);
	DECLARE_FUNCTION(execUnpackMySQLDataToBPStructArray);
};
