#!/usr/bin/env bash
# make-demo.sh INIFILE: when INIFILE does not exist yet, builds the demo district (the clubs,
# swimmers and meet of samples/) into demo/Demo.mdb beside it and names that database in INIFILE.
# A settings file of the user's own is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
ini="${1:?usage: make-demo.sh INIFILE}"
[ -e "$ini" ] && exit 0
mkdir -p "$(dirname "$ini")"
demo="$(cd "$(dirname "$ini")" && pwd)/demo"
mkdir -p "$demo"
cli=build/bin/wavelog-cli
"$cli" create "$demo/Demo" --force >/dev/null
"$cli" --db "$demo/Demo.mdb" update-clubs samples/registration >/dev/null
"$cli" --db "$demo/Demo.mdb" update-swimmers samples/registration >/dev/null
"$cli" --db "$demo/Demo.mdb" import-sdif samples/bluegrass-sprint.cl2 --yes >/dev/null
printf '[Database]\r\nPath=%s/\r\nFilename=Demo\r\n' "$demo" >"$ini"
echo "The demo district $demo/Demo.mdb is opened; File > Open chooses another database." >&2
