#!/usr/bin/env bash
# Builds the program Quarnatel and runs a content file in it: the demo map by default.
#
#   Scripts/run.sh [<content.json>] [-Frames=N] [-NoColor]
#
# With QUARNATEL_DB_HOST, QUARNATEL_DB_USER and QUARNATEL_DB_PASSWORD set, the content talks to
# that server. Otherwise the run starts the throwaway MariaDB server of the tests
# (Scripts/with-test-server.sh) and hands its login to the content through the same three
# variables, in the environment only. The build's own output goes to standard error, so that
# standard output holds what the program shows.
set -euo pipefail

cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."
readonly Root="$PWD"
readonly Program="$Root/Build/development/Binaries/Quarnatel"

Content="$Root/Content/Maps/Demo.json"
if (($# > 0)) && [[ "$1" != -* ]]; then
	Content="$(realpath "$1")"
	shift
fi

{
	cmake --preset development
	cmake --build --preset development -j"$(nproc)" --target QuarnatelGame
} >&2

if [[ -n "${QUARNATEL_DB_HOST:-}" && -n "${QUARNATEL_DB_USER:-}" && -n "${QUARNATEL_DB_PASSWORD+set}" ]]; then
	exec "$Program" "$Root/Quarnatel.uproject" "-Content=$Content" "$@"
fi

# The test server's variables are renamed for the content inside the server's run.
exec bash Scripts/with-test-server.sh bash -c '
	export QUARNATEL_DB_HOST="$QUARNATEL_TEST_DB_HOST" QUARNATEL_DB_USER="$QUARNATEL_TEST_DB_USER" QUARNATEL_DB_PASSWORD="$QUARNATEL_TEST_DB_PASSWORD"
	exec "$@"' run-content "$Program" "$Root/Quarnatel.uproject" "-Content=$Content" "$@"
