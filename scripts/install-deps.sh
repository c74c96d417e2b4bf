#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs. Safe to run again.
#   install-deps.sh run    what building and running the program needs (scripts/run.sh)
#   install-deps.sh        that and what the tests, benchmarks and the package need (test.sh)
#   install-deps.sh docs   that and LibreOffice, which the README's picture of an exported
#                          workbook is made with (scripts/workbook-picture.sh)
set -euo pipefail
what="${1:-test}"

run_packages=(
    # compiler and build
    g++ cmake ninja-build pkg-config
    # Qt 6 for the desktop program: widgets, serial line, printing, Chinese dialog texts
    qt6-base-dev qt6-serialport-dev qt6-translations-l10n libxkbcommon-dev
    # the English translation compiled at build time (lrelease; lupdate finds what is new)
    qt6-l10n-tools
    # the beta distribution's quantile of process control (Boost.Math, headers only)
    libboost-dev
    # the CJK font the program draws its texts with
    fonts-wqy-zenhei
    # a display for the desktop program (and its screenshots) on a machine without one
    xvfb xauth
    # the measurement history: Qt SQL's SQLite and PostgreSQL drivers, and SQLite's and
    # PostgreSQL's own client libraries for bulk rows
    libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev
    # the change digest of a saved project (xxHash, its header alone); the events' SHA-256
    libxxhash-dev libssl-dev
    # the exchange formats: Excel workbooks, and the CxF3 schema check of a file read
    libxlsxwriter-dev libminizip-dev zlib1g-dev libxml2-dev
)
test_packages=(
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the scaling benchmark reads peak memory from GNU time
    time
    # reading printed PDFs back in tests, pseudo-terminal plumbing for the meter emulator
    poppler-utils socat
    # the screen-reader test: the accessibility bus and its client library, a private D-Bus
    # session, Qt's X11 platform (whose bridge puts the program on the bus)
    at-spi2-core libatspi2.0-dev dbus dbus-daemon qt6-qpa-plugins
    # a PostgreSQL server the test command starts a throw-away cluster of (no system cluster is
    # made, see below), openssl for its TLS certificates, the sqlite3 shell the history
    # benchmark measures itself against
    postgresql openssl sqlite3
    # checking the exchange files written: xmllint against the CxF3 schema, the Excel workbook
    # read back with openpyxl
    libxml2-utils python3-openpyxl unzip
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

install() {
    run_as_root apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "$@"
}

export DEBIAN_FRONTEND=noninteractive
run_as_root apt-get update -q
case "$what" in
    run) install "${run_packages[@]}" ;;
    test)
        # The tests bring their own server up and down: installing PostgreSQL must not leave
        # a system cluster listening on port 5432. postgresql-common is asked first to make none.
        install postgresql-common
        conf=/etc/postgresql-common/createcluster.conf
        if grep -q 'create_main_cluster' "$conf"; then
            run_as_root sed -i 's/^#* *create_main_cluster *=.*/create_main_cluster = false/' "$conf"
        else
            echo 'create_main_cluster = false' | run_as_root tee -a "$conf" >/dev/null
        fi
        install "${run_packages[@]}" "${test_packages[@]}"
        ;;
    docs) install "${run_packages[@]}" libreoffice-calc-nogui poppler-utils fonts-wqy-zenhei ;;
    *)
        echo "install-deps: run, test or docs, not $what" >&2
        exit 2
        ;;
esac
