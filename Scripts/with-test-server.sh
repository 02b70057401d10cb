#!/usr/bin/env bash
# Runs a command beside a throwaway MariaDB server on 127.0.0.1:3306.
#
#   Scripts/with-test-server.sh <command> [args...]
#   Scripts/with-test-server.sh --restart <folder>   (from within the command: see below)
#
# The server lives in a private network namespace where one can be had (unshare -n as root,
# unshare -rn otherwise), so that the fixed port 3306 never clashes with a server of the
# machine, and its data lives in a fresh temporary directory. The command sees the
# credentials in QUARNATEL_TEST_DB_* variables only: no password is written anywhere but
# into the server's own start-up file inside that directory, which goes as soon as the
# server is up. Whatever ends the run (the command's end, an error, Ctrl-C, TERM), the
# server is stopped by its process id, the directory is removed, and the script exits with
# the command's status (128 + signal number when a signal ended it).
#
# The server's process id is read from its own pid file, whose path the command finds in
# QUARNATEL_TEST_DB_SERVER_PID_FILE; a test may kill that process. The command
# QUARNATEL_TEST_DB_SERVER_RESTART then starts the server again on the same data folder, with
# the same accounts and passwords, and returns once it answers; the clean-up stops whichever
# server the pid file names at the end.
set -euo pipefail

readonly ScriptPath="$(realpath "${BASH_SOURCE[0]}")"
readonly Host=127.0.0.1
readonly Port=3306
readonly PlainUser=quarnatel_plain
readonly StartTimeoutSeconds=60
readonly StopTimeoutSeconds=30
readonly CommandStopTimeoutSeconds=15

TempDir=""
ServerPid=""
LauncherPid=""
CommandPid=""

# A reader of our output that went away (Ctrl-C also ends the `| tail` of a pipeline) must
# not stop the clean-up half way.
Say()
{
	printf 'with-test-server: %s\n' "$*" >&2 || true
}

Fail()
{
	Say "error: $*"
	exit 1
}

# A process that exited but was not reaped yet still answers `kill -0`, hence the state check.
IsRunning()
{
	local State
	State="$(ps -o stat= -p "$1" 2>/dev/null)" || return 1
	[[ "$State" != Z* ]]
}

# Waits at most the given number of seconds for a process to end; answers whether it did.
AwaitExit()
{
	local Pid="$1" Seconds="$2" Tick
	for ((Tick = 0; Tick < Seconds * 10; Tick++)); do
		IsRunning "$Pid" || return 0
		sleep 0.1
	done
	! IsRunning "$Pid"
}

# Ends a child process: the given signal first, KILL when it does not go in time.
StopProcess()
{
	local Pid="$1" Signal="$2" Seconds="$3" What="$4"
	if IsRunning "$Pid"; then
		kill -s "$Signal" "$Pid" 2>/dev/null || true
		if ! AwaitExit "$Pid" "$Seconds"; then
			Say "$What did not end within ${Seconds} s after SIG$Signal: killing it"
			kill -s KILL "$Pid" 2>/dev/null || true
		fi
	fi
	wait "$Pid" 2>/dev/null || true
}

IsPortInUse()
{
	timeout 2 bash -c "exec 3<>/dev/tcp/$Host/$Port" 2>/dev/null
}

# Re-executes this script inside a private network namespace, or settles for the machine's
# own loopback when no namespace can be made and the port is free.
EnterPrivateNetwork()
{
	local Reason
	if ((EUID == 0)) && Reason="$(unshare -n true 2>&1)"; then
		exec env QUARNATEL_TEST_SERVER_NETWORK=namespace unshare -n -- bash "$ScriptPath" "$@"
	fi
	if Reason="$(unshare -rn true 2>&1)"; then
		exec env QUARNATEL_TEST_SERVER_NETWORK=user-namespace unshare -rn -- bash "$ScriptPath" "$@"
	fi
	Reason="${Reason:-unshare failed}"
	if IsPortInUse; then
		Fail "no private network namespace can be made here (${Reason}) and port $Port on $Host is in use, so the test server cannot start"
	fi
	Say "no private network namespace can be made here (${Reason}): using the machine's loopback"
	export QUARNATEL_TEST_SERVER_NETWORK=loopback
}

# The account the server drops to. A real root hands it to `mysql`; inside a user namespace
# no other account is mapped, so the server stays the namespace's root.
ChooseServerUser()
{
	if ((EUID != 0)); then
		ServerUser=""
	elif [[ "$QUARNATEL_TEST_SERVER_NETWORK" != user-namespace ]] && id -u mysql >/dev/null 2>&1; then
		ServerUser=mysql
	else
		ServerUser=root
	fi
}

NewPassword()
{
	od -An -tx1 -N18 /dev/urandom | tr -d ' \n'
}

PrintServerLog()
{
	if [[ -s "$TempDir/run/error.log" ]]; then
		Say "the server's error log:"
		sed 's/^/    /' "$TempDir/run/error.log" >&2
	fi
}

MakeTempDir()
{
	local Base="${TMPDIR:-/tmp}"
	# The server's socket lives in there, and a socket path has at most 107 bytes.
	if ((${#Base} > 64)); then
		Base=/tmp
	fi
	TempDir="$(mktemp -d "$Base/quarnatel-test-db.XXXXXX")"
	mkdir "$TempDir/data" "$TempDir/run" "$TempDir/tmp" "$TempDir/logs"
	chmod 755 "$TempDir/logs"
	if [[ "$ServerUser" == mysql ]]; then
		# The server's account has to reach its folders through the private top folder.
		chmod 711 "$TempDir"
		chown mysql: "$TempDir/data" "$TempDir/run" "$TempDir/tmp" "$TempDir/logs"
	fi
}

UserOption()
{
	if [[ -n "$ServerUser" ]]; then
		printf -- '--user=%s\n' "$ServerUser"
	fi
}

InstallDataFolder()
{
	# --force: the accounts are made for addresses, so a machine whose own name does not
	# resolve (a bare container) must not stop the install.
	local Options=(--no-defaults "--datadir=$TempDir/data" --auth-root-authentication-method=normal
		--skip-test-db --skip-name-resolve --force)
	mapfile -t -O "${#Options[@]}" Options < <(UserOption)
	if ! mariadb-install-db "${Options[@]}" >"$TempDir/run/install.log" 2>&1; then
		sed 's/^/    /' "$TempDir/run/install.log" >&2
		Fail "mariadb-install-db failed"
	fi
}

# The accounts get their passwords from the server's init file, which runs before the server
# takes its first connection: there is no moment in which root answers without a password.
WriteInitFile()
{
	local InitFile="$TempDir/run/init.sql" Account
	(
		umask 077
		# Made anew rather than altered: which root accounts the install made depends on
		# whether the machine's names resolve.
		for Account in "'root'@'localhost'" "'root'@'127.0.0.1'"; do
			printf "CREATE OR REPLACE USER %s IDENTIFIED BY '%s';\n" "$Account" "$RootPassword"
			printf "GRANT ALL PRIVILEGES ON *.* TO %s WITH GRANT OPTION;\n" "$Account"
		done
		# The install's other root accounts (::1, the machine's name) have no password.
		printf "DELETE FROM mysql.global_priv WHERE User = 'root' AND Host NOT IN ('localhost', '127.0.0.1');\n"
		printf "FLUSH PRIVILEGES;\n"
		for Account in "'$PlainUser'@'127.0.0.1'" "'$PlainUser'@'localhost'"; do
			printf "CREATE USER %s IDENTIFIED BY '%s';\n" "$Account" "$PlainPassword"
		done
	) >"$InitFile"
	if [[ "$ServerUser" == mysql ]]; then
		chown mysql: "$InitFile"
	fi
}

# The server's options, without the init file, one a line: a restart reads them back. They
# hold no password.
WriteServerOptions()
{
	local Options=(--no-defaults
		"--datadir=$TempDir/data"
		"--socket=$TempDir/run/mysqld.sock"
		"--pid-file=$TempDir/run/mysqld.pid"
		"--log-error=$TempDir/run/error.log"
		"--tmpdir=$TempDir/tmp"
		"--bind-address=$Host" "--port=$Port"
		--skip-name-resolve
		# Debian's packaged configuration makes utf8mb4 the server's default; keep to it.
		--character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci
		# Throwaway data: durability only costs time.
		--innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --innodb-buffer-pool-size=64M)
	mapfile -t -O "${#Options[@]}" Options < <(UserOption)
	printf '%s\n' "${Options[@]}" >"$TempDir/run/server.options"
}

# Starts the server with the written options (and the extra ones given). A session of its own
# keeps a terminal's Ctrl-C away from the server: stopping it is ours. setsid forks when it
# leads a process group (a job under job control), so $! is the server itself only sometimes:
# with --wait it is in any case a process that lives exactly as long as the server, and the
# server's own pid comes from its pid file.
StartServer()
{
	local Options
	mapfile -t Options <"$TempDir/run/server.options"
	rm -f "$TempDir/run/mysqld.pid"
	setsid --wait mariadbd "${Options[@]}" "$@" </dev/null >>"$TempDir/run/error.log" 2>&1 &
	LauncherPid=$!
}

# Whether the pid names the server of this folder: a pid file can outlive its process, and the
# number can have gone to another.
IsOurServer()
{
	local Pid="$1"
	[[ -n "$Pid" ]] && IsRunning "$Pid" \
		&& tr '\0' '\n' <"/proc/$Pid/cmdline" 2>/dev/null | grep -qxF -- "--datadir=$TempDir/data"
}

ReadServerPid()
{
	local Pid=""
	if [[ -s "$TempDir/run/mysqld.pid" ]]; then
		Pid="$(tr -dc '0-9' <"$TempDir/run/mysqld.pid")"
	fi
	printf '%s' "$Pid"
}

# Waits until the server started by StartServer answers and has written its pid file.
AwaitServer()
{
	local Tick
	for ((Tick = 0; Tick < StartTimeoutSeconds * 10; Tick++)); do
		if ! IsRunning "$LauncherPid"; then
			PrintServerLog
			Fail "the server exited during start-up"
		fi
		ServerPid="$(ReadServerPid)"
		# A ping answers as soon as the server takes connections, whoever asks.
		if IsOurServer "$ServerPid" && mariadb-admin --no-defaults "--socket=$TempDir/run/mysqld.sock" \
			--connect-timeout=2 ping >/dev/null 2>&1; then
			return 0
		fi
		sleep 0.1
	done
	PrintServerLog
	Fail "the server did not answer within ${StartTimeoutSeconds} s"
}

CheckRootLogin()
{
	local Version
	if ! Version="$(MYSQL_PWD="$RootPassword" mariadb --no-defaults --protocol=tcp "--host=$Host" \
		"--port=$Port" --user=root --batch --skip-column-names -e 'SELECT VERSION()' 2>&1)"; then
		PrintServerLog
		Fail "the server is up but root cannot log in over TCP: $Version"
	fi
	Say "started MariaDB $Version on $Host:$Port (pid $ServerPid, network: $QUARNATEL_TEST_SERVER_NETWORK)"
}

# Stops the server that the pid file names, whoever started it: this script, or a restart.
StopServer()
{
	local Pid
	Pid="$(ReadServerPid)"
	if IsOurServer "$Pid"; then
		kill -s TERM "$Pid" 2>/dev/null || true
		if ! AwaitExit "$Pid" "$StopTimeoutSeconds"; then
			Say "the server did not end within ${StopTimeoutSeconds} s after SIGTERM: killing it"
			kill -s KILL "$Pid" 2>/dev/null || true
			AwaitExit "$Pid" 5 || true
		fi
		Say "stopped the MariaDB server"
	fi
	if [[ -n "$LauncherPid" ]]; then
		StopProcess "$LauncherPid" TERM 5 "the server's launcher"
	fi
}

# The --restart form: run by a test inside the command, in the same network, on the folder of
# a server that it has killed. The accounts and their passwords live in the data folder.
Restart()
{
	TempDir="$1"
	[[ -s "$TempDir/run/server.options" ]] || Fail "no test server folder at $TempDir"
	if IsOurServer "$(ReadServerPid)"; then
		Fail "the test server is still running"
	fi
	StartServer
	AwaitServer
	Say "restarted the MariaDB server (pid $ServerPid)"
}

# Runs on every way out, including the exits that the signal handlers make.
Cleanup()
{
	local Status=$?
	trap '' INT TERM HUP PIPE
	set +e
	if [[ -n "$CommandPid" ]]; then
		StopProcess "$CommandPid" TERM "$CommandStopTimeoutSeconds" "the command"
	fi
	if [[ -n "$TempDir" && -d "$TempDir/run" ]]; then
		StopServer
	fi
	if [[ -n "$TempDir" ]]; then
		rm -rf "$TempDir"
	fi
	exit "$Status"
}

OnSignal()
{
	local Signal="$1"
	trap '' INT TERM HUP PIPE
	Say "caught SIG$Signal: stopping"
	if [[ -n "$CommandPid" ]]; then
		StopProcess "$CommandPid" "$Signal" "$CommandStopTimeoutSeconds" "the command"
		CommandPid=""
	fi
	exit $((128 + $(kill -l "$Signal")))
}

RunCommand()
{
	local Status=0
	# A background job, so that a signal to this script runs its handler at once rather than
	# after the command; the subshell undoes the SIGINT/SIGQUIT ignoring of background jobs
	# and keeps the caller's standard input.
	(
		trap - INT QUIT TERM HUP
		unset QUARNATEL_TEST_SERVER_NETWORK
		export QUARNATEL_TEST_DB_HOST="$Host"
		export QUARNATEL_TEST_DB_USER=root
		export QUARNATEL_TEST_DB_PASSWORD="$RootPassword"
		export QUARNATEL_TEST_DB_PLAIN_USER="$PlainUser"
		export QUARNATEL_TEST_DB_PLAIN_PASSWORD="$PlainPassword"
		export QUARNATEL_TEST_DB_LOG_DIR="$TempDir/logs"
		export QUARNATEL_TEST_DB_SERVER_PID_FILE="$TempDir/run/mysqld.pid"
		export QUARNATEL_TEST_DB_SERVER_RESTART="bash '$ScriptPath' --restart '$TempDir'"
		exec "$@"
	) <&0 &
	CommandPid=$!
	wait "$CommandPid" || Status=$?
	CommandPid=""
	return "$Status"
}

Main()
{
	if (($# == 0)); then
		echo "usage: $0 <command> [args...]" >&2
		exit 2
	fi
	if [[ "$1" == --restart ]]; then
		(($# == 2)) || Fail "usage: $0 --restart <folder>"
		Restart "$2"
		return 0
	fi
	if [[ -z "${QUARNATEL_TEST_SERVER_NETWORK:-}" ]]; then
		EnterPrivateNetwork "$@"
	fi
	if [[ "$QUARNATEL_TEST_SERVER_NETWORK" != loopback ]]; then
		ip link set lo up
	fi
	ChooseServerUser
	RootPassword="$(NewPassword)"
	PlainPassword="$(NewPassword)"

	trap Cleanup EXIT
	trap 'OnSignal INT' INT
	trap 'OnSignal TERM' TERM
	trap 'OnSignal HUP' HUP

	MakeTempDir
	InstallDataFolder
	WriteInitFile
	WriteServerOptions
	StartServer "--init-file=$TempDir/run/init.sql"
	AwaitServer
	rm -f "$TempDir/run/init.sql"
	CheckRootLogin
	RunCommand "$@"
}

Main "$@"
