#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that runs from any folder, reads
# only what it installed (never the source tree it was built from), keeps the player's
# files in the XDG folders and never writes into its installation; the menu entry, the
# icons and the AppStream metadata pass their validators.
#   installed_game.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d /tmp/bs-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
for f in bin/bungeo-stall share/bungeo-stall/settings.json share/bungeo-stall/Csv/Common/Game_data.csv \
         share/bungeo-stall/Sound/MainBGM.wav share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man6/bungeo-stall.6.gz \
         share/doc/bungeo-stall/copyright share/doc/bungeo-stall/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "the installation lacks $f"
done
[ -x "$prefix/bin/bungeo-stall" ] || fail "the program is not executable"

# Icons: one PNG per usual size, each that size and drawn from the installed SVG as it is
# now (the art tools stamp each PNG with the digest of the SVG it came from).
svg_digest=$(sha256sum "$share/icons/hicolor/scalable/apps/$id.svg" | cut -d' ' -f1)
for n in 16 24 32 48 64 128 256 512; do
  png=$share/icons/hicolor/${n}x$n/apps/$id.png
  [ -f "$png" ] || fail "no ${n}x$n icon"
  [ "$(png_size "$png")" = "${n}x$n" ] || fail "the ${n}x$n icon is $(png_size "$png")"
  stamp=$(tr '\000' '=' <"$png" | grep -ao 'Source-SHA256=[0-9a-f]\{64\}' | cut -d= -f2 || true)
  [ "$stamp" = "$svg_digest" ] || fail "the ${n}x$n icon was not rendered from the current SVG (run python3 tools/art/gen_art.py desktop)"
done

# The validators, on the files and on the tree as software centres read it.
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/as.txt" 2>&1 \
  || fail "appstreamcli validate: $(cat "$work/as.txt")"
appstreamcli validate-tree --no-net "$prefix" >"$work/tree.txt" 2>&1 \
  || fail "appstreamcli validate-tree: $(cat "$work/tree.txt")"
desktop=$share/applications/$id.desktop
grep -qx 'Name\[ko\]=붕어빵 가게' "$desktop" || fail "the menu entry has no Korean name"
grep -q '^Comment\[ko\]=' "$desktop" && grep -q '^Comment=' "$desktop" || fail "the menu entry lacks a Korean comment or its English fallback"
grep -qx 'Icon='"$id" "$desktop" || fail "the menu entry's icon is not $id"
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$exec_cmd" = "$prefix/bin/bungeo-stall" ] || fail "the menu entry starts '$exec_cmd', not the installed program"

# The metadata's newest release is the program's version, and carries its patch notes.
version=$("$prefix/bin/bungeo-stall" --version | awk '{print $2}')
newest=$(grep -o '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metadata's newest release is $newest, the program is $version"
notes=$(grep -c "^$version," "$(dirname "$0")/../../assets/Csv/UpdateList/UpdateList.csv")
items=$(awk '/<release version="'"$version"'"/,/<\/release>/' "$share/metainfo/$id.metainfo.xml" | grep -c '<li>')
[ "$items" = "$notes" ] || fail "release $version lists $items notes, the patch notes have $notes"

# The manual page is the program's --help, with the files it uses.
man=$(zcat "$share/man/man6/bungeo-stall.6.gz")
for word in 'screenshot' 'simulate' 'XDG_DATA_HOME' 'settings.json' "$version"; do
  grep -q -- "$word" <<<"$man" || fail "the manual page does not mention $word"
done

# From another folder, the player's files under ~/.local/share, nothing written in the prefix.
check_screenshot_run "$work/home1" "$prefix/bin/bungeo-stall" "$prefix"
# The XDG folders when set: saves in XDG_DATA_HOME, the user's settings read from XDG_CONFIG_HOME.
home=$work/home2
mkdir -p "$home/cwd" "$home/config/bungeo-stall"
(cd "$home/cwd" && HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/bungeo-stall" --scene GameScene --skip-tutorial --dump-tree >/dev/null) || fail "the run with XDG folders set failed"
[ -s "$home/data/bungeo-stall/prefs.json" ] || fail "the preferences were not saved in XDG_DATA_HOME"
[ ! -e "$home/.local" ] || fail "with XDG_DATA_HOME set, the game still wrote under ~/.local"
echo '{"windowScale": "large"}' >"$home/config/bungeo-stall/settings.json"
if (cd "$home/cwd" && HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config SDL_VIDEODRIVER=dummy \
    "$prefix/bin/bungeo-stall" --dump-tree >"$home/out.txt" 2>&1); then
  fail "a broken settings file in XDG_CONFIG_HOME was not read"
fi
grep -q "$home/config/bungeo-stall/settings.json" "$home/out.txt" || fail "the settings error does not name the user's file: $(cat "$home/out.txt")"

# Any prefix: the same installation moved elsewhere still finds its assets.
mv "$prefix" "$work/moved"
check_screenshot_run "$work/home3" "$work/moved/bin/bungeo-stall" "$work/moved"
# DESTDIR stages the files under the prefix without running anything.
DESTDIR=$work/stage cmake --install "$build" --prefix /opt/bungeo >/dev/null
[ -x "$work/stage/opt/bungeo/bin/bungeo-stall" ] && [ -f "$work/stage/opt/bungeo/share/bungeo-stall/settings.json" ] \
  || fail "DESTDIR was not respected: $(find "$work/stage" -maxdepth 3)"
grep -qx 'Exec=/opt/bungeo/bin/bungeo-stall' "$work/stage/opt/bungeo/share/applications/$id.desktop" \
  || fail "the staged menu entry does not start the program where it will be installed"

# An installation whose assets are gone says so and where it looked; it never falls back
# to the build machine's source tree.
mv "$work/moved/share/bungeo-stall" "$work/moved/share/elsewhere"
if run_game "$work/home4" "$work/moved/bin/bungeo-stall" --dump-tree; then
  fail "the program ran without its installed assets: $(head -3 "$work/home4/out.txt")"
fi
grep -q "assets folder is missing (looked in .*$work/moved/share/bungeo-stall" "$work/home4/out.txt" \
  || fail "the missing assets' message does not say where it looked: $(cat "$work/home4/out.txt")"
[ ! -e "$work/home4/.local" ] || fail "a run refused for its assets wrote the data folder"
echo "installed game: OK"
