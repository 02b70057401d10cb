// Unpacking row texts into structures, against splitting the text alone, so that the cost of
// the field walk and the conversions shows apart from the split.

#include "BenchmarkRow.h"
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "MySQLRowUnpacker.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
	const TCHAR* const RowText = TEXT("4711/@Kestrel of the North/@9000000000/@0.8125/@72.5/@255/@");

	/** Starts the object system once, as the engine does before anything uses a reflected type. */
	void RegisterTypes()
	{
		static const bool bRegistered = (FModuleManager::Get().LoadModuleChecked(FName("CoreUObject")), true);
		(void)bRegistered;
	}

	void BM_SplitRowText(benchmark::State& State)
	{
		const FString Row(RowText);
		for (auto _ : State)
		{
			TArray<FString> Pieces;
			Row.ParseIntoArray(Pieces, TEXT("/@"), true);
			benchmark::DoNotOptimize(Pieces.Num());
		}
	}
	BENCHMARK(BM_SplitRowText);

	void BM_UnpackRowToStruct(benchmark::State& State)
	{
		RegisterTypes();
		const FString Row(RowText);
		UScriptStruct* RowType = FBenchmarkRow::StaticStruct();
		FBenchmarkRow Value{};
		for (auto _ : State)
		{
			const bool bUnpacked = MySQLRowUnpacker::UnpackRowToStruct(Row, RowType, &Value);
			benchmark::DoNotOptimize(bUnpacked);
			benchmark::ClobberMemory();
		}
		if (Value.Id != 4711 || Value.Flags != 255)
		{
			State.SkipWithError("the row was not unpacked");
		}
	}
	BENCHMARK(BM_UnpackRowToStruct);
}
