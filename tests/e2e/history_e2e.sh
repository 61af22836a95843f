#!/usr/bin/env bash
# The history chart end to end: a small new game, a few turns by Enter, a click on the statistics
# panel opens «История партии» beside the game window, drawn, while the keys stay with the game;
# the save writes the record beside the saved game.
#   bash tests/e2e/history_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# The windows' states are seen in their pixels, read with ImageMagick's import.
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
e2e_init "$1"

# Places, window-relative, from the windows' layouts.
game_save=(957 39)
statistics=(68 120)
turn_region=120x15+897+633

# Runs one turn with KEYS... and waits until the turn number shows it.
turn_by() {
  local before deadline=$((SECONDS + 20))
  e2e_region_print "$board" "$turn_region"
  before=$E2E_REGION
  "$@"
  while e2e_region_print "$board" "$turn_region" && [ "$E2E_REGION" = "$before" ]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the turn number did not change within 20 s"
    sleep "$E2E_POLL"
  done
}

e2e_log "new game: difficulty 1, one opponent, 20 planets"
e2e_new_game 1 1 20
board=$E2E_WINDOW

e2e_log "three turns by Enter"
for _ in 1 2 3; do turn_by e2e_key "$board" Return; done

e2e_log "a click on the statistics opens the chart"
e2e_click "$board" "${statistics[@]}"
e2e_wait_window "История партии"
chart=$E2E_WINDOW
read -r cx cy cw ch <<<"$(e2e_geometry "$chart")"
e2e_log "chart at $cx,$cy, ${cw}x${ch}"
# The game window covers (0,0)-(1024,740); beside it means outside it.
[ "$cy" -ge 740 ] || [ "$cx" -ge 1024 ] || e2e_fail "the chart at $cx,$cy covers the game window"

# Drawn: its picture holds lines, texts and axes, not one colour. Qt Charts draws a moment later.
deadline=$((SECONDS + 20))
while colours="$(import -window "$chart" -format '%k' info: 2>/dev/null)" && [ "${colours:-0}" -lt 8 ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the chart shows $colours colours"
  sleep "$E2E_POLL"
done
e2e_log "the chart shows $colours colours"
e2e_screenshot "$chart" "$E2E_DIR/chart.png"

e2e_log "Enter to the focused window still runs a turn: the chart took no keys"
turn_by xdotool key Return

e2e_log "save: the record goes beside the saved game"
e2e_click "$board" "${game_save[@]}"
his="$E2E_PROGRAM/game.his"
deadline=$((SECONDS + 20))
until [ -s "$his" ] && [ -s "$E2E_PROGRAM/game.sav" ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "game.his was not written within 20 s"
  sleep "$E2E_POLL"
done
sleep 0.5
# The header names the game and the very save beside it, by the SHA-256 of its bytes.
save_mark=$(sha256sum <"$E2E_PROGRAM/game.sav" | cut -d' ' -f1)
head -n1 "$his" | grep -Eq "^Quorvane history 2 [0-9a-f]{16} $save_mark"$'\r$' ||
  e2e_fail "game.his header: $(head -n1 "$his"), game.sav: $save_mark"
# Turns 0 to 4, seven sides each, after the header.
[ "$(wc -l <"$his")" = $((1 + 5 * 7)) ] || e2e_fail "game.his holds $(wc -l <"$his") lines"
tail -n1 "$his" | grep -Eq $'^4 6 0 0\r$' || e2e_fail "game.his last line: $(tail -n1 "$his")"
e2e_log "passed"
