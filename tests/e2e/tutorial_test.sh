#!/usr/bin/env bash
# The real game in a virtual X server: "Tutorial" on the title slides in the
# worm's lesson; the keyboard finishes the worm's lines, walks the first steps
# and slides the tomato up; Escape goes back to the title and "Quit" ends the
# program with status 0.
# Usage: tutorial_test.sh path/to/brindlow
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
e2e_start "$@"

# The middle column of the tutorial's garden, cells (1, 2) and (1, 3): the
# empty cell above the tomato that step 3 slides up.
middle_column=(48 112 16 32)

if launch; then
  sleep 4.5  # the splash, then the title's fade-in
  keys Down Return
  sleep 1.5  # the title slides out, the tutorial slides in
  # Step 1: finish the greeting, pass it. Step 2: finish the line, move the
  # cursor onto the tomato, pass it. Step 3: finish the line.
  keys space space space Down space space
  screenshot "$work/before.png"
  keys space  # step 3's check slides the tomato up
  sleep 0.5
  screenshot "$work/after.png"
  same_region "$work/before.png" "$work/after.png" "${middle_column[@]}" &&
    fail "the tomato did not slide in step 3"
  keys Escape
  sleep 1.5  # the tutorial slides down, the title slides in
  screenshot "$work/title.png"
  keys Down Down Down Return
  wait_for_exit "$pid" 10
  [ "$status" = 0 ] || fail "\"Quit\" after the tutorial did not end with status 0 (got $status)"
  [ "$status" = running ] && kill "$pid"
fi

e2e_finish "tutorial end-to-end checks"
