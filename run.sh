#!/usr/bin/env bash
# Installs what is missing, builds the release build into build/ and starts Wavelog: the desktop
# program without arguments, the command-line tool wavelog-cli with them.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ $# -gt 0 ]; then
    exec build/bin/wavelog-cli "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "No display here for the desktop program; use the command-line tool instead: ./run.sh --help" >&2
    exit 1
fi
# A newcomer without settings of their own starts in a demo district built from samples/.
bash scripts/make-demo.sh build/bin/wavelog.ini
exec build/bin/wavelog
