#include "MySQLHelperFunctionLib.h"

#include "MySQLConnection.h"
#include "MySQLConnectionObj.h"
#include "MySQLRowUnpacker.h"
#include "MySQLStatementFrame.h"

#include <cppconn/connection.h>
#include <cppconn/resultset.h>
#include <cppconn/resultset_metadata.h>

namespace
{
	/** Runs Sql with execute; whether it gave rows is not used, so every run that returns is success. */
	FMySQLStatementWork RunExecuted(const std::string& Sql)
	{
		return [&Sql](FMySQLStatementCall& Call)
		{
			Call.Execute(Sql);
			return EMySQLStatementOutcome::Success;
		};
	}

	/** Runs Sql with executeUpdate: rows changed are success, none is the zero-row outcome. */
	FMySQLStatementWork RunCountedUpdate(const std::string& Sql)
	{
		return [&Sql](FMySQLStatementCall& Call)
		{
			return Call.ExecuteUpdate(Sql) != 0 ? EMySQLStatementOutcome::Success : EMySQLStatementOutcome::ZeroRows;
		};
	}

	/** Prepares Keyword directly followed by Name, once connected, and runs it once; the count is not used. */
	FMySQLStatementWork RunPreparedOnce(const char* Keyword, const std::string& Name)
	{
		return [Keyword, &Name](FMySQLStatementCall& Call)
		{
			Call.ExecutePreparedUpdate(Keyword + Name);
			return EMySQLStatementOutcome::Success;
		};
	}
}

bool UMySQLHelperFunctionLib::MySqlDBConnectTest(const FString& StringIP, const FString& User, const FString& Password, const FString& DatabaseName, const bool ShowErrorMsg)
{
	std::unique_ptr<sql::Connection> Connection = OpenMySQLConnection(StringIP, User, Password, DatabaseName);
	const bool bConnected = Connection != nullptr;
	CloseMySQLConnection(std::move(Connection));

	const FString Message = bConnected
		? TEXT("Successful connect database : [") + DatabaseName + TEXT("] !")
		: TEXT("The database connection failed.Check whether the SQL statement or the database : [") + DatabaseName + TEXT("] exists or not!");
	ShowOutcomeMessage(Message, ShowErrorMsg);
	return bConnected;
}

bool UMySQLHelperFunctionLib::MySqlDBExecute(const FString& StringIP, const FString& User, const FString& Password, const FString& DatabaseName, const FString& SqlStr, const bool ShowErrorMsg)
{
	const std::string Sql = MySQLText::ToUtf8(SqlStr);

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Successful Execution SQL [") + SqlStr + TEXT("]!");
	Texts.Failure = TEXT("Execution failed, please check SQL [") + SqlStr + TEXT("] statement!");

	return FMySQLStatementFrame::RunOnOwnConnection({StringIP, User, Password, DatabaseName}, Texts, ShowErrorMsg, RunExecuted(Sql));
}


bool UMySQLHelperFunctionLib::MySqlDBInsertSingleData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, const FString& Type, const FString& Value, const bool ShowErrorMsg)
{
	const std::string Table = MySQLText::ToUtf8(TableName);
	const std::string Columns = MySQLText::ToUtf8(Type);
	const std::string Values = MySQLText::ToUtf8(Value);
	const std::string Sql = "INSERT INTO " + Table + "( " + Columns + ")" + "VALUES(" + Values + ")";

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Successful insertion of data!");
	Texts.Failure = TEXT("Insert failed, check whether the SQL statement is Incorrect or database data has already exists!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg, RunExecuted(Sql));
}

bool UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, const FString& DataSet, const FString& DataSetCondition, const bool ShowErrorMsg)
{
	const std::string Table = MySQLText::ToUtf8(TableName);
	const std::string Assignments = MySQLText::ToUtf8(DataSet);
	const std::string Condition = MySQLText::ToUtf8(DataSetCondition);
	// The WHERE stays even before an empty condition, so that the server refuses an update of every row.
	const std::string Sql = "UPDATE " + Table + " SET " + Assignments + " WHERE " + Condition;

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Update data successfully!");
	Texts.Failure = TEXT("Update failed, check SQL statement is Incorrect or whether the data is not exists!");
	Texts.ZeroRows = TEXT("Update successfully, but 0 rows of data are updated!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg, RunCountedUpdate(Sql));
}

bool UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, const FString& DeleteCondition, const bool ShowErrorMsg)
{
	const std::string Table = MySQLText::ToUtf8(TableName);
	const std::string Condition = MySQLText::ToUtf8(DeleteCondition);
	// As for the update: no delete without a condition can reach the server.
	const std::string Sql = "DELETE FROM " + Table + " WHERE " + Condition;

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Delete data successfully!");
	Texts.Failure = TEXT("Delete failed, check SQL statement is Incorrect or database whether the data exists!");
	Texts.ZeroRows = TEXT("Delete successfully, but 0 rows of data are Deleted!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg, RunCountedUpdate(Sql));
}

bool UMySQLHelperFunctionLib::MySqlCreateDB(const FString& StringIP, const FString& User, const FString& Password, const FString& DatabaseNameCreate, const bool ShowErrorMsg)
{
	const std::string Name = MySQLText::ToUtf8(DatabaseNameCreate);

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Successful database [") + DatabaseNameCreate + TEXT("]creation!");
	Texts.Failure = TEXT("Execution failed, please check that SQL statement or database [") + DatabaseNameCreate + TEXT("]already exists!");

	// No default schema: the database to be created cannot be one yet.
	const FString NoSchema;
	return FMySQLStatementFrame::RunOnOwnConnection({StringIP, User, Password, NoSchema}, Texts, ShowErrorMsg, RunPreparedOnce("CREATE DATABASE ", Name));
}

bool UMySQLHelperFunctionLib::MySqlDropDB(UMySQLConnectionObj* ConnectionObj, const FString& DatabaseNameDrop, const bool ShowErrorMsg)
{
	const std::string Name = MySQLText::ToUtf8(DatabaseNameDrop);

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Successful Drop database [") + DatabaseNameDrop + TEXT("]!");
	Texts.Failure = TEXT("Execution failed, please check that SQL statement or database [") + DatabaseNameDrop + TEXT("]is not exists!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg, RunPreparedOnce("Drop DATABASE ", Name));
}

bool UMySQLHelperFunctionLib::MySqlDropDBTable(UMySQLConnectionObj* ConnectionObj, const FString& TableNameDrop, const bool ShowErrorMsg)
{
	const std::string Name = MySQLText::ToUtf8(TableNameDrop);

	// Only a connection object that passed the check can end in the failure text, so a missing
	// object gives the connection-failure text and its database name is never read.
	const FString ConnectedDatabaseName = ConnectionObj ? ConnectionObj->ConnectedDatabaseName : FString();
	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Successful Drop database [") + TableNameDrop + TEXT("]!");
	Texts.Failure = TEXT("Execution failed, please check that SQL statement or table [") + TableNameDrop + TEXT("] in database[") + ConnectedDatabaseName + TEXT("] is not exists!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg, RunPreparedOnce("Drop TABLE ", Name));
}

bool UMySQLHelperFunctionLib::MySqlCreateDBTable(UMySQLConnectionObj* ConnectionObj, const FString& TableNameCreate, const TMap<FString, FString>& TableInfos, const bool ShowErrorMsg)
{
	std::string Sql = "CREATE TABLE " + MySQLText::ToUtf8(TableNameCreate) + "( ";

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Successful database table [") + TableNameCreate + TEXT("] creation!");
	Texts.Failure = TEXT("Execution failed, please check that SQL statement or database table [") + TableNameCreate + TEXT("] already exists!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg,
		[&Sql, &TableInfos](FMySQLStatementCall& Call)
		{
			// An empty map leaves the text open after "( ": the server refuses it, as it should.
			const int32 LastPair = TableInfos.Num() - 1;
			int32 Pair = 0;
			for (const TPair<FString, FString>& Column : TableInfos)
			{
				Sql += MySQLText::ToUtf8(Column.Key);
				Sql += " ";
				Sql += MySQLText::ToUtf8(Column.Value);
				Sql += Pair < LastPair ? "," : " )";
				++Pair;
			}
			Call.ExecutePreparedUpdate(Sql);
			return EMySQLStatementOutcome::Success;
		});
}

bool UMySQLHelperFunctionLib::MySqlDBQueryData(UMySQLConnectionObj* ConnectionObj, const FString& TableName, TArray<FString>& StrRst, const FString& DataSearchColumnName, const FString& DataSearchCondition, const bool ShowErrorMsg)
{
	const std::string Table = MySQLText::ToUtf8(TableName);
	const std::string Columns = MySQLText::ToUtf8(DataSearchColumnName);
	const std::string Condition = MySQLText::ToUtf8(DataSearchCondition);

	// A column list of blanks is a column list like any other: only no text at all selects everything.
	std::string Sql = "SELECT ";
	Sql += DataSearchColumnName.IsEmpty() ? " * " : Columns;
	Sql += " FROM " + Table;
	if (!DataSearchCondition.IsEmpty())
	{
		Sql += " WHERE " + Condition;
	}

	FMySQLOutcomeTexts Texts;
	Texts.Success = TEXT("Searched data successfully!");
	Texts.Failure = TEXT("Searched failed, check SQL statement!");
	Texts.ZeroRows = TEXT("Searched successfully, but 0 rows of data are searched!");

	return FMySQLStatementFrame::RunOnConnectionObject(ConnectionObj, Texts, ShowErrorMsg,
		[&Sql, &StrRst](FMySQLStatementCall& Call)
		{
			sql::ResultSet& Result = Call.ExecuteQuery(Sql);
			const uint32 ColumnCount = Result.getMetaData()->getColumnCount();
			// Every value is converted straight into one buffer that all rows reuse, and each
			// row text is then made once at its exact size: no string grows value by value.
			TArray<TCHAR> RowBuffer;
			bool bReadRow = false;
			while (Result.next())
			{
				bReadRow = true;
				RowBuffer.Reset();
				for (uint32 Column = 1; Column <= ColumnCount; ++Column)
				{
					MySQLText::AppendFromUtf8(RowBuffer, Result.getString(Column));
					RowBuffer.Append(MySQLRowUnpacker::RowSeparator, MySQLRowUnpacker::RowSeparatorLength);
				}
				StrRst.Emplace(RowBuffer.Num(), RowBuffer.GetData());
			}
			return bReadRow ? EMySQLStatementOutcome::Success : EMySQLStatementOutcome::ZeroRows;
		});
}
