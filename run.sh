#!/usr/bin/env bash
# Installs what is missing, builds the release build into build/ and starts Wavelog.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/bin/wavelog-cli "$@"
