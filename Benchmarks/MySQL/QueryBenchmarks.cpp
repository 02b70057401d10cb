// The row query over a connection object against a plain connector loop that reads the same
// rows into UTF-8 strings, on tables of a few and of many rows. Run through
// Scripts/with-test-server.sh, which names the throwaway server.

#include "CoreMinimal.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "Modules/ModuleManager.h"
#include "TestServer.h"
#include "UObject/UObjectGlobals.h"

#include <cppconn/connection.h>
#include <cppconn/resultset.h>
#include <cppconn/resultset_metadata.h>
#include <cppconn/statement.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
	FString ToEngineText(const std::string& Utf8Text)
	{
		return FString(UTF8_TO_TCHAR(Utf8Text.c_str()));
	}

	/** One scratch database for the whole run, with a table of each size the benchmarks ask for. */
	class FBenchmarkDatabase
	{
	public:
		static FBenchmarkDatabase& Get()
		{
			static FBenchmarkDatabase Database;
			return Database;
		}

		const std::string& GetName() const
		{
			return Scratch.GetName();
		}

		/** The name of a table of Rows rows (id, name, score), made on first use. */
		std::string TableOf(int64_t Rows)
		{
			const std::string Table = "rows_" + std::to_string(Rows);
			if (Made.insert(Rows).second)
			{
				TestDatabase::Execute(*Admin, "CREATE TABLE " + Table + " (id INT PRIMARY KEY, name VARCHAR(40), score BIGINT)");
				TestDatabase::Execute(*Admin, "INSERT INTO " + Table + " SELECT seq, CONCAT('name of row ', seq), seq * 1000 FROM seq_1_to_" + std::to_string(Rows));
			}
			return Table;
		}

	private:
		FBenchmarkDatabase()
			: Admin(FTestServer::Get().ConnectAsRoot(Scratch.GetName()))
		{
		}

		FScratchDatabase Scratch;
		std::unique_ptr<sql::Connection> Admin;
		std::set<int64_t> Made;
	};

	UMySQLConnectionObj* NewConnectedObject()
	{
		// The object system starts as the engine starts it, registering the compiled-in types.
		FModuleManager::Get().LoadModuleChecked(FName("CoreUObject"));
		const FTestServer& Server = FTestServer::Get();
		UMySQLConnectionObj* ConnectionObj = NewObject<UMySQLConnectionObj>();
		ConnectionObj->AddToRoot();
		ConnectionObj->ConnectMySQL(ToEngineText(Server.Host), ToEngineText(Server.User), ToEngineText(Server.Password),
			ToEngineText(FBenchmarkDatabase::Get().GetName()), false);
		return ConnectionObj;
	}

	void BM_MySqlDBQueryData(benchmark::State& State)
	{
		const FString Table = ToEngineText(FBenchmarkDatabase::Get().TableOf(State.range(0)));
		UMySQLConnectionObj* ConnectionObj = NewConnectedObject();
		for (auto _ : State)
		{
			TArray<FString> Rows;
			const bool bFound = UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, Table, Rows, FString(), FString(), false);
			if (!bFound || Rows.Num() != State.range(0))
			{
				State.SkipWithError("the query did not return every row");
				break;
			}
		}
		State.SetItemsProcessed(State.iterations() * State.range(0));
		ConnectionObj->DisConnectMySQL();
		ConnectionObj->RemoveFromRoot();
	}
	BENCHMARK(BM_MySqlDBQueryData)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

	/** The same rows read with the connector alone, kept as UTF-8 strings with the same separators. */
	void BM_ConnectorQueryLoop(benchmark::State& State)
	{
		const std::string Table = FBenchmarkDatabase::Get().TableOf(State.range(0));
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot(FBenchmarkDatabase::Get().GetName());
		for (auto _ : State)
		{
			std::unique_ptr<sql::Statement> Statement(Connection->createStatement());
			std::unique_ptr<sql::ResultSet> Result(Statement->executeQuery("SELECT  *  FROM " + Table));
			const unsigned int Columns = Result->getMetaData()->getColumnCount();
			std::vector<std::string> Rows;
			while (Result->next())
			{
				std::string Row;
				for (unsigned int Column = 1; Column <= Columns; ++Column)
				{
					Row += Result->getString(Column).asStdString();
					Row += "/@";
				}
				Rows.push_back(std::move(Row));
			}
			benchmark::DoNotOptimize(Rows.size());
		}
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}
	BENCHMARK(BM_ConnectorQueryLoop)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
}
