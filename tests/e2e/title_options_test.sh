#!/usr/bin/env bash
# The real game in a virtual X server: after the splash the title's menu works
# from the keyboard; "Options" slides to the options screen, where the music
# volume goes up two steps and Escape saves "prefs.txt" and slides back; "Quit"
# ends the program with status 0. Started again, the options screen shows the
# raised volume.
# Usage: title_options_test.sh path/to/brindlow
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_start "$@"

printf 'music: 5\n' >"$prefs/prefs.txt"
# The music value is drawn at logical (128, 88), ten 8-pixel glyphs wide.
music_row=(128 88 80 16)

# --- First run: raise the music volume ----------------------------------------
if launch; then
  sleep 4.5  # the splash, then the title's fade-in
  keys Down Down Return
  sleep 1.5  # the title slides out, the options slide in
  screenshot "$work/before.png"
  keys Down Right Right
  sleep 0.5
  screenshot "$work/after.png"
  same_region "$work/before.png" "$work/after.png" "${music_row[@]}" &&
    fail "the music volume did not change on the options screen"
  keys Escape
  sleep 1.5
  grep -qx 'music: 7' "$prefs/prefs.txt" ||
    fail "prefs.txt does not hold the raised volume: $(tr '\n' ' ' <"$prefs/prefs.txt")"
  keys Down Down Down Return
  wait_for_exit "$pid" 10
  [ "$status" = 0 ] || fail "\"Quit\" did not end the game with status 0 (got $status)"
  [ "$status" = running ] && kill "$pid"
fi

# --- Second run: the volume was kept ------------------------------------------
if launch; then
  sleep 4.5
  keys Down Down Return
  sleep 1.5
  screenshot "$work/again.png"
  same_region "$work/after.png" "$work/again.png" "${music_row[@]}" ||
    fail "the options screen does not show the volume saved in the first run"
  keys Escape
  sleep 1.5
  keys Down Down Down Return
  wait_for_exit "$pid" 10
  [ "$status" = 0 ] || fail "the second run did not end with status 0 (got $status)"
  [ "$status" = running ] && kill "$pid"
fi
grep -qx 'music: 7' "$prefs/prefs.txt" || fail "prefs.txt lost the volume in the second run"

e2e_finish "title and options end-to-end checks"
