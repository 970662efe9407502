#!/usr/bin/env bash
# A PostgreSQL 15 server for the stations of one site: the whole cluster lives in one folder.
#
#   scripts/pg-server.sh init DIR [--port N] [--listen ADDRESSES] [--allow CIDR]... [--tls] [--user OSUSER]
#                                 [--fast]
#   scripts/pg-server.sh start DIR
#   scripts/pg-server.sh stop DIR
#   scripts/pg-server.sh status DIR
#   scripts/pg-server.sh adduser DIR NAME       a login for a station (asks for its password)
#
# init creates the cluster in DIR/data, listening on 127.0.0.1 (port 5433 unless --port) and on a socket in
# DIR/run; --listen names other addresses (e.g. '127.0.0.1,192.168.0.10') and --allow the networks whose
# stations may log in (password logins only, never trust). --tls makes a self-signed certificate (replace
# DIR/data/server.crt and server.key with the site's own) and refuses logins from other machines without TLS.
# The administrator login vorta_admin gets the password in VORTA_PG_ADMIN_PASSWORD, or a new one printed once;
# the server keeps only its SCRAM hash. Run as root, the server runs as the unprivileged account --user
# (postgres by default), which owns DIR. --fast trades durability for speed (a throw-away cluster, the tests').
set -euo pipefail

PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}

usage() {
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

die() {
    echo "pg-server: $*" >&2
    exit 1
}

# Runs a command as the cluster's owner: as that account when we are root, as ourselves otherwise.
as_owner() {
    local dir=$1
    shift
    if [ "$(id -u)" -eq 0 ]; then
        local owner
        owner=$(stat -c %U "$dir")
        setpriv --reuid="$owner" --regid="$(id -g "$owner")" --init-groups -- "$@"
    else
        "$@"
    fi
}

random_password() {
    # 18 random bytes are 24 characters of base64, with no padding.
    head -c 18 /dev/urandom | base64 | tr '+/' 'xy'
}

cmd_init() {
    local dir=$1
    shift
    local port=5433 listen=127.0.0.1 tls=0 user=postgres fast=
    local allow=()
    while [ $# -gt 0 ]; do
        case $1 in
        --port) port=$2; shift 2 ;;
        --listen) listen=$2; shift 2 ;;
        --allow) allow+=("$2"); shift 2 ;;
        --tls) tls=1; shift ;;
        --user) user=$2; shift 2 ;;
        --fast) fast=1; shift ;;
        *) usage ;;
        esac
    done
    [ ! -e "$dir/data" ] || die "$dir/data exists already"
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    if [ "$(id -u)" -eq 0 ]; then
        id "$user" >/dev/null 2>&1 || die "no account $user to run the server (give --user)"
        chown "$user:$(id -gn "$user")" "$dir"
    fi
    chmod 700 "$dir"
    as_owner "$dir" mkdir -p "$dir/run"

    local password=${VORTA_PG_ADMIN_PASSWORD:-}
    local generated=0
    if [ -z "$password" ]; then
        password=$(random_password)
        generated=1
    fi
    local pwfile="$dir/.admin-password"
    (umask 077 && printf '%s\n' "$password" >"$pwfile")
    [ "$(id -u)" -ne 0 ] || chown "$user" "$pwfile"
    if ! as_owner "$dir" "$PG_BIN/initdb" -D "$dir/data" -U vorta_admin --pwfile="$pwfile" \
        --auth-local=scram-sha-256 --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 ${fast:+--no-sync} \
        >"$dir/initdb.log" 2>&1; then
        rm -f "$pwfile"
        cat "$dir/initdb.log" >&2
        die "initdb failed"
    fi
    rm -f "$pwfile"

    {
        echo "# Written by pg-server.sh init."
        echo "listen_addresses = '$listen'"
        echo "port = $port"
        echo "unix_socket_directories = '$dir/run'"
        echo "password_encryption = 'scram-sha-256'"
        echo "logging_collector = off"
        if [ "$tls" -eq 1 ]; then
            echo "ssl = on"
        fi
        if [ -n "$fast" ]; then
            # A throw-away cluster (the tests'): speed over durability.
            echo "fsync = off"
            echo "synchronous_commit = off"
            echo "full_page_writes = off"
        fi
    } | as_owner "$dir" tee -a "$dir/data/postgresql.conf" >/dev/null

    if [ "$tls" -eq 1 ]; then
        as_owner "$dir" openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=$(hostname)" \
            -keyout "$dir/data/server.key" -out "$dir/data/server.crt" >/dev/null 2>&1 ||
            die "openssl could not make a certificate"
        as_owner "$dir" chmod 600 "$dir/data/server.key"
    fi
    local cidr method
    method=host
    [ "$tls" -eq 0 ] || method=hostssl
    for cidr in "${allow[@]}"; do
        echo "$method all all $cidr scram-sha-256" | as_owner "$dir" tee -a "$dir/data/pg_hba.conf" >/dev/null
    done

    echo "pg-server: cluster created in $dir/data (port $port, listening on $listen)"
    if [ "$generated" -eq 1 ]; then
        echo "pg-server: the administrator login vorta_admin has the password $password"
        echo "pg-server: keep it now; the server keeps only its hash"
    fi
}

cmd_start() {
    local dir=$1
    [ -f "$dir/data/PG_VERSION" ] || die "no cluster in $dir (run init first)"
    as_owner "$dir" "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null ||
        { tail -n 20 "$dir/server.log" >&2; die "the server did not start (see $dir/server.log)"; }
    echo "pg-server: started ($dir)"
}

cmd_stop() {
    local dir=$1
    as_owner "$dir" "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w -t 60 stop >/dev/null
    echo "pg-server: stopped ($dir)"
}

cmd_status() {
    as_owner "$1" "$PG_BIN/pg_ctl" -D "$1/data" status
}

cmd_adduser() {
    local dir=$1 name=$2
    local port
    port=$(sed -n "s/^port = //p" "$dir/data/postgresql.conf" | tail -n 1)
    local password=${VORTA_PG_USER_PASSWORD:-}
    if [ -z "$password" ]; then
        read -r -s -p "Password for $name: " password
        echo
    fi
    [ -n "$password" ] || die "a login needs a password"
    # The password reaches psql through its environment, never on a command line that others may list.
    VORTA_NEW_PASSWORD=$password PGPASSWORD=${VORTA_PG_ADMIN_PASSWORD:-} psql -X -q -v ON_ERROR_STOP=1 \
        -h "$dir/run" -p "$port" -U vorta_admin -d postgres -v name="$name" <<'SQL'
\getenv password VORTA_NEW_PASSWORD
SELECT format('CREATE ROLE %I LOGIN PASSWORD %L', lower(:'name'), :'password') \gexec
SQL
    echo "pg-server: login $(echo "$name" | tr 'A-Z' 'a-z') created"
}

[ $# -ge 2 ] || usage
command=$1
shift
case $command in
init) cmd_init "$@" ;;
start) cmd_start "$1" ;;
stop) cmd_stop "$1" ;;
status) cmd_status "$1" ;;
adduser) [ $# -eq 2 ] || usage; cmd_adduser "$1" "$2" ;;
*) usage ;;
esac
