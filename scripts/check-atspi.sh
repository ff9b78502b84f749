#!/usr/bin/env bash
# check-atspi.sh [--shots DIR] [--keep]: the desktop program as a keyboard and screen-reader user
# meets it. Starts the real build/bin/wavelog on a virtual X screen (Xvfb) with a session D-Bus and
# the accessibility bus, on a scratch district of its own (made with build/bin/wavelog-cli from
# samples/, settings in a scratch XDG_CONFIG_HOME), and runs scripts/atspi/walk.py, which drives it
# by key presses alone and reads it back through AT-SPI: a whole import of a real SDIF file, the
# club dialog, the unmatched swimmers' candidates by the arrow keys, the status line after the
# import, an age group ranked in the fastest-times window. Fails (exit 1) with the reason on any
# control without an accessible name, a changing text not read by its text, or a step that
# cannot be done by keys.
#
# The real file is ../shared/data/sdif/dual-meet-full.cl2 beside the checkout; without it the
# walk imports samples/bluegrass-sprint.cl2 into a district that lacks one of its clubs and some
# of its swimmers, and says so.
#   --shots DIR  a screenshot of the screen at each step, into DIR
#   --keep       leave the scratch folder (district, settings, program log) for a look afterwards
#   --sample     import the sample even when the real files are there
#   --season     instead of the check, a season by keys (scripts/atspi/season.py): a new database,
#                the registration update, every real file imported, a ranking, a meet deleted, a
#                swimmer edited; says what each window reads (with --shots, a picture of each step)
# Needs: xvfb, at-spi2-core, dbus, python3-pyatspi, xdotool, openbox, imagemagick (for --shots);
# as root it installs those that are missing with apt-get. Build first: ./run.sh --version, or cmake --build --preset release.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
shots=""
keep=0
sample=0
season=0
while [ $# -gt 0 ]; do
    case "$1" in
        --shots) shots=$(realpath -m "$2"); shift 2 ;;
        --keep) keep=1; shift ;;
        --sample) sample=1; shift ;;
        --season) season=1; shift ;;
        *) echo "usage: check-atspi.sh [--shots DIR] [--keep] [--sample]" >&2; exit 2 ;;
    esac
done

say() { echo "check-atspi: $*" >&2; }

for program in build/bin/wavelog build/bin/wavelog-cli; do
    [ -x "$program" ] || { say "$program is not built (cmake --build --preset release --target wavelog wavelog-cli)"; exit 2; }
done

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v dbus-daemon >/dev/null || missing+=(dbus)
command -v openbox >/dev/null || missing+=(openbox)
command -v import >/dev/null || missing+=(imagemagick)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi gir1.2-atspi-2.0 python3-gi)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        say "missing packages: ${missing[*]} (sudo apt-get install ${missing[*]})"
        exit 2
    fi
    say "installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/wavelog-atspi.XXXXXX")
pids=()
cleanup() {
    local pid
    # Newest first: the program, then the window manager, the buses and the X server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [ "$keep" = 1 ]; then say "scratch folder kept: $scratch"; else rm -rf "$scratch"; fi
}
trap cleanup EXIT

# The district: the sample registration's clubs and swimmers. With the real files, a second dual
# meet of the home team is stored first, so that the import finds most of its swimmers and lists
# the rest with candidates; the visiting club is unknown and goes to the club dialog.
cli=build/bin/wavelog-cli
db="$scratch/data/District"
mkdir -p "$scratch/data" "$scratch/bin" "$scratch/share/wavelog" "$scratch/config/wavelog"
"$cli" create "$db" --force >/dev/null
"$cli" --db "$db.mdb" update-clubs samples/registration >/dev/null
"$cli" --db "$db.mdb" update-swimmers samples/registration >/dev/null
real=$root/../shared/data/sdif
if [ "$sample" = 0 ] && [ -r "$real/dual-meet-full.cl2" ] && [ -r "$real/dual-meet-2-one-team.cl2" ]; then
    file=$(realpath "$real/dual-meet-full.cl2")
    "$cli" --db "$db.mdb" import-sdif "$real/dual-meet-2-one-team.cl2" --add-clubs --add-unmatched --yes >/dev/null
else
    [ "$sample" = 1 ] || say "SKIPPED the real file: ../shared/data/sdif is not there; importing samples/bluegrass-sprint.cl2 instead"
    # The sample with one club renamed (RIV to RVR, same widths) and two swimmers' names changed, so
    # that the club dialog and the unmatched dialog both have work.
    file="$scratch/import/bluegrass-sprint.cl2"
    mkdir -p "$scratch/import"
    sed -e 's/KVRIV River City Rays/KVRVR River City Rays/' samples/bluegrass-sprint.cl2 >"$file"
fi

# An installed layout in the scratch folder (no portable marker): the settings come from
# XDG_CONFIG_HOME, the LSC list from ../share/wavelog.
cp build/bin/wavelog "$scratch/bin/"
cp build/bin/lsclist.dat "$scratch/share/wavelog/"
# A season starts from nothing: the settings name a database that is not there yet.
name=District
[ "$season" = 1 ] && name=Season
printf '[Database]\r\nPath=%s/\r\nFilename=%s\r\n' "$scratch/data" "$name" >"$scratch/config/wavelog/wavelog.ini"

display=""
for n in $(seq 90 120); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 50); do
        DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1 && { display=":$n"; break; }
        sleep 0.1
    done
    [ -n "$display" ] && break
    kill "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
done
[ -n "$display" ] || { say "no X display could be started (see $scratch/xvfb.log)"; exit 1; }
export DISPLAY=$display

# A session bus of our own, and the accessibility bus the toolkit and the walker meet on.
bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
pids+=("$(sed -n 2p <<<"$bus_info")")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
pids+=($!)
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/share-home" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
(cd "$scratch" && exec "$scratch/bin/wavelog") >"$scratch/wavelog.log" 2>&1 &
program=$!
pids+=("$program")

status=0
if [ "$season" = 1 ]; then
    [ -d "$real" ] || { say "--season needs the real files in ../shared/data/sdif"; exit 2; }
    /usr/bin/python3 scripts/atspi/season.py --pid "$program" --database "$scratch/data/Season.mdb" \
        --registration "$root/samples/registration" --files "$(realpath "$real")" ${shots:+--shots "$shots"} || status=$?
else
    /usr/bin/python3 scripts/atspi/walk.py --pid "$program" --file "$file" ${shots:+--shots "$shots"} || status=$?
fi
if ! kill -0 "$program" 2>/dev/null; then
    say "the program ended during the walk; its output:"
    cat "$scratch/wavelog.log" >&2
    status=1
fi
exit $status
