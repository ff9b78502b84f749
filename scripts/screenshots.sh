#!/usr/bin/env bash
# Renders the desktop program's windows on the demo district (samples/) into docs/*.png, without
# a display. Builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target wavelog-cli wavelog-screenshots
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The demo is built in the scratch folder, not over the user's own demo district.
XDG_DATA_HOME="$scratch" bash scripts/make-demo.sh "$scratch/wavelog.ini" 2>/dev/null
QT_QPA_PLATFORM=offscreen build/bin/wavelog-screenshots "$scratch/wavelog.ini" docs samples/bluegrass-champs.mt4
