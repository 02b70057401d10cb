// The row query over a connection object beside plain connector loops over the same rows: one
// that keeps each row as UTF-8 text with the same separators, one that decodes each value into
// a UTF-16 row text. Tables of 1k, 100k and 1M rows of eight column kinds; before any timing,
// every table is read by all three and the texts must agree. Also the peak memory of one
// query of 1M rows beside the loops'. Run through Scripts/with-test-server.sh.

#include "BenchmarkSupport.h"
#include "CoreMinimal.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "TestServer.h"

#include <cppconn/connection.h>
#include <cppconn/resultset.h>
#include <cppconn/resultset_metadata.h>
#include <cppconn/statement.h>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
	using BenchmarkSupport::ToEngineText;

	/** A plain decoder of well-formed UTF-8, as a program without the engine would write one. */
	void AppendUtf16(std::u16string& Out, const std::string& In)
	{
		for (size_t Index = 0; Index < In.size();)
		{
			const unsigned char Lead = static_cast<unsigned char>(In[Index]);
			const int Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
			char32_t CodePoint = Length == 1 ? Lead : Lead & (0x7F >> Length);
			for (int Trail = 1; Trail < Length && Index + Trail < In.size(); ++Trail)
			{
				CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(In[Index + Trail]) & 0x3F);
			}
			Index += Length;
			if (CodePoint >= 0x10000)
			{
				CodePoint -= 0x10000;
				Out += char16_t(0xD800 + (CodePoint >> 10));
				Out += char16_t(0xDC00 + (CodePoint & 0x3FF));
			}
			else
			{
				Out += char16_t(CodePoint);
			}
		}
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

		/**
		 * The name of a table of Rows rows, made on first use: an integer, a big integer, a
		 * double, two short texts with some characters outside ASCII, a long text that is NULL
		 * in every third row, a float and a date.
		 */
		std::string TableOf(int64_t Rows)
		{
			const std::string Table = "rows_" + std::to_string(Rows);
			if (Made.insert(Rows).second)
			{
				TestDatabase::Execute(*Admin, "CREATE TABLE " + Table + " (id INT PRIMARY KEY, score BIGINT, ratio DOUBLE,"
					" name VARCHAR(40), city VARCHAR(40), note TEXT NULL, weight FLOAT, joined DATE)");
				TestDatabase::Execute(*Admin, "INSERT INTO " + Table + " SELECT seq, seq * 1000003, seq / 7,"
					" CONCAT('Spieler ', seq, ' grüßt'), CONCAT(ELT(1 + seq % 4, 'Köln', 'Zürich', '東京', 'Ålesund'), ' ', seq % 100),"
					" IF(seq % 3 = 0, NULL, REPEAT(CONCAT('note ', seq, ' – '), 6)), seq / 3, DATE_ADD('2020-01-01', INTERVAL seq % 3000 DAY)"
					" FROM seq_1_to_" + std::to_string(Rows));
			}
			return Table;
		}

		/** The connection through which the plain loops read. */
		sql::Connection& GetLoopConnection()
		{
			return *LoopConnection;
		}

	private:
		FBenchmarkDatabase()
			: Admin(FTestServer::Get().ConnectAsRoot(Scratch.GetName()))
			, LoopConnection(FTestServer::Get().ConnectAsRoot(Scratch.GetName()))
		{
		}

		FScratchDatabase Scratch;
		std::unique_ptr<sql::Connection> Admin;
		std::unique_ptr<sql::Connection> LoopConnection;
		std::set<int64_t> Made;
	};

	/** A connection object connected to the scratch database, as a graph's connect would leave it. */
	UMySQLConnectionObj* GetConnectedObject()
	{
		static UMySQLConnectionObj* ConnectionObj = []
		{
			BenchmarkSupport::RegisterCompiledInTypes();
			const FTestServer& Server = FTestServer::Get();
			UMySQLConnectionObj* Object = NewObject<UMySQLConnectionObj>();
			Object->AddToRoot();
			Object->ConnectMySQL(ToEngineText(Server.Host), ToEngineText(Server.User), ToEngineText(Server.Password),
				ToEngineText(FBenchmarkDatabase::Get().GetName()), false);
			return Object;
		}();
		return ConnectionObj;
	}

	TArray<FString> QueryWithPlugin(const std::string& Table)
	{
		TArray<FString> Rows;
		UMySQLHelperFunctionLib::MySqlDBQueryData(GetConnectedObject(), ToEngineText(Table), Rows, FString(), FString(), false);
		return Rows;
	}

	/** The plain loop over the same statement; AppendValue adds one column value to the row. */
	template<typename TRow, typename TAppendValue>
	std::vector<TRow> QueryWithLoop(const std::string& Table, const typename TRow::value_type* Separator, TAppendValue&& AppendValue)
	{
		std::unique_ptr<sql::Statement> Statement(FBenchmarkDatabase::Get().GetLoopConnection().createStatement());
		std::unique_ptr<sql::ResultSet> Result(Statement->executeQuery("SELECT  *  FROM " + Table));
		const unsigned int Columns = Result->getMetaData()->getColumnCount();
		std::vector<TRow> Rows;
		while (Result->next())
		{
			TRow Row;
			for (unsigned int Column = 1; Column <= Columns; ++Column)
			{
				AppendValue(Row, Result->getString(Column).asStdString());
				Row += Separator;
			}
			Rows.push_back(std::move(Row));
		}
		return Rows;
	}

	std::vector<std::string> QueryWithUtf8Loop(const std::string& Table)
	{
		return QueryWithLoop<std::string>(Table, "/@", [](std::string& Row, const std::string& Value) { Row += Value; });
	}

	std::vector<std::u16string> QueryWithUtf16Loop(const std::string& Table)
	{
		return QueryWithLoop<std::u16string>(Table, u"/@", [](std::u16string& Row, const std::string& Value) { AppendUtf16(Row, Value); });
	}

	/** Whether the three readers give the same texts for the table: the check that precedes every timing of it. */
	bool ReadersAgree(int64_t Rows)
	{
		static std::map<int64_t, bool> Checked;
		const auto Found = Checked.find(Rows);
		if (Found != Checked.end())
		{
			return Found->second;
		}
		const std::string Table = FBenchmarkDatabase::Get().TableOf(Rows);
		const TArray<FString> Plugin = QueryWithPlugin(Table);
		const std::vector<std::string> Utf8 = QueryWithUtf8Loop(Table);
		const std::vector<std::u16string> Utf16 = QueryWithUtf16Loop(Table);
		bool bAgree = Plugin.Num() == Rows && Utf8.size() == size_t(Rows) && Utf16.size() == size_t(Rows);
		for (int64_t Row = 0; bAgree && Row < Rows; ++Row)
		{
			const FString& Text = Plugin[int32(Row)];
			const FTCHARToUTF8 TextUtf8(*Text, Text.Len());
			bAgree = Utf16[Row] == std::u16string(*Text, Text.Len()) && Utf8[Row] == std::string(TextUtf8.Get(), TextUtf8.Length());
		}
		Checked.emplace(Rows, bAgree);
		return bAgree;
	}

	template<typename TQuery>
	void TimeQuery(benchmark::State& State, TQuery&& Query)
	{
		const int64_t Rows = State.range(0);
		if (!ReadersAgree(Rows))
		{
			State.SkipWithError("the readers do not give the same row texts");
			return;
		}
		const std::string Table = FBenchmarkDatabase::Get().TableOf(Rows);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Query(Table));
		}
		State.SetItemsProcessed(State.iterations() * Rows);
	}

	void BM_MySqlDBQueryData(benchmark::State& State)
	{
		TimeQuery(State, [](const std::string& Table) { return QueryWithPlugin(Table).Num(); });
	}

	void BM_ConnectorLoopUtf8(benchmark::State& State)
	{
		TimeQuery(State, [](const std::string& Table) { return QueryWithUtf8Loop(Table).size(); });
	}

	void BM_ConnectorLoopUtf16(benchmark::State& State)
	{
		TimeQuery(State, [](const std::string& Table) { return QueryWithUtf16Loop(Table).size(); });
	}

	void RowCounts(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
	}
	BENCHMARK(BM_MySqlDBQueryData)->Apply(RowCounts);
	BENCHMARK(BM_ConnectorLoopUtf8)->Apply(RowCounts);
	BENCHMARK(BM_ConnectorLoopUtf16)->Apply(RowCounts);

	/** A field of /proc/self/status in KiB (VmRSS: now, VmHWM: the peak since the last reset). */
	int64_t ReadStatusKiB(const std::string& Field)
	{
		std::ifstream Status("/proc/self/status");
		std::string Name;
		int64_t Value = 0;
		while (Status >> Name)
		{
			if (Name == Field + ":")
			{
				Status >> Value;
				return Value;
			}
			Status.ignore(1 << 16, '\n');
		}
		return -1;
	}

	/**
	 * The peak of the process's resident memory while Query runs, above what it held before: the
	 * heap's free memory is handed back first and the kernel's peak mark is reset, so the figure
	 * is what this one query touched at its height.
	 */
	template<typename TQuery>
	void MeasurePeak(benchmark::State& State, TQuery&& Query)
	{
		const int64_t Rows = State.range(0);
		if (!ReadersAgree(Rows))
		{
			State.SkipWithError("the readers do not give the same row texts");
			return;
		}
		const std::string Table = FBenchmarkDatabase::Get().TableOf(Rows);
		double PeakMiB = 0.0;
		for (auto _ : State)
		{
			malloc_trim(0);
			std::ofstream("/proc/self/clear_refs") << "5";
			const int64_t Before = ReadStatusKiB("VmRSS");
			benchmark::DoNotOptimize(Query(Table));
			PeakMiB = double(ReadStatusKiB("VmHWM") - Before) / 1024.0;
		}
		State.counters["peak_MiB"] = PeakMiB;
		State.SetItemsProcessed(State.iterations() * Rows);
	}

	void BM_PeakMemory_MySqlDBQueryData(benchmark::State& State)
	{
		MeasurePeak(State, [](const std::string& Table) { return QueryWithPlugin(Table).Num(); });
	}

	void BM_PeakMemory_ConnectorLoopUtf8(benchmark::State& State)
	{
		MeasurePeak(State, [](const std::string& Table) { return QueryWithUtf8Loop(Table).size(); });
	}

	void BM_PeakMemory_ConnectorLoopUtf16(benchmark::State& State)
	{
		MeasurePeak(State, [](const std::string& Table) { return QueryWithUtf16Loop(Table).size(); });
	}

	void OneLargeQuery(benchmark::internal::Benchmark* Benchmark)
	{
		Benchmark->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
	}
	BENCHMARK(BM_PeakMemory_MySqlDBQueryData)->Apply(OneLargeQuery);
	BENCHMARK(BM_PeakMemory_ConnectorLoopUtf8)->Apply(OneLargeQuery);
	BENCHMARK(BM_PeakMemory_ConnectorLoopUtf16)->Apply(OneLargeQuery);
}
