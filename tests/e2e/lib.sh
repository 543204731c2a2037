# Shared helpers of the end-to-end scripts: sourced, never run on its own.
# Each script calls `e2e_start "$@"` first, which re-runs it inside a fresh
# virtual X server and sets up a scratch preference folder.

e2e_start() {
  game=${1:?usage: $0 path/to/brindlow}
  game=$(realpath "$game")
  local script
  script=$(realpath "${BASH_SOURCE[1]}")
  if [ "${BRINDLOW_E2E_INSIDE:-}" != 1 ]; then
    export BRINDLOW_E2E_INSIDE=1
    exec timeout 240 xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" "$game"
  fi
  # The game runs with only the SDL settings chosen here: one left in the
  # caller's shell (SDL_VIDEODRIVER=dummy, say) would keep the window from the
  # X server.
  local name
  while read -r name; do unset "$name"; done < <(compgen -e | grep '^SDL_')
  work=$(mktemp -d)
  # BRINDLOW_E2E_KEEP=folder keeps the screenshots there for a look.
  trap 'if [ -n "${BRINDLOW_E2E_KEEP:-}" ]; then mkdir -p "$BRINDLOW_E2E_KEEP"; cp "$work"/*.png "$BRINDLOW_E2E_KEEP"/ 2>/dev/null; fi; rm -rf "$work"' EXIT
  export XDG_DATA_HOME="$work/data"
  # No sound card here; the mixer plays into nothing.
  export SDL_AUDIODRIVER=dummy
  # In a sanitizer build, leaks stay the unit tests' to find: the system's GL
  # and D-Bus libraries keep allocations of their own past exit.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  prefs="$XDG_DATA_HOME/hollowfenworks/brindlow"
  mkdir -p "$prefs"
  failures=0
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

e2e_finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$1: $failures failed" >&2
    exit 1
  fi
  echo "$1: passed"
}

# Waits up to $2 seconds for process $1 to end and sets `status` to its exit
# status, or to "running".
wait_for_exit() {
  local pid=$1 limit=$2 i
  status=running
  for ((i = 0; i < limit * 10; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      return
    fi
    sleep 0.1
  done
}

# Prints the id of the window of game process $1 once it is there (up to 30 s).
find_window() {
  local pid=$1 i id
  for ((i = 0; i < 300; i++)); do
    id=$(xdotool search --name '^Brindlow$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Starts the game in the background (pid in `pid`), waits for its window (id
# in `window`, origin in X and Y) and gives it the keyboard focus.
launch() {
  "$game" >"$work/out" 2>>"$work/err" &
  pid=$!
  if ! window=$(find_window "$pid"); then
    fail "no window named Brindlow appeared"
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  return 0
}

# Presses keys one after another, each held for a few frames.
keys() {
  local k
  for k in "$@"; do
    xdotool keydown "$k"
    sleep 0.08
    xdotool keyup "$k"
    sleep 0.25
  done
}

# Writes the window's picture to $1 (PNG).
screenshot() {
  import -silent -window root -crop "768x672+$X+$Y" +repage "$1" 2>/dev/null
}

# The colour of logical pixel ($2, $3) of screenshot $1 as six hex digits; the
# window shows each logical pixel as a 3 by 3 block, whose centre is read.
shot_pixel() {
  convert "$1" -crop "1x1+$(($2 * 3 + 1))+$(($3 * 3 + 1))" +repage -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr -d '#' | tr 'a-f' 'A-F'
}

# Whether the logical rectangle ($3, $4, $5 by $6) of screenshots $1 and $2
# holds the same pixels.
same_region() {
  local geometry="$(($5 * 3))x$(($6 * 3))+$(($3 * 3))+$(($4 * 3))"
  local a b
  a=$(convert "$1" -crop "$geometry" +repage -depth 8 rgb:- | md5sum)
  b=$(convert "$2" -crop "$geometry" +repage -depth 8 rgb:- | md5sum)
  [ "$a" = "$b" ]
}
