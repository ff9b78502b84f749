#!/usr/bin/env bash
# make-demo.sh INIFILE: when INIFILE does not exist yet, builds the demo district (the clubs,
# swimmers and meets of samples/) into the user's data folder ($XDG_DATA_HOME/wavelog/demo, by
# default ~/.local/share/wavelog/demo/Demo.mdb) and names that database in INIFILE. The demo so
# outlives the build folder. A settings file of the user's own is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
ini="${1:?usage: make-demo.sh INIFILE}"
[ -e "$ini" ] && exit 0
mkdir -p "$(dirname "$ini")"
data_home=${XDG_DATA_HOME:-${HOME:?}/.local/share}
demo="$data_home/wavelog/demo"
mkdir -p "$demo"
cli=build/bin/wavelog-cli
"$cli" create "$demo/Demo" --force >/dev/null
"$cli" --db "$demo/Demo.mdb" update-clubs samples/registration >/dev/null
"$cli" --db "$demo/Demo.mdb" update-swimmers samples/registration >/dev/null
"$cli" --db "$demo/Demo.mdb" import-sdif samples/bluegrass-sprint.cl2 --yes >/dev/null
"$cli" --db "$demo/Demo.mdb" import-meet samples/bluegrass-champs.mt4 --splits --yes >/dev/null
printf '[Database]\r\nPath=%s/\r\nFilename=Demo\r\n' "$demo" >"$ini"
echo "The demo district $demo/Demo.mdb is opened; File > Open chooses another database." >&2
