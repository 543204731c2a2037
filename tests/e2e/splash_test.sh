#!/usr/bin/env bash
# Runs the real game in a virtual X server: the "Brindlow" window opens at 768
# by 672, shows the splash's blue backdrop, the start-up line goes to standard
# error, and the splash hands over to the title, whose "Quit" ends the program
# with status 0, also with damaged preference files or a pipe in place of one.
# A quit request during the splash ends it cleanly too.
# Usage: splash_test.sh path/to/brindlow
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_start "$@"

# Waits for the splash and the title's fade-in, then chooses "Quit" on the
# title (the last entry: extra Downs only bump) and sets `status`.
quit_from_title() {
  local pid=$1 window=$2
  sleep 4.5
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status="ended before the title ($?)"
    return
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  keys Down Down Down Down Down Return
  wait_for_exit "$pid" 30
}

# Lets game process $1 show its window for a moment, then asks it to quit; it
# must end cleanly, with status 0. $2 says what the run was.
run_until_quit() {
  local pid=$1 what=$2
  if find_window "$pid" >/dev/null; then
    sleep 1
    # SDL turns SIGTERM into the same quit event that the close button sends.
    kill -TERM "$pid" 2>/dev/null
  fi
  wait_for_exit "$pid" 30
  [ "$status" = running ] && kill -KILL "$pid" 2>/dev/null
  [ "$status" = 0 ] || fail "the game did not end cleanly $what (got $status)"
}

# The colour of the screen pixel (x, y) as six hexadecimal digits.
screen_pixel() {
  import -silent -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr -d '#' | tr 'a-f' 'A-F'
}

# --- A whole splash, with damaged preference files ----------------------------
printf 'display: \x01\xfe\r\nmusic: "loud\ncontrols\nsounds: 0x\n\xff\xfe\x00junk' >"$prefs/prefs.txt"
printf 'seed: 0x1234\nlevel: 99\nchecksum: 0xffff\r\ntime: -1\n' >"$prefs/suspend.lvl"

"$game" >"$work/out1" 2>"$work/err1" &
pid=$!
if window=$(find_window "$pid"); then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 768 ] && [ "$HEIGHT" = 672 ] || fail "window is ${WIDTH}x${HEIGHT}, not 768x672"
  # Logical pixel (10, 200) lies outside the crabs; the window scales by 3.
  px=$((X + 30))
  py=$((Y + 600))
  seen=""
  while kill -0 "$pid" 2>/dev/null; do
    colour=$(screen_pixel "$px" "$py")
    if [ "$colour" = 3837BC ]; then
      seen=yes
      break
    fi
    sleep 0.05
  done
  [ -n "$seen" ] || fail "the splash backdrop 3837BC never showed at ($px, $py)"
  quit_from_title "$pid" "$window"
  [ "$status" = 0 ] || fail "\"Quit\" on the title did not end the game with status 0 (got $status)"
else
  fail "no window named Brindlow appeared"
  status=running
fi
[ "$status" = running ] && kill "$pid" 2>/dev/null
[ "$(head -n 1 "$work/err1")" = "STEAMIN AND DREAMIN BABY." ] ||
  fail "standard error does not begin with the start-up line: $(head -c 200 "$work/err1")"
[ ! -s "$work/out1" ] || fail "the game wrote to standard output: $(head -c 200 "$work/out1")"

# --- Something other than a file in the preferences' place -------------------
# A pipe with no writer would block a plain read for ever.
rm -f "$prefs/prefs.txt"
mkfifo "$prefs/prefs.txt"
"$game" >/dev/null 2>"$work/err3" &
pid=$!
if window=$(find_window "$pid"); then
  quit_from_title "$pid" "$window"
  [ "$status" = 0 ] || fail "the game did not end with status 0 with a pipe for prefs.txt (got $status)"
else
  fail "no window appeared with a pipe for prefs.txt"
  status=running
fi
[ "$status" = running ] && kill "$pid" 2>/dev/null
[ -f "$prefs/prefs.txt" ] && [ ! -p "$prefs/prefs.txt" ] ||
  fail "the pipe was not replaced by an ordinary prefs.txt"

# --- No room to save: a file-size limit of nothing ----------------------------
# The start-up write-back fails like any failed save: the old file stays whole,
# no temporary file is left, and the game runs on until asked to quit. Any
# write to an ordinary file fails here, standard error's too, hence /dev/null;
# the GL driver's shader cache is switched off for the same reason.
rm -f "$prefs/prefs.txt"
printf 'music: 3\nsounds: 4\n' >"$prefs/prefs.txt"
(ulimit -f 0 && MESA_SHADER_CACHE_DISABLE=true exec "$game") >/dev/null 2>&1 &
run_until_quit $! "under ulimit -f 0"
[ "$(cat "$prefs/prefs.txt")" = "$(printf 'music: 3\nsounds: 4')" ] ||
  fail "prefs.txt changed under ulimit -f 0: $(head -c 200 "$prefs/prefs.txt")"
leftovers=$(find "$prefs" -name '*.??????' | head -n 3)
[ -z "$leftovers" ] || fail "temporary files left under ulimit -f 0: $leftovers"

# --- A pipe in place of an image ----------------------------------------------
# The game and a copy of its content, with the splash image replaced by a pipe
# that nothing ever writes to: it is reported once, and the game goes on.
mkdir -p "$work/copy"
cp "$game" "$work/copy/"
cp -r "$(dirname "$game")/content" "$work/copy/content"
rm -f "$work/copy/content/splash.png"
mkfifo "$work/copy/content/splash.png"
"$work/copy/$(basename "$game")" >/dev/null 2>"$work/err5" &
run_until_quit $! "with a pipe for splash.png"
[ "$(grep -c '^Unable to load splash.png: ' "$work/err5")" = 1 ] ||
  fail "the pipe for splash.png was not reported once: $(head -c 300 "$work/err5")"

# --- A quit request during the splash -----------------------------------------
"$game" >/dev/null 2>"$work/err2" &
pid=$!
if find_window "$pid" >/dev/null; then
  sleep 0.5
  # SDL turns SIGTERM into the same quit event that the close button sends.
  kill -TERM "$pid" 2>/dev/null
  wait_for_exit "$pid" 30
  [ "$status" = 0 ] || fail "the game did not end cleanly on a quit request (got $status)"
else
  fail "no window appeared for the quit request"
  kill "$pid" 2>/dev/null
fi

e2e_finish "splash end-to-end checks"
