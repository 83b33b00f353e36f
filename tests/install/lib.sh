# Helpers of the installation tests (sourced).

fail() { echo "FAIL: $*" >&2; exit 1; }

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  local b
  b=($(od -An -tu1 -j16 -N8 "$1"))
  [ ${#b[@]} -eq 8 ] || { echo "not-a-png"; return; }
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

# Every file under a folder with its size, time and mode: two equal snapshots mean
# nothing was written, added or removed there.
snapshot() { (cd "$1" && find . -printf '%p %y %s %T@ %m\n' | LC_ALL=C sort); }

# Runs the game headless on a user's home of its own, from a folder of its own, with
# no environment pointing at assets: it must find everything from its own location.
#   run_game HOME PROGRAM ARGS...   (stdout and stderr in HOME/out.txt, the exit code returned)
run_game() {
  local home=$1 program=$2
  shift 2
  mkdir -p "$home/cwd"
  (cd "$home/cwd" && env -u BS_ASSETS_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
     SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" "$@") >"$home/out.txt" 2>&1
}

# A screenshot of the main scene from the program, taken the way a player's first run would
# start it (the default data folder under HOME), then the checks of what it wrote.
check_screenshot_run() {
  local home=$1 program=$2 tree=$3
  local before
  before=$(snapshot "$tree")
  run_game "$home" "$program" --scene GameScene --skip-tutorial --screenshot shot.png \
    || fail "$program --screenshot failed: $(cat "$home/out.txt")"
  [ "$(png_size "$home/cwd/shot.png")" = "1080x1920" ] || fail "the screenshot is not a 1080 x 1920 PNG ($(png_size "$home/cwd/shot.png"))"
  [ -s "$home/.local/share/bungeo-stall/prefs.json" ] || fail "the preferences were not saved in ~/.local/share/bungeo-stall: $(ls -la "$home/.local/share/bungeo-stall" 2>&1)"
  [ "$(ls "$home/cwd")" = "shot.png" ] || fail "the run wrote into its working folder: $(ls "$home/cwd")"
  [ "$(snapshot "$tree")" = "$before" ] || fail "the run changed the installed files: $(diff <(echo "$before") <(snapshot "$tree") | head)"
}
