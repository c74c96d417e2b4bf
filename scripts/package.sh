#!/usr/bin/env bash
# Builds the Debian package vexa-cm_VERSION_amd64.deb in build/package and checks it with
# lintian, desktop-file-validate and appstreamcli. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Debian's own hardening flags. The binaries are linked unstripped: CPack strips every program it
# installs itself, so this check also proves a package from any build is stripped.
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DVEXA_BUILD_TESTS=OFF -DVEXA_BUILD_BENCH=OFF -DVEXA_WERROR=ON
cmake --build build/package -j2
(cd build/package && cpack -G DEB)
deb="$(ls build/package/vexa-cm_*_amd64.deb)"
echo "== $deb ($(du -h "$deb" | cut -f1))"

# The checks CI runs on the package.
lintian --fail-on error --suppress-tags-from-file packaging/lintian-overrides.txt "$deb"
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT
dpkg-deb -x "$deb" "$workdir"
desktop-file-validate "$workdir"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$workdir"/usr/share/metainfo/*.metainfo.xml
echo "== package checks passed"
