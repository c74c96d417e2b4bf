#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: created in STATE_DIR, listening on a free local
# port, owned by an unprivileged user (nobody when run as root), with trust authentication for
# 127.0.0.1 only. Writes the database's URL to STATE_DIR/url.
#   pg-test-cluster.sh start STATE_DIR     create (first time) and start
#   pg-test-cluster.sh stop STATE_DIR      stop, keeping the data (a test's "server down")
#   pg-test-cluster.sh destroy STATE_DIR   stop and remove everything
set -euo pipefail
action="$1"
state="$2"

bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "pg-test-cluster: no PostgreSQL server installed (Debian's postgresql package)" >&2
    exit 1
fi

# The server refuses to run as root: as root, everything runs as nobody.
as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

free_port() {
    for _ in $(seq 1 50); do
        port=$((20000 + RANDOM % 30000))
        if ! (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return
        fi
    done
    echo "pg-test-cluster: no free port" >&2
    exit 1
}

start() {
    if [ ! -d "$state/data" ]; then
        mkdir -p "$state"
        chmod 755 "$state"
        mkdir -m 700 "$state/data"
        [ "$(id -u)" -eq 0 ] && chown nobody "$state" "$state/data"
        as_owner "$bin/initdb" -D "$state/data" -U vexa --auth=trust -E UTF8 --locale=C.UTF-8 \
            >"$state/initdb.log" 2>&1
        free_port >"$state/port"
    fi
    local port
    port="$(cat "$state/port")"
    as_owner "$bin/pg_ctl" -D "$state/data" -l "$state/server.log" -w -t 30 \
        -o "-p $port -k $state -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
    if [ ! -f "$state/url" ]; then
        as_owner "$bin/createdb" -h 127.0.0.1 -p "$port" -U vexa vexa_test
        echo "postgresql://vexa@127.0.0.1:$port/vexa_test" >"$state/url"
    fi
}

stop() {
    if [ -f "$state/data/postmaster.pid" ]; then
        as_owner "$bin/pg_ctl" -D "$state/data" -m fast -w stop >/dev/null || true
    fi
}

case "$action" in
    start) start ;;
    stop) stop ;;
    destroy)
        stop
        rm -rf "$state"
        ;;
    *)
        echo "usage: pg-test-cluster.sh start|stop|destroy STATE_DIR" >&2
        exit 2
        ;;
esac
