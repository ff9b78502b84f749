#!/usr/bin/env bash
# Builds the two programs of the release build into build/ (installing what is missing the first
# time) and starts Wavelog: the desktop program without arguments, the command-line tool
# wavelog-cli with them. Tests and benchmarks are left to ./test.sh.
#
# Build messages go to standard error, so `./run.sh rank ... --csv > x.csv` holds the ranking
# alone; the tool runs in the folder it was called from, so relative paths mean what they say.
set -euo pipefail
checkout=$(cd "$(dirname "$0")" && pwd)
build="$checkout/build"

{
    if [ ! -f "$build/build.ninja" ]; then
        bash "$checkout/scripts/install-deps.sh"
        (cd "$checkout" && cmake --preset release >/dev/null)
    fi
    # Programs only, with no more jobs than the machine has cores.
    targets=(wavelog-cli wavelog-pdf)
    if [ $# -eq 0 ]; then
        targets+=(wavelog)
    fi
    if ! cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"; then
        echo "error: the build failed; see the messages above" >&2
        exit 1
    fi
} >&2

if [ $# -gt 0 ]; then
    exec "$build/bin/wavelog-cli" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "No display here for the desktop program; use the command-line tool instead: ./run.sh --help" >&2
    exit 1
fi
# A newcomer without settings of their own starts in a demo district built from samples/.
bash "$checkout/scripts/make-demo.sh" "$build/bin/wavelog.ini"
exec "$build/bin/wavelog"
