#!/usr/bin/env bash
# Builds the presets, then runs each one's tests against one throwaway database server
# (the fuzz preset: its unit tests and a fixed number of runs of each fuzz target). Every
# preset runs even when an earlier one failed; the script fails if any did.
set -euo pipefail

cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."

bash Scripts/build.sh

# The presets run one after another. Within one, unit tests run side by side and database
# tests one at a time (their tests hold a lock on the server).
bash Scripts/with-test-server.sh bash -c '
	Failed=""
	for Preset in development sanitize shipping fuzz; do
		echo "=== ctest --preset $Preset"
		ctest --preset "$Preset" -j"$(nproc)" || Failed="$Failed $Preset"
	done
	if [[ -n "$Failed" ]]; then
		echo "tests failed in:$Failed" >&2
		exit 1
	fi
'
