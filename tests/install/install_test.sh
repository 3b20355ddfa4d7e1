#!/usr/bin/env bash
# Installs Korvane into a temporary prefix and checks what a desktop and a
# packager rely on: every shipped file in its place, a valid desktop entry
# and metainfo, --help and --version of each installed command, and the
# installed program starting with a fresh program folder and showing the
# world map under Xvfb.
#
# usage: install_test.sh BUILD_DIR SOURCE_DIR SCREENSHOT_TOOL
# Exit status 77 means skipped (a tool that the package list installs is missing).
set -euo pipefail
build=$1
source=$2
shot_tool=$3

for tool in desktop-file-validate appstreamcli xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/debian-packages.txt installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

app=org.korvane.Korvane
expected=(
  bin/korvane bin/korvane-decode bin/korvane-mapconv
  "share/applications/$app.desktop"
  "share/metainfo/$app.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app.svg"
  "share/icons/hicolor/48x48/apps/$app.png"
  "share/icons/hicolor/128x128/apps/$app.png"
  "share/icons/hicolor/256x256/apps/$app.png"
  share/man/man1/korvane.1.gz share/man/man1/korvane-decode.1.gz share/man/man1/korvane-mapconv.1.gz
)
# Every file the checkout ships lands in share/korvane.
while IFS= read -r file; do
  expected+=("share/korvane/$file")
done < <(cd "$source/data" && find . -type f ! -name .keep | sed 's|^\./||')
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
echo "installed: ${#expected[@]} files"

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null || fail "metainfo"
for page in korvane korvane-decode korvane-mapconv; do
  gzip -t "$prefix/share/man/man1/$page.1.gz" || fail "man page $page"
done

# Command-line conventions: --help and --version on standard output with
# status 0; a wrong option on standard error with a non-zero status.
export QT_QPA_PLATFORM=offscreen
for command in korvane korvane-decode korvane-mapconv; do
  version=$("$prefix/bin/$command" --version) || fail "$command --version"
  [ "$version" = "$command (Korvane) 2.2.7" ] || fail "$command --version said: $version"
  "$prefix/bin/$command" --help | grep -q "^usage: $command" || fail "$command --help"
  status=0
  "$prefix/bin/$command" --no-such-option >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -ne 0 ] || fail "$command accepted --no-such-option"
  [ -s "$work/err" ] && [ ! -s "$work/out" ] || fail "$command: the error is not on standard error alone"
done
unset QT_QPA_PLATFORM

# First start from the prefix. The demo log is taken out of the installed
# data: a program folder without it shows that the program seeded it from
# the prefix, not from the checkout it was built in.
rm "$prefix/share/korvane/Demo.log"
folder="$work/folder"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1/bin/korvane" --folder "$2" & p=$!
  sleep 8
  "$3" "$4/screen.png"
  kill $p; wait $p 2>/dev/null || true' sh "$prefix" "$folder" "$shot_tool" "$work" || fail "xvfb-run"
[ -f "$folder/Maps/0World.map" ] || fail "the program folder was not seeded with the shipped maps"
[ ! -e "$folder/Demo.log" ] || fail "the program folder was seeded from the checkout, not the prefix"
# The world map's land is drawn in the map palette's land colour.
land=$(python3 "$source/tests/install/png_colour_share.py" "$work/screen.png" ffff80)
echo "land colour on the screen: $land"
python3 -c "import sys; sys.exit(0 if float('$land') > 0.05 else 1)" || fail "no world map on the screen"
echo "PASS"
