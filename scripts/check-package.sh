#!/usr/bin/env bash
# Builds the Debian package and checks it: the files it holds, its desktop entry and AppStream
# metainfo, lintian, and the installed programs run from a scratch root (wavelog-cli --version,
# create, a registration update, an import, a ranking and a PDF; wavelog started offscreen).
#   scripts/check-package.sh            builds build/wavelog_<version>_amd64.deb first
#   scripts/check-package.sh FILE.deb   checks a package built already
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

fail() {
    echo "check-package: $*" >&2
    exit 1
}

if [ $# -gt 0 ]; then
    deb=$(realpath "$1")
else
    cmake --build --preset release --target package
    built=(build/wavelog_*_amd64.deb)
    deb=$(realpath "$(ls -t "${built[@]}" | sed -n 1p)")
fi
[ -f "$deb" ] || fail "no package $deb"
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "wavelog_${version}_amd64.deb" ] || fail "$deb: not named wavelog_${version}_amd64.deb"
for field in Maintainer Description Section Depends; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "$deb: no $field"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libsqlite3 qt6-qpa-plugins libqt6svg6; do
    grep -q "$needed" <<<"$depends" || fail "$deb: Depends lacks $needed: $depends"
done

# The files the package must hold.
listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|')
for file in /usr/bin/wavelog /usr/bin/wavelog-cli /usr/libexec/wavelog/wavelog-pdf \
    /usr/share/wavelog/lsclist.dat \
    /usr/share/wavelog/samples/bluegrass-sprint.cl2 /usr/share/wavelog/samples/bluegrass-champs.mt4 \
    /usr/share/wavelog/samples/blueswmr.rc5 /usr/share/wavelog/samples/blueentr.rc5 \
    /usr/share/wavelog/samples/blueextn.rc5 /usr/share/wavelog/samples/bluesplt.rc5 \
    /usr/share/wavelog/samples/bluerela.rc5 \
    /usr/share/wavelog/samples/registration/Club3.dbf /usr/share/wavelog/samples/registration/athlete3.dbf \
    /usr/share/applications/org.wavelog.Wavelog.desktop \
    /usr/share/icons/hicolor/scalable/apps/org.wavelog.Wavelog.svg \
    /usr/share/icons/hicolor/256x256/apps/org.wavelog.Wavelog.png \
    /usr/share/metainfo/org.wavelog.Wavelog.metainfo.xml \
    /usr/share/man/man1/wavelog.1.gz /usr/share/man/man1/wavelog-cli.1.gz \
    /usr/share/bash-completion/completions/wavelog-cli \
    /usr/share/doc/wavelog/user-guide.md /usr/share/doc/wavelog/copyright /usr/share/doc/wavelog/changelog.gz; do
    grep -qx "$file" <<<"$listing" || fail "$deb does not hold $file"
done
! grep -q "wavelog.portable\|wavelog.ini" <<<"$listing" || fail "$deb holds a settings file or the portable marker"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root/usr/share/applications/org.wavelog.Wavelog.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.wavelog.Wavelog.metainfo.xml"
lintian --fail-on error --suppress-tags-from-file /dev/null "$deb"

# Every command and option the installed tool has is in its manual page. Here and below a program's
# output is read whole before it is searched: a reader leaving a pipe early (grep -q, awk's exit)
# ends the writer with SIGPIPE, which pipefail turns into a failed check.
cli=$root/usr/bin/wavelog-cli
manual=$(zcat "$root/usr/share/man/man1/wavelog-cli.1.gz" | sed 's/\\-/-/g')
help=$("$cli" --help)
commands=$(awk '/^Subcommands:/ { on = 1; next } on && !NF { on = 0 } on { print $1 }' <<<"$help")
[ -n "$commands" ] || fail "wavelog-cli --help lists no commands"
for command in $commands; do
    grep -q "^\.SS \"\?$command\b" <<<"$manual" || fail "wavelog-cli.1 does not describe the command $command"
    for option in $("$cli" "$command" --help | grep -o -- '--[a-z0-9-]*' | sort -u); do
        grep -q -- "$option" <<<"$manual" || fail "wavelog-cli.1 does not name $option of $command"
    done
done

# The bash completion offers the installed tool's commands and options.
completion=$root/usr/share/bash-completion/completions/wavelog-cli
offered=$(source "$completion" && COMP_WORDS=("$cli" print-e) COMP_CWORD=1 && _wavelog_cli && echo "${COMPREPLY[*]}")
[ "$offered" = "print-events" ] || fail "the completion offers \"$offered\" for print-e"
offered=$(source "$completion" && COMP_WORDS=("$cli" zone --report-) COMP_CWORD=2 && _wavelog_cli && echo "${COMPREPLY[*]}")
[ "$offered" = "--report-pdf" ] || fail "the completion offers \"$offered\" for zone --report-"

# The installed programs, run from the scratch root with the system's libraries.
libraries=$(ldd "$cli")
! grep -qi qt <<<"$libraries" || fail "the installed wavelog-cli loads Qt libraries"
grep -qx "wavelog-cli $version" <<<"$("$cli" --version)" || fail "wavelog-cli --version does not say $version"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config
mkdir -p "$HOME" "$scratch/work"
# A settings file left beside the installed programs is nobody's: the user's own is used.
printf '[Database]\r\nPath=%s/\r\nFilename=Planted\r\n' "$scratch" >"$root/usr/bin/wavelog.ini"
cd "$scratch/work"
"$cli" create district >/dev/null
mkdir -p "$XDG_CONFIG_HOME/wavelog"
printf '[Database]\r\nPath=%s/\r\nFilename=district\r\nLSC=KY\r\n' "$scratch/work" >"$XDG_CONFIG_HOME/wavelog/wavelog.ini"
samples=$root/usr/share/wavelog/samples
"$cli" update-clubs "$samples/registration" >/dev/null
"$cli" update-swimmers "$samples/registration" >/dev/null
"$cli" import-sdif "$samples/bluegrass-sprint.cl2" --yes >/dev/null
grep -q "Events" <<<"$("$cli" info)" || fail "the installed wavelog-cli info lists no Events table"
"$cli" rank --stroke Free --distance 50 --sex F --ages 13-14 --course YDS >rank.txt
[ -s rank.txt ] || fail "the installed wavelog-cli rank printed nothing"
"$cli" print-events "$samples/bluegrass-champs.mt4" --pdf lists.pdf >/dev/null
[ "$(head -c 5 lists.pdf)" = "%PDF-" ] || fail "the installed PDF helper wrote no PDF"

gui=$root/usr/bin/wavelog
grep -q "$version" <<<"$(QT_QPA_PLATFORM=offscreen timeout 10 "$gui" --version)" || fail "wavelog --version does not say $version"
QT_QPA_PLATFORM=offscreen timeout 20 "$gui" --quit-after-start 2>/dev/null || fail "the installed wavelog did not start and quit"
echo "check-package: $deb is whole, valid, and its programs run"
