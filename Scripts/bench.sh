#!/usr/bin/env bash
# Builds the benchmark preset (optimised, no sanitizers) and runs every benchmark program: the
# conversions and the unpacker on their own, the row query beside a throwaway database server.
# Each program runs its benchmarks with interleaved repetitions (BENCH_REPETITIONS, default 5);
# the medians go into one table of ratios against the anchors and the goals.
#
#   Scripts/bench.sh                 # build, run, print the table
#   BENCH_REPETITIONS=9 Scripts/bench.sh
#
# The raw results stay in Build/benchmark/results/*.json.
set -euo pipefail

cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."

readonly Repetitions="${BENCH_REPETITIONS:-5}"
readonly Results=Build/benchmark/results
readonly Programs=(
	Build/benchmark/Benchmarks/Core/CoreConversionBenchmarks
	Build/benchmark/Benchmarks/MySQL/MySQLUnpackBenchmarks
	Build/benchmark/Benchmarks/MySQL/MySQLQueryBenchmarks
)

cmake --preset benchmark >/dev/null
cmake --build --preset benchmark -j8 --target CoreConversionBenchmarks MySQLUnpackBenchmarks MySQLQueryBenchmarks

rm -rf "$Results"
mkdir -p "$Results"

# Runs one program with the shared options; its JSON goes to the results folder.
RunProgram()
{
	local Program="$1"
	shift
	"$@" "$Program" \
		--benchmark_repetitions="$Repetitions" \
		--benchmark_enable_random_interleaving=true \
		--benchmark_report_aggregates_only=true \
		--benchmark_out="$Results/$(basename "$Program").json" \
		--benchmark_out_format=json
}

RunProgram "${Programs[0]}"
RunProgram "${Programs[1]}"
RunProgram "${Programs[2]}" bash Scripts/with-test-server.sh

python3 Scripts/bench-table.py "$Results"/*.json
