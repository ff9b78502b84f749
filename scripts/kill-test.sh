#!/usr/bin/env bash
# Kills SDIF imports and compactions with SIGKILL at random moments and checks what each left:
# the database must pass SQLite's integrity check and hold either the state before the job or the
# state after it, never a part of it, and a compaction must never leave the file's name empty.
# A third kind of run starts a compaction and an import side by side (without killing) and checks
# that an import that reported "Committed." is in the database afterwards.
#
# Not part of the test run: it takes minutes and needs the sqlite3 tool.
#
#   scripts/kill-test.sh [-n RUNS] [-b BUILD_DIR] SDIF_FILE...
#
# Each run starts from the same database: a new one with the first file imported. The other files
# (or the first again, as a second meet with --duplicate-meet continue) are the imports killed.
set -euo pipefail

runs=50
build=build
while getopts "n:b:" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] [-b BUILD_DIR] SDIF_FILE..." >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "$0: needs the sqlite3 tool" >&2; exit 2; }
cli=$(realpath "$build/bin/wavelog-cli")
[ -x "$cli" ] || { echo "$0: no $cli; build wavelog-cli first" >&2; exit 2; }
files=()
for f in "$@"; do files+=("$(realpath "$f")"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db="$work/d.mdb"
import_options=(--yes --add-unmatched --store-without-club --duplicate-meet continue)

fingerprint() { sqlite3 "$1" .dump | sha256sum | cut -d' ' -f1; }
now_ms() { date +%s%3N; }
# Sleeps a random part of a job's usual length (milliseconds), without starting another program.
sleep_within() {
    local ms=$((RANDOM % $1))
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
}

# The base database and, for each job, the state its complete run leaves.
"$cli" create "$work/base" >/dev/null
"$cli" --db "$work/base.mdb" import-sdif "${files[0]}" "${import_options[@]}" >/dev/null 2>&1
before=$(fingerprint "$work/base.mdb")
declare -A after duration
for f in "${files[@]}"; do
    cp "$work/base.mdb" "$db"
    start=$(now_ms)
    "$cli" --db "$db" import-sdif "$f" "${import_options[@]}" >/dev/null 2>&1
    duration[$f]=$(($(now_ms) - start + 1))
    after[$f]=$(fingerprint "$db")
    [ "${after[$f]}" != "$before" ] || { echo "$0: importing $f stores nothing; choose other files" >&2; exit 2; }
done
cp "$work/base.mdb" "$db"
start=$(now_ms)
"$cli" --db "$db" compact >/dev/null
duration[compact]=$(($(now_ms) - start + 1))

failures=0
fail() { echo "run $1: $2" >&2; failures=$((failures + 1)); cp "$db" "$work/../kill-test-failure-$1.mdb" 2>/dev/null || true; }

check_whole() { # run, expected states...
    local run=$1; shift
    if [ ! -f "$db" ]; then fail "$run" "no database under its name"; return 1; fi
    local integrity
    integrity=$(sqlite3 "$db" "PRAGMA integrity_check")
    if [ "$integrity" != ok ]; then fail "$run" "integrity check: $integrity"; return 1; fi
    local now
    now=$(fingerprint "$db")
    for state in "$@"; do
        [ "$now" = "$state" ] || continue
        [ "$now" = "$before" ] && [ $# -gt 1 ] && left_before=$((left_before + 1))
        return 0
    done
    fail "$run" "the database holds neither the state before nor the state after the job"
}

killed=0
left_before=0
for ((run = 1; run <= runs; run++)); do
    rm -f "$work"/d.* "$work"/d.compacting*
    cp "$work/base.mdb" "$db"
    case $((RANDOM % 3)) in
    0 | 1) # an import, killed at a random moment of its usual length
        f=${files[$((RANDOM % ${#files[@]}))]}
        "$cli" --db "$db" import-sdif "$f" "${import_options[@]}" >/dev/null 2>&1 &
        pid=$!
        sleep_within "${duration[$f]}"
        kill -9 "$pid" 2>/dev/null && killed=$((killed + 1))
        wait "$pid" 2>/dev/null || true
        check_whole "$run" "$before" "${after[$f]}" ;;
    2) # a compaction, killed likewise; its content never changes
        "$cli" --db "$db" compact >/dev/null 2>&1 &
        pid=$!
        sleep_within "${duration[compact]}"
        kill -9 "$pid" 2>/dev/null && killed=$((killed + 1))
        wait "$pid" 2>/dev/null || true
        check_whole "$run" "$before"
        if [ -f "$work/d.mdo" ] && [ "$(sqlite3 "$work/d.mdo" "PRAGMA integrity_check")" != ok ]; then
            fail "$run" "the .mdo backup fails its integrity check"
        fi
        # The next compaction clears what the killed one left.
        rm -f "$work/d.mdo"
        "$cli" --db "$db" compact >/dev/null || fail "$run" "the compaction after a killed one fails"
        grep -q compacting <<<"$(ls "$work")" && fail "$run" "a temporary copy is left after the next compaction"
        ;;
    esac
    # Side by side: a compaction and an import; an import that says it committed must be kept.
    rm -f "$work"/d.* "$work"/d.compacting*
    cp "$work/base.mdb" "$db"
    f=${files[$((RANDOM % ${#files[@]}))]}
    "$cli" --db "$db" compact >/dev/null 2>&1 &
    pid=$!
    sleep_within "${duration[compact]}"
    if out=$("$cli" --db "$db" import-sdif "$f" "${import_options[@]}" 2>&1) && grep -q '^Committed\.' <<<"$out"; then
        wait "$pid" || true
        check_whole "$run-race" "${after[$f]}"
    else
        wait "$pid" || true
        check_whole "$run-race" "$before"
    fi
done

echo "$runs runs, $killed processes killed, $left_before killed imports left the state before them, $failures failures"
[ "$failures" -eq 0 ]
