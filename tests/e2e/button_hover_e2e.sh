#!/usr/bin/env bash
# The flat button's hover on a real X server, without a mouse grab: a button lights under the
# pointer and goes flat again when the pointer leaves it, also straight out of the window, while
# another program's window still gets the pointer; and Qt warns about nothing on the way.
#   bash tests/e2e/button_hover_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
command -v import >/dev/null 2>&1 || { e2e_log "skipped: ImageMagick's import is not installed"; exit 77; }

e2e_new_game 1 0 10
game=$E2E_WINDOW
next="120x30+897+651"  # butNext

e2e_move "$game" 600 400
sleep 0.3
e2e_region_print "$game" "$next"
at_rest=$E2E_REGION

e2e_log "the pointer over the next-turn button lights it"
e2e_move "$game" 957 666
sleep 0.3
e2e_region_print "$game" "$next"
[ "$E2E_REGION" != "$at_rest" ] || e2e_fail "the button did not light under the pointer"

e2e_log "leaving the window straight from the button puts it back flat"
read -r x y w h < <(e2e_geometry "$game")
xdotool mousemove $((x + w + 100)) $((y + 666)) || e2e_fail "cannot move the pointer off the window"
sleep 0.3
e2e_region_print "$game" "$next"
[ "$E2E_REGION" = "$at_rest" ] || e2e_fail "the button stayed lit after the pointer left the window"

log="$(ls "$E2E_DIR"/quorvane.*.log)"
if grep -iE 'grab|warn|qt\.' "$log" >&2; then e2e_fail "Qt warned while hovering"; fi
e2e_log "passed"
