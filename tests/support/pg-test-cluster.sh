#!/usr/bin/env bash
# The tests' private PostgreSQL server.
#
#   pg-test-cluster.sh start STATE [WATCH_PID]   a new cluster in a temporary folder, on a free port of
#                                                127.0.0.1, with TLS; its folder, port and administrator
#                                                password go to STATE (readable by us alone)
#   pg-test-cluster.sh stop STATE                stops it and removes its folder
#
# Run as root, the server runs as the unprivileged account postgres. A watchdog stops the server and removes
# its folder as soon as the process WATCH_PID ends (by default the one that started us: the test run), so that
# a run that is killed leaves no server behind.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
server="$here/../../scripts/pg-server.sh"

start() {
    local state=$1 watch=${2:-$PPID}
    local dir password port attempt
    dir=$(mktemp -d "${TMPDIR:-/tmp}/vorta-pg-XXXXXX")
    password=$(head -c 18 /dev/urandom | base64 | tr '+/' 'xy')
    port=$((20000 + RANDOM % 40000))
    if ! VORTA_PG_ADMIN_PASSWORD=$password "$server" init "$dir" --port "$port" --fast --tls >/dev/null; then
        rm -rf "$dir"
        exit 1
    fi
    # Another program may hold the port: try others until one is free.
    for attempt in $(seq 1 30); do
        if "$server" start "$dir" >/dev/null 2>&1; then
            break
        fi
        if ! grep -q "could not bind\|could not create listen socket\|Address already in use" "$dir/server.log" ||
            [ "$attempt" -eq 30 ]; then
            cat "$dir/server.log" >&2
            rm -rf "$dir"
            echo "pg-test-cluster: the server did not start" >&2
            exit 1
        fi
        port=$((20000 + RANDOM % 40000))
        echo "port = $port" >>"$dir/data/postgresql.conf"
    done
    (
        umask 077
        printf 'DIR=%s\nPORT=%s\nPASSWORD=%s\n' "$dir" "$port" "$password" >"$state"
    )
    # The watchdog: detached, holding none of our output (a test runner waits for that to close).
    setsid bash -c '
        while kill -0 "$1" 2>/dev/null && [ -d "$2/data" ]; do sleep 1; done
        if [ -d "$2/data" ]; then "$3" stop "$2"; rm -rf "$2"; fi' \
        watchdog "$watch" "$dir" "$server" </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/watchdog.pid"
}

stop() {
    local state=$1
    [ -f "$state" ] || return 0
    local dir
    dir=$(sed -n 's/^DIR=//p' "$state")
    rm -f "$state"
    [ -n "$dir" ] && [ -d "$dir" ] || return 0
    if [ -f "$dir/watchdog.pid" ]; then
        kill "$(cat "$dir/watchdog.pid")" 2>/dev/null || true
    fi
    "$server" stop "$dir" >/dev/null 2>&1 || true
    rm -rf "$dir"
}

case ${1:-} in
start) start "$2" "${3:-}" ;;
stop) stop "$2" ;;
*)
    echo "usage: pg-test-cluster.sh start STATE [WATCH_PID] | stop STATE" >&2
    exit 2
    ;;
esac
