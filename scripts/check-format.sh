#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says. Checks the .cpp and .h files changed
# since the branch left origin/main (or main), committed or not; where no such base can be found
# (a fresh clone of main alone, as in CI), every tracked .cpp and .h file.
# Usage: scripts/check-format.sh [--all]
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
    echo "error: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

base=""
if [ "${1:-}" != "--all" ]; then
    for ref in origin/main main; do
        if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
            candidate=$(git merge-base HEAD "$ref" 2>/dev/null || true)
            # On main itself the merge-base is HEAD, which leaves nothing to compare: check all.
            if [ -n "$candidate" ] && [ "$candidate" != "$(git rev-parse HEAD)" ]; then
                base=$candidate
                break
            fi
        fi
    done
fi

files=()
if [ -n "$base" ]; then
    # Changed since the base, committed or in the working tree, and still present.
    while IFS= read -r f; do
        [ -f "$f" ] && files+=("$f")
    done < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h')
else
    while IFS= read -r f; do
        files+=("$f")
    done < <(git ls-files -- '*.cpp' '*.h')
fi

if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no C++ files to check"
    exit 0
fi

bad=()
for f in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        bad+=("$f")
    fi
done

if [ ${#bad[@]} -ne 0 ]; then
    echo "error: not formatted as .clang-format says (run clang-format -i on them):" >&2
    for f in "${bad[@]}"; do
        echo "  $f" >&2
        clang-format "$f" | diff -u "$f" - | head -20 >&2 || true
    done
    exit 1
fi
echo "check-format: ${#files[@]} file(s) formatted"
