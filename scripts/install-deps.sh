#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
    # compiler and build
    g++ cmake ninja-build pkg-config
    # Qt 6 for the desktop program: widgets, serial line, printing, Chinese dialog texts
    qt6-base-dev qt6-serialport-dev qt6-translations-l10n libxkbcommon-dev
    # the beta distribution's quantile of process control (Boost.Math, headers only)
    libboost-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the scaling benchmark reads peak memory from GNU time
    time
    # the CJK font the program draws its texts with
    fonts-wqy-zenhei
    # a display for screenshots and the desktop program on a machine without one
    xvfb xauth
    # reading printed PDFs back in tests, pseudo-terminal plumbing for the meter emulator
    poppler-utils socat
    # the screen-reader test: the accessibility bus and its client library, a private D-Bus
    # session, Qt's X11 platform (whose bridge puts the program on the bus)
    at-spi2-core libatspi2.0-dev dbus dbus-daemon qt6-qpa-plugins
    # the measurement history: Qt SQL's SQLite and PostgreSQL drivers, and a PostgreSQL server
    # the test command starts a throw-away cluster of, and openssl for its TLS certificates
    libqt6sql6-sqlite libqt6sql6-psql postgresql openssl
    # SQLite's and PostgreSQL's own client libraries for bulk rows, and the sqlite3 shell the
    # history benchmark measures itself against
    libsqlite3-dev libpq-dev sqlite3
    # the change digest of a saved project (xxHash, its header alone); the events' SHA-256
    libxxhash-dev libssl-dev
    # the Debian package and its checks
    dpkg-dev file lintian desktop-file-utils appstream
)

run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "install-deps: run this as root (or install sudo)" >&2
        exit 1
    fi
}

export DEBIAN_FRONTEND=noninteractive
run_as_root apt-get update -q
run_as_root apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 \
    "${packages[@]}"
