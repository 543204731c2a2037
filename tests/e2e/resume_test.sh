#!/usr/bin/env bash
# The real game in a virtual X server: a new run from the title, a refused
# move (the first bonk saves the run), the pause menu's "Quit" back to the
# title, which then offers "Continue"; started again, "Continue" shows the
# board that was left. A saved-run file too large to read is there at first:
# it is kept aside whole, and the new run is saved all the same.
# Usage: resume_test.sh path/to/brindlow
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_start "$@"

# The cursor control mode: steps of the cursor leave the board as it is, and
# its corner marks leave the cells' centres free.
printf 'controls: 2\n' >"$prefs/prefs.txt"
{ printf 'seed: 0x5\nlevel: 3\n'; head -c 1048576 /dev/zero | tr '\0' x; } >"$prefs/suspend.lvl"
cp "$prefs/suspend.lvl" "$work/too_large.lvl"
# Level 1 is 3 by 3 cells from logical (128, 120).
cells() {
  local shot=$1 x y
  for y in 0 1 2; do
    for x in 0 1 2; do
      printf '%s ' "$(shot_pixel "$shot" $((128 + 16 * x + 8)) $((120 + 16 * y + 8)))"
    done
  done
}
# The first entry of the title menu: "Play" or "Continue".
first_entry=(96 96 64 16)

if launch; then
  sleep 4.5  # the splash, then the title's fade-in
  screenshot "$work/title_new.png"
  keys Return
  sleep 3  # the title slides out, the board rises, the veggies grow in
  screenshot "$work/left.png"
  # Three steps up on three rows: at least one runs into the edge.
  keys Up Up Up
  [ -s "$prefs/suspend.lvl" ] || fail "the first bonk did not save the run"
  keys Escape
  sleep 0.5
  keys Down Down Return  # "Quit" in the pause menu
  sleep 2.5  # the fade to black, then the title's fade-in
  screenshot "$work/title_saved.png"
  same_region "$work/title_new.png" "$work/title_saved.png" "${first_entry[@]}" &&
    fail "the title does not offer \"Continue\" after quitting a run"
  keys Down Down Down Down Return  # "Quit" is the fifth entry now
  wait_for_exit "$pid" 10
  [ "$status" = 0 ] || fail "\"Quit\" did not end the game with status 0 (got $status)"
  [ "$status" = running ] && kill "$pid"
fi
grep -qx 'level: 1' "$prefs/suspend.lvl" || fail "the saved run does not name level 1"
cmp -s "$work/too_large.lvl" "$prefs/suspend.lvl.unread" ||
  fail "the saved-run file too large to read was not kept aside whole"
[ "$(grep -c 'kept it as' "$work/err")" = 1 ] ||
  fail "keeping the file aside was not told once on standard error: $(cat "$work/err")"
grep -qF "Unable to read $prefs/suspend.lvl: File too large; kept it as $prefs/suspend.lvl.unread" "$work/err" ||
  fail "the line on standard error does not name both files: $(cat "$work/err")"

if launch; then
  sleep 4.5
  keys Return  # "Continue"
  sleep 3.5  # the fade to black, the fade-in, the veggies grow in
  screenshot "$work/resumed.png"
  [ "$(cells "$work/resumed.png")" = "$(cells "$work/left.png")" ] ||
    fail "the continued run shows another board: $(cells "$work/resumed.png") vs $(cells "$work/left.png")"
  keys Escape
  sleep 0.5
  keys Down Down Return
  sleep 2.5
  keys Down Down Down Down Return
  wait_for_exit "$pid" 10
  [ "$status" = 0 ] || fail "the second run did not end with status 0 (got $status)"
  [ "$status" = running ] && kill "$pid"
fi

e2e_finish "play and continue end-to-end checks"
