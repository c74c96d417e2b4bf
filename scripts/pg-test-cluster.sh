#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests, listening on a free local port, owned by an
# unprivileged user (nobody when run as root), with trust authentication for 127.0.0.1 only (but
# for members of the role vexa_signers, who give a password, as a signer on a lab's server). Its
# files are in a fresh folder under /tmp (which that user can reach wherever the build is);
# STATE_DIR keeps where they are, the port and the database's URL (STATE_DIR/url). The server
# offers TLS with a certificate for localhost and 127.0.0.1 made here by a throw-away
# authority (STATE_DIR/ca.crt); STATE_DIR/other-ca.crt is an authority that signed nothing.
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

# The authority, the server's key and certificate (signed by it, for localhost and 127.0.0.1),
# and a second authority that signed nothing, for a test of a certificate that must not be
# trusted.
make_certificates() {
    local cluster="$1" tls
    tls="$(mktemp -d)"
    for ca in ca other-ca; do
        openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=vexa test $ca" \
            -keyout "$tls/$ca.key" -out "$tls/$ca.crt" 2>/dev/null
    done
    openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout "$tls/server.key" \
        -out "$tls/server.csr" 2>/dev/null
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' >"$tls/san.ext"
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" \
        -CAcreateserial -days 2 -extfile "$tls/san.ext" -out "$tls/server.crt" 2>/dev/null
    cp "$tls/ca.crt" "$tls/other-ca.crt" "$state/"
    cp "$tls/server.crt" "$tls/server.key" "$cluster/"
    chmod 600 "$cluster/server.key"
    if [ "$(id -u)" -eq 0 ]; then chown nobody "$cluster/server.crt" "$cluster/server.key"; fi
    rm -rf "$tls"
}

start() {
    if [ ! -f "$state/cluster" ]; then
        mkdir -p "$state"
        local cluster
        cluster="$(mktemp -d /tmp/vexa-pg.XXXXXX)"
        chmod 755 "$cluster"
        mkdir -m 700 "$cluster/data"
        if [ "$(id -u)" -eq 0 ]; then chown nobody "$cluster" "$cluster/data"; fi
        as_owner "$bin/initdb" -D "$cluster/data" -U vexa --auth=trust -E UTF8 \
            --locale=C.UTF-8 >"$state/initdb.log" 2>&1
        # The first matching line wins: signers are asked for their password.
        as_owner sh -c "printf 'host all +vexa_signers 127.0.0.1/32 scram-sha-256\n' |
            cat - '$cluster/data/pg_hba.conf' >'$cluster/data/pg_hba.new' &&
            mv '$cluster/data/pg_hba.new' '$cluster/data/pg_hba.conf'"
        make_certificates "$cluster"
        echo "$cluster" >"$state/cluster"
        free_port >"$state/port"
    fi
    local cluster port
    cluster="$(cat "$state/cluster")"
    port="$(cat "$state/port")"
    as_owner "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 30 \
        -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off -c ssl=on \
            -c ssl_cert_file=$cluster/server.crt -c ssl_key_file=$cluster/server.key" \
        start >/dev/null
    if [ ! -f "$state/url" ]; then
        as_owner "$bin/createdb" -h 127.0.0.1 -p "$port" -U vexa vexa_test
        # The address checks the server as every address over TCP does, against the test CA.
        echo "postgresql://vexa@127.0.0.1:$port/vexa_test?sslrootcert=$state/ca.crt" >"$state/url"
    fi
}

stop() {
    [ -f "$state/cluster" ] || return 0
    local cluster
    cluster="$(cat "$state/cluster")"
    if [ -f "$cluster/data/postmaster.pid" ]; then
        as_owner "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null || true
    fi
}

case "$action" in
    start) start ;;
    stop) stop ;;
    destroy)
        stop
        if [ -f "$state/cluster" ]; then rm -rf "$(cat "$state/cluster")"; fi
        rm -rf "$state"
        ;;
    *)
        echo "usage: pg-test-cluster.sh start|stop|destroy STATE_DIR" >&2
        exit 2
        ;;
esac
