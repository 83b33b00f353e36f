#!/usr/bin/env bash
# The Debian package made by CPack: its dependencies worked out from the program (the
# runtime libraries) plus the font, lintian without errors, and the game unpacked from it
# runs headless from another folder and starts in a window under Xvfb from its menu entry.
# Nothing is installed on this machine: the package is unpacked with dpkg-deb -x.
#   debian_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d /tmp/bs-deb-XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.txt" 2>&1 || fail "cpack: $(cat "$work/cpack.txt")"
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: $(ls "$work/pkg")"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "bungeo-stall" ] || fail "package name $(field Package)"
version=$("$build/bungeo-stall" --version | awk '{print $2}')
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), the program is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = "games" ] || fail "section $(field Section)"
depends=$(field Depends)
# What dpkg-shlibdeps must have found in the program, each with a version bound, and the
# font the game looks up through fontconfig.
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
           libfontconfig1 libpng16-16 libcurl4 libfmt9; do
  grep -Eq "(^|, )${lib//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks $lib with a version: $depends"
done
grep -Eq "(^|, )fonts-nanum(,|$| )" <<<"$depends" || fail "Depends lacks fonts-nanum: $depends"
grep -q -- '-dev\b' <<<"$depends" && fail "Depends names a development package: $depends"

# Every file under /usr, owned by root; the program in /usr/games, where Debian keeps games.
dpkg-deb -c "$deb" >"$work/contents.txt"
awk '{print $2}' "$work/contents.txt" | grep -vx 'root/root' && fail "files not owned by root: $(awk '$2 != "root/root"' "$work/contents.txt" | head -3)"
awk '{print $6}' "$work/contents.txt" | grep -v '^\./usr\(/\|$\)' | grep -vx '\./' && fail "files outside /usr"
for f in usr/games/bungeo-stall usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/$id.png usr/share/man/man6/bungeo-stall.6.gz \
         usr/share/doc/bungeo-stall/copyright usr/share/doc/bungeo-stall/changelog.gz usr/share/bungeo-stall/settings.json; do
  grep -q " \./$f\$" "$work/contents.txt" || fail "the package lacks /$f"
done

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"

# Unpacked, as apt would lay it out: a headless run from another folder.
dpkg-deb -x "$deb" "$work/root"
check_screenshot_run "$work/home1" "$work/root/usr/games/bungeo-stall" "$work/root"

# The menu entry's command, in a window on a virtual display: still running after three
# seconds, then quits cleanly when the session asks it to (SIGTERM, as at a log-out),
# with its data folder in the player's home and the unpacked files untouched.
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/$id.desktop")
[ "$exec_line" = "/usr/games/bungeo-stall" ] || fail "the menu entry starts '$exec_line', not /usr/games/bungeo-stall"
display=""
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb_pid" 2>/dev/null; then display=":$n"; break; fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$display" ] || fail "no virtual display could be started: $(cat "$work/xvfb.txt")"
home=$work/home2
mkdir -p "$home/cwd"
before=$(snapshot "$work/root")
(cd "$home/cwd" && exec env -u BS_ASSETS_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
   DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$work/root$exec_line") >"$home/out.txt" 2>&1 &
game=$!
sleep 3
kill -0 "$game" 2>/dev/null || { wait "$game" || true; fail "the game did not stay up in the window: $(cat "$home/out.txt")"; }
kill -TERM "$game"
code=0
wait "$game" || code=$?
[ "$code" -eq 0 ] || fail "the windowed game ended with code $code when asked to quit: $(cat "$home/out.txt")"
[ -f "$home/.local/share/bungeo-stall/log.txt" ] || fail "the windowed game made no data folder under ~/.local/share/bungeo-stall"
[ "$(snapshot "$work/root")" = "$before" ] || fail "the windowed game changed the unpacked files"
echo "debian package: OK ($(basename "$deb"))"
