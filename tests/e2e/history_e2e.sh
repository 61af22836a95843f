#!/usr/bin/env bash
# The history chart end to end: a small new game, a few turns by Enter, a click on the statistics
# panel opens «История партии» beside the game window (where the screen has no room for it there,
# over its left side), whole on the screen and off the board and every button, drawn, while the
# keys stay with the game; the save writes the record beside the saved game.
#   bash tests/e2e/history_e2e.sh PROGRAM_FOLDER [SCREEN (WxH, default 1280x1024)]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# The windows' states are seen in their pixels, read with ImageMagick's import.
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
E2E_SCREEN="${2:-1280x1024}"
e2e_init "$1"
read -r screen_w screen_h <<<"${E2E_SCREEN/x/ }"

# What must stay in view of the game window (X Y W H): the board, then every button.
board_place="139 22 751 661"
buttons=("987 2 16 16" "1004 2 16 16" "907 27 100 25" "907 60 100 25" "907 93 100 25" "907 127 100 25"
  "919 528 30 30" "965 528 30 30" "897 651 120 30" "385 714 24 12" "479 714 24 12")

# Whether two rectangles (X Y W H each) share a pixel.
overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}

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
e2e_log "chart at $cx,$cy, ${cw}x${ch} on $E2E_SCREEN"
[ "$cx" -ge 0 ] && [ "$cy" -ge 0 ] && [ $((cx + cw)) -le "$screen_w" ] && [ $((cy + ch)) -le "$screen_h" ] ||
  e2e_fail "the chart at $cx,$cy, ${cw}x${ch} leaves the screen"
for button in "${buttons[@]}"; do
  ! overlap "$cx $cy $cw $ch" "$button" || e2e_fail "the chart at $cx,$cy covers the button at $button"
done
# Only a screen the game window fills leaves no room beside it.
if [ "$screen_w" -gt 1100 ] || [ "$screen_h" -gt 1000 ]; then
  ! overlap "$cx $cy $cw $ch" "0 0 1024 740" || e2e_fail "the chart at $cx,$cy covers the game window"
else
  ! overlap "$cx $cy $cw $ch" "$board_place" || e2e_log "no room on $E2E_SCREEN: the chart lies over the board's left edge"
fi

# Drawn: its picture holds lines, texts and axes, not one colour. Qt Charts draws a moment later.
deadline=$((SECONDS + 20))
while colours="$(import -window "$chart" -format '%k' info: 2>/dev/null)" && [ "${colours:-0}" -lt 8 ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the chart shows $colours colours"
  sleep "$E2E_POLL"
done
e2e_log "the chart shows $colours colours"
e2e_screenshot "$chart" "$E2E_DIR/chart.png"
e2e_screenshot root "$E2E_DIR/screen.png"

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
