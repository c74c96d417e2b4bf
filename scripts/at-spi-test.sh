#!/usr/bin/env bash
# Runs a test program through the real accessibility bus: a virtual X server, a private D-Bus
# session (which starts the AT-SPI bus and registry on demand) and Qt's accessibility bridge
# always on. CTest runs the screen-reader tests with it.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$@"
