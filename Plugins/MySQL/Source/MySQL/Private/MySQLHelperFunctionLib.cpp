#include "MySQLHelperFunctionLib.h"

#include "MySQLConnection.h"
#include "MySQLRowUnpacker.h"
#include "MySQLStatementFrame.h"

#include <cppconn/connection.h>
#include <cppconn/resultset.h>
#include <cppconn/resultset_metadata.h>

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

	return FMySQLStatementFrame::RunOnOwnConnection({StringIP, User, Password, DatabaseName}, Texts, ShowErrorMsg,
		[&Sql](FMySQLStatementCall& Call)
		{
			Call.Execute(Sql);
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
