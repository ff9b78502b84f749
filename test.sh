#!/usr/bin/env bash
# Installs what is missing, builds, runs every test and checks the Debian package. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
bash scripts/check-format.sh
python3 scripts/check-include-circles.py src
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)"
# The Debian package: built, validated, installed into a scratch root and run from there.
bash scripts/check-package.sh
