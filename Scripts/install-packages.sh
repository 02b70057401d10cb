#!/usr/bin/env bash
# Installs, as root and without a terminal, the Debian packages that the build, the tests and
# the benchmarks need. The packaged database server is kept from running as a service.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive

readonly Packages=(
	cmake g++ make
	# The fuzz preset: clang 14 and its runtimes (libFuzzer and the sanitizers).
	clang-14 libclang-rt-14-dev
	libmysqlcppconn-dev mariadb-server mariadb-client
	nlohmann-json3-dev libicu-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
	util-linux iproute2 procps coreutils python3
)
readonly PolicyFile=/usr/sbin/policy-rc.d
readonly SystemPidFile=/run/mysqld/mysqld.pid

# The packaged server must not start as a service: the tests start their own, and a system
# server would hold on to port 3306 on machines where no private network can be made.
KeepServicesFromStarting()
{
	if [[ ! -e "$PolicyFile" ]]; then
		printf '#!/bin/sh\nexit 101\n' >"$PolicyFile"
		chmod 755 "$PolicyFile"
		trap 'rm -f "$PolicyFile"' EXIT
	fi
}

# For an init system that does not ask policy-rc.d, or a server left from an earlier run.
StopSystemServer()
{
	local Pid Tick
	if [[ -d /run/systemd/system ]] && systemctl is-active --quiet mariadb 2>/dev/null; then
		systemctl stop mariadb
	fi
	if [[ -s "$SystemPidFile" ]]; then
		Pid="$(<"$SystemPidFile")"
		if kill -0 "$Pid" 2>/dev/null; then
			echo "stopping the system's MariaDB server (pid $Pid)"
			kill -TERM "$Pid"
			for ((Tick = 0; Tick < 300; Tick++)); do
				kill -0 "$Pid" 2>/dev/null || break
				sleep 0.1
			done
			if kill -0 "$Pid" 2>/dev/null; then
				kill -KILL "$Pid"
			fi
		fi
	fi
	return 0
}

KeepServicesFromStarting
apt-get update
apt-get install -y --no-install-recommends \
	-o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
	"${Packages[@]}" </dev/null
StopSystemServer
