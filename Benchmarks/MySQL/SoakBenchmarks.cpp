// Soak: many operations in a row, each beside the same work done with the connector alone.
// 100k mixed operations on one connection object (queries that find rows, none, or are
// refused; a row inserted, updated and deleted again; the state and reopen calls), and 10k
// calls that open a connection of their own (a statement, a connect test, a database that
// already exists). Each run
// reports the process's resident memory, the engine allocator's live blocks and the server's
// client sessions before and after, once a warm-up has settled the caches: all of them should
// stay flat. Run through Scripts/with-test-server.sh; interleave the repetitions with
//   --benchmark_enable_random_interleaving=true

#include "BenchmarkSupport.h"
#include "CoreMinimal.h"
#include "HAL/UnrealMemory.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "TestServer.h"
#include "UObject/UObjectGlobals.h"

#include <cppconn/connection.h>
#include <cppconn/driver.h>
#include <cppconn/exception.h>
#include <cppconn/prepared_statement.h>
#include <cppconn/resultset.h>
#include <cppconn/statement.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{
	using BenchmarkSupport::ToEngineText;

	constexpr int64_t ConnectionObjectOperations = 100000;
	constexpr int64_t OwnConnectionCalls = 10000;
	constexpr int64_t WarmUpShare = 100;

	int64_t ResidentKiB()
	{
		std::ifstream Statm("/proc/self/statm");
		int64_t Pages = 0;
		int64_t Resident = 0;
		Statm >> Pages >> Resident;
		return Resident * int64_t(sysconf(_SC_PAGESIZE)) / 1024;
	}

	/** A scratch database with a table of three rows, and a connection that counts sessions. */
	class FSoakDatabase
	{
	public:
		static FSoakDatabase& Get()
		{
			static FSoakDatabase Database;
			return Database;
		}

		FString Name() const { return ToEngineText(Scratch.GetName()); }
		const std::string& Utf8Name() const { return Scratch.GetName(); }

		/** The program's client sessions, the observer's own left out. */
		int64_t Sessions() const
		{
			return TestDatabase::CountClientSessions(*Observer) - 1;
		}

		/** The same once it is Expected, or after a few seconds: a closed session leaves the server's list a moment later. */
		int64_t SessionsSettledAt(int64_t Expected) const
		{
			return TestDatabase::CountClientSessionsSettledAt(*Observer, Expected + 1) - 1;
		}

	private:
		FSoakDatabase()
			: Observer(FTestServer::Get().ConnectAsRoot(Scratch.GetName()))
		{
			TestDatabase::Execute(*Observer, "CREATE TABLE items (id INT PRIMARY KEY, name VARCHAR(40))");
			TestDatabase::Execute(*Observer, "INSERT INTO items VALUES (1, 'first'), (2, 'second'), (3, 'third')");
		}

		FScratchDatabase Scratch;
		std::unique_ptr<sql::Connection> Observer;
	};

	/** The figures of one run: taken after the warm-up and again at the end. */
	class FSoakFigures
	{
	public:
		void TakeBefore()
		{
			Before.emplace(Take());
		}

		void Report(benchmark::State& State) const
		{
			FFigures After = Take();
			After.Sessions = FSoakDatabase::Get().SessionsSettledAt(Before->Sessions);
			State.counters["RssBeforeKiB"] = double(Before->ResidentKiB);
			State.counters["RssGrowthKiB"] = double(After.ResidentKiB - Before->ResidentKiB);
			State.counters["LiveBlocksBefore"] = double(Before->LiveBlocks);
			State.counters["LiveBlocksGrowth"] = double(After.LiveBlocks - Before->LiveBlocks);
			State.counters["SessionsBefore"] = double(Before->Sessions);
			State.counters["SessionsAfter"] = double(After.Sessions);
		}

	private:
		struct FFigures
		{
			int64_t ResidentKiB;
			int64_t LiveBlocks;
			int64_t Sessions;
		};

		static FFigures Take()
		{
			return FFigures{ResidentKiB(), FMemory::GetCounters().LiveAllocations, FSoakDatabase::Get().Sessions()};
		}

		std::optional<FFigures> Before;
	};

	/** Runs Operation(i) for the warm-up share and then for Count more, reporting the figures around the latter. */
	template<typename TOperation>
	void Soak(benchmark::State& State, int64_t Count, TOperation&& Operation)
	{
		for (auto _ : State)
		{
			for (int64_t Index = 0; Index < Count / WarmUpShare; ++Index)
			{
				Operation(Index);
			}
			FSoakFigures Figures;
			Figures.TakeBefore();
			for (int64_t Index = 0; Index < Count; ++Index)
			{
				Operation(Index);
			}
			State.PauseTiming();
			Figures.Report(State);
			State.ResumeTiming();
		}
		State.SetItemsProcessed(State.iterations() * Count);
	}

	// The mix, by operation index. The row that is inserted is deleted again, so the table
	// keeps its size.
	constexpr int64_t MixLength = 8;
	const char* const InsertedRow = "4,'soak'";
	const char* const InsertedRowSql = "INSERT INTO items (id,name) VALUES (4,'soak')";

	void BM_SoakConnectionObject(benchmark::State& State)
	{
		BenchmarkSupport::RegisterCompiledInTypes();
		const FTestServer& Server = FTestServer::Get();
		UMySQLConnectionObj* ConnectionObj = NewObject<UMySQLConnectionObj>();
		ConnectionObj->AddToRoot();
		ConnectionObj->ConnectMySQL(ToEngineText(Server.Host), ToEngineText(Server.User), ToEngineText(Server.Password), FSoakDatabase::Get().Name(), false);
		int64_t Unexpected = 0;
		Soak(State, ConnectionObjectOperations, [&](int64_t Index)
		{
			TArray<FString> Rows;
			bool bAsExpected = true;
			switch (Index % MixLength)
			{
			case 0:
				bAsExpected = UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("items"), Rows, TEXT(""), TEXT(""), false) && Rows.Num() == 3;
				break;
			case 1:
				bAsExpected = !UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("items"), Rows, TEXT("name"), TEXT("id > 4"), false);
				break;
			case 2:
				bAsExpected = !UMySQLHelperFunctionLib::MySqlDBQueryData(ConnectionObj, TEXT("no_such_table"), Rows, TEXT(""), TEXT(""), false);
				break;
			case 3:
				bAsExpected = UMySQLHelperFunctionLib::MySqlDBInsertSingleData(ConnectionObj, TEXT("items"), TEXT("id,name"), ToEngineText(InsertedRow), false);
				break;
			case 4:
				bAsExpected = UMySQLHelperFunctionLib::MySqlDBUpdateSingleData(ConnectionObj, TEXT("items"), TEXT("name = 'soaked'"), TEXT("id = 4"), false);
				break;
			case 5:
				bAsExpected = UMySQLHelperFunctionLib::MySqlDBDeleteSingleData(ConnectionObj, TEXT("items"), TEXT("id = 4"), false);
				break;
			case 6:
				bAsExpected = !ConnectionObj->GetMySQLConnectionStateIsClosed();
				break;
			default:
				bAsExpected = ConnectionObj->ReConnectMySQL();
				break;
			}
			Unexpected += bAsExpected ? 0 : 1;
		});
		State.counters["Unexpected"] = double(Unexpected);
		ConnectionObj->DisConnectMySQL();
		ConnectionObj->RemoveFromRoot();
	}
	BENCHMARK(BM_SoakConnectionObject)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);

	/** The same mix on one connector connection, each statement made and deleted as the plugin does. */
	void BM_SoakConnectorAnchor(benchmark::State& State)
	{
		std::unique_ptr<sql::Connection> Connection = FTestServer::Get().ConnectAsRoot(FSoakDatabase::Get().Utf8Name());
		auto Query = [&Connection](const std::string& Sql)
		{
			std::unique_ptr<sql::Statement> Statement(Connection->createStatement());
			std::unique_ptr<sql::ResultSet> Result(Statement->executeQuery(Sql));
			int64_t Rows = 0;
			while (Result->next())
			{
				benchmark::DoNotOptimize(Result->getString(1));
				++Rows;
			}
			return Rows;
		};
		auto Update = [&Connection](const std::string& Sql)
		{
			std::unique_ptr<sql::Statement> Statement(Connection->createStatement());
			return Statement->executeUpdate(Sql);
		};
		Soak(State, ConnectionObjectOperations, [&](int64_t Index)
		{
			switch (Index % MixLength)
			{
			case 0:
				benchmark::DoNotOptimize(Query("SELECT  *  FROM items"));
				break;
			case 1:
				benchmark::DoNotOptimize(Query("SELECT name FROM items WHERE id > 4"));
				break;
			case 2:
				try
				{
					Query("SELECT  *  FROM no_such_table");
				}
				catch (const sql::SQLException&)
				{
				}
				break;
			case 3:
			{
				std::unique_ptr<sql::Statement> Statement(Connection->createStatement());
				benchmark::DoNotOptimize(Statement->execute(InsertedRowSql));
				break;
			}
			case 4:
				benchmark::DoNotOptimize(Update("UPDATE items SET name = 'soaked' WHERE id = 4"));
				break;
			case 5:
				benchmark::DoNotOptimize(Update("DELETE FROM items WHERE id = 4"));
				break;
			case 6:
				benchmark::DoNotOptimize(Connection->isClosed());
				break;
			default:
				benchmark::DoNotOptimize(Connection->reconnect());
				break;
			}
		});
	}
	BENCHMARK(BM_SoakConnectorAnchor)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);

	// The own-connection mix: a statement, a connect test, and a database that already exists.
	constexpr int64_t OwnMixLength = 3;

	void BM_SoakOwnConnection(benchmark::State& State)
	{
		const FTestServer& Server = FTestServer::Get();
		const FString Host = ToEngineText(Server.Host);
		const FString User = ToEngineText(Server.User);
		const FString Password = ToEngineText(Server.Password);
		const FString Database = FSoakDatabase::Get().Name();
		int64_t Unexpected = 0;
		Soak(State, OwnConnectionCalls, [&](int64_t Index)
		{
			bool bAsExpected = true;
			switch (Index % OwnMixLength)
			{
			case 0:
				bAsExpected = UMySQLHelperFunctionLib::MySqlDBExecute(Host, User, Password, Database, TEXT("UPDATE items SET name = name WHERE id = 1"), false);
				break;
			case 1:
				bAsExpected = UMySQLHelperFunctionLib::MySqlDBConnectTest(Host, User, Password, Database, false);
				break;
			default:
				bAsExpected = !UMySQLHelperFunctionLib::MySqlCreateDB(Host, User, Password, Database, false);
				break;
			}
			Unexpected += bAsExpected ? 0 : 1;
		});
		State.counters["Unexpected"] = double(Unexpected);
	}
	BENCHMARK(BM_SoakOwnConnection)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);

	/** The same calls with the connector alone: connect, schema when there is one, the statement, delete. */
	void BM_SoakOwnConnectionAnchor(benchmark::State& State)
	{
		const FTestServer& Server = FTestServer::Get();
		const std::string& Database = FSoakDatabase::Get().Utf8Name();
		Soak(State, OwnConnectionCalls, [&](int64_t Index)
		{
			std::unique_ptr<sql::Connection> Connection(get_driver_instance()->connect(Server.GetUrl(), Server.User, Server.Password));
			switch (Index % OwnMixLength)
			{
			case 0:
			{
				Connection->setSchema(Database);
				std::unique_ptr<sql::Statement> Statement(Connection->createStatement());
				Statement->execute("UPDATE items SET name = name WHERE id = 1");
				break;
			}
			case 1:
				Connection->setSchema(Database);
				Connection->close();
				break;
			default:
				try
				{
					std::unique_ptr<sql::PreparedStatement> Statement(Connection->prepareStatement("CREATE DATABASE " + Database));
					Statement->executeUpdate();
				}
				catch (const sql::SQLException&)
				{
				}
				break;
			}
		});
	}
	BENCHMARK(BM_SoakOwnConnectionAnchor)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
}
