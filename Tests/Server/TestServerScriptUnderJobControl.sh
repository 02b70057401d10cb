#!/usr/bin/env bash
# Runs the test-server script with job control on (set -m, handed on through SHELLOPTS) and
# checks that the pid its command is given is the running server's, and that no server of
# that run is left once the script has ended.
#
#   TestServerScriptUnderJobControl.sh <path of with-test-server.sh>
set -euo pipefail

readonly ServerScript="$1"
readonly Report="$(mktemp)"
trap 'rm -f "$Report"' EXIT

set -m
export SHELLOPTS
unset QUARNATEL_TEST_SERVER_NETWORK
bash "$ServerScript" bash -c '
	Pid="$(cat "$QUARNATEL_TEST_DB_SERVER_PID_FILE")"
	[[ "$(cat "/proc/$Pid/comm")" == mariadbd ]] || { echo "pid $Pid is not the server" >&2; exit 1; }
	echo "$Pid" >"$1"
' _ "$Report"
set +m

Pid="$(cat "$Report")"
if [[ -n "$Pid" && -e "/proc/$Pid" && "$(cat "/proc/$Pid/comm" 2>/dev/null)" == mariadbd ]]; then
	echo "the server (pid $Pid) outlived the script" >&2
	exit 1
fi
echo "the server (pid $Pid) started and stopped under job control"
