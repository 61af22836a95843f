#!/usr/bin/env bash
# The game window end to end: a small known new game, a production order on the player's planet
# given with the mouse, one turn by the Enter key, and the order as the saved game holds it; then a
# battle on a neighbouring planet, a new game and a turn, after which the battle's cell shows
# nothing of the game before.
#   bash tests/e2e/game_window_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# The window's states are seen in its pixels, read with ImageMagick's import.
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
e2e_init "$1"

# Places, window-relative, from the windows' layouts.
game_save=(957 39) game_load=(957 72) game_new=(957 105) game_confirm=(934 543)
board_origin=(139 22)
# Regions as WxH+X+Y: the order panel with its amount bar and buttons, the confirm button alone,
# the turn number.
order_region=120x106+897+452 confirm_region=30x30+919+528 turn_region=120x15+897+633

save="$E2E_PROGRAM/game.sav"

# Waits until the region differs from (or, with "same", equals again) a fingerprint taken before.
wait_region() {
  local wid="$1" region="$2" before="$3" want="${4:-changed}" what="$5" deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_region_print "$wid" "$region"
    if [ "$want" = same ]; then [ "$E2E_REGION" = "$before" ] && return 0
    else [ "$E2E_REGION" != "$before" ] && return 0; fi
    sleep "$E2E_POLL"
  done
  e2e_fail "$what: region $region of the window did not change within 20 s"
}

file_stamp() { stat -c '%i %y' "$1" 2>/dev/null || echo missing; }

# Waits until the file's inode or modification time differs from STAMP.
wait_file_changed() {
  local file="$1" stamp="$2" deadline=$((SECONDS + 20))
  while [ "$(file_stamp "$file")" = "$stamp" ]; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "$(basename "$file") was not written within 20 s"
    sleep "$E2E_POLL"
  done
}

# Clicks Save and waits until the file is replaced and the progress screen has closed.
save_game() {
  local stamp
  stamp="$(file_stamp "$save")"
  e2e_click "$board" "${game_save[@]}"
  wait_file_changed "$save" "$stamp"
  e2e_wait_no_progress_screen
}

# Prints the data lines of one section of a saved game ("Game Set", "Planet", "WorksPL", ...),
# without their CR.
save_lines() {
  awk -v want="$2" '{ sub(/\r$/, "") }
    /^"[^",]*"$/ { section = substr($0, 2, length($0) - 2); next }
    section == want' "$1"
}

# Checks the frame of a saved game: CR LF on every line and the headers, exactly, in order.
check_frame() {
  local file="$1" lines crlf headers expected
  lines="$(wc -l <"$file")"
  crlf="$(grep -c $'\r$' "$file" || true)"
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || e2e_fail "$file: $crlf of $lines lines end with CR LF"
  headers="$(tr -d '\r' <"$file" | grep -E '^"[^",]*"$' | tr '\n' '|')"
  expected='"Begin Save"|"Game Set"|"Planet"|"WorksPL"|"MoveShipPL"|"WorksNZ"|"WorksCA"|"WorksCB"|'
  expected+='"WorksCC"|"WorksCD"|"WorksCE"|"MoveShipCA"|"MoveShipCB"|"MoveShipCC"|"MoveShipCD"|'
  expected+='"MoveShipCE"|"End Save"|'
  [ "$headers" = "$expected" ] || e2e_fail "$file: headers $headers"
  [ "$(head -n1 "$file")" = $'"Begin Save"\r' ] || e2e_fail "$file does not begin with \"Begin Save\""
  [ "$(tail -n1 "$file")" = $'"End Save"\r' ] || e2e_fail "$file does not end with \"End Save\""
  [ "$(save_lines "$file" Planet | wc -l)" = 551 ] || e2e_fail "$file: not 551 planet lines"
}

e2e_log "new game from the menu through the settings: difficulty 1, no opponents, 10 planets"
e2e_new_game 1 0 10
board=$E2E_WINDOW

e2e_log "save the new game to find the player's planet"
save_game
check_frame "$save"
cp "$save" "$E2E_DIR/new.sav"
[ "$(save_lines "$save" 'Game Set')" = $'"Set",1,1,10,30,10,0,0,0,0,0\n"SG",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0' ] ||
  e2e_fail "settings of the new game: $(save_lines "$save" 'Game Set')"
own="$(save_lines "$save" Planet | awk -F, '$3 == "#TRUE#" && $9 == 0')"
[ "$(printf '%s\n' "$own" | wc -l)" = 1 ] && [ -n "$own" ] || e2e_fail "not one planet of the player: $own"
IFS=, read -r cell _ _ _ px py dev res _ ships _ _ producing <<<"$own"
[ "$ships" = 30 ] && [ "$producing" = '#FALSE#' ] || e2e_fail "the player's new planet: $own"
# The cell's sprite corner is (1 + 30 col, 1 + 30 row), and cell = 22 col + row + 1.
[ $(((px - 1) % 30)) = 0 ] && [ $(((py - 1) % 30)) = 0 ] &&
  [ "$cell" = $(((px - 1) / 30 * 22 + (py - 1) / 30 + 1)) ] || e2e_fail "cell $cell lies at $px,$py"
e2e_log "the player's planet: cell $cell at $px,$py, development $dev, resources $res"

e2e_log "click it: the production panel opens"
e2e_region_print "$board" "$order_region"
order_closed=$E2E_REGION
e2e_region_print "$board" "$confirm_region"
confirm_hidden=$E2E_REGION
e2e_click "$board" $((board_origin[0] + px + 14)) $((board_origin[1] + py + 14))
wait_region "$board" "$order_region" "$order_closed" changed "the production panel"
wait_region "$board" "$confirm_region" "$confirm_hidden" changed "the confirm button"
e2e_screenshot "$board" "$E2E_DIR/production-panel.png"

e2e_log "confirm the order: the panel closes"
e2e_click "$board" "${game_confirm[@]}"
wait_region "$board" "$order_region" "$order_closed" same "the closed order panel"

e2e_log "Enter runs the turn"
e2e_region_print "$board" "$turn_region"
turn_before=$E2E_REGION
e2e_key "$board" Return
wait_region "$board" "$turn_region" "$turn_before" changed "the turn number"
e2e_screenshot "$board" "$E2E_DIR/after-turn.png"

e2e_log "save again"
save_game
check_frame "$save"
cp "$save" "$E2E_DIR/turn1.sav"
sg="$(save_lines "$save" 'Game Set' | grep '^"SG",')"
IFS=, read -r _ turn orders _ <<<"$sg"
[ "$turn" = 1 ] || e2e_fail "turn number $turn after one turn: $sg"
[ "$orders" = 1 ] || e2e_fail "$orders production orders of the player: $sg"

# Order term for amount 1 at difficulty 1 on 10 planets: the whole part first, then the fractions.
term="$(awk -v dev="$dev" -v res="$res" 'BEGIN {
  d = 1; p = 10; a = 1; whole = (15 - dev - d < 0 ? dev + d - 15 : 15 - dev - d) + (15 - res - d)
  print int(whole + a / (d + 3) + p / (30 * d)) }')"
expected_order="$cell,$cell,$((term - 1)),1"
running="$(save_lines "$save" WorksPL | grep ',' || true)"
[ "$running" = "$expected_order" ] ||
  e2e_fail "the player's orders after one turn: '$running', not '$expected_order' (term $term)"
planet_after="$(save_lines "$save" Planet | awk -F, -v c="$cell" '$1 == c')"
[ "$planet_after" = "${own%#FALSE#}#TRUE#" ] || e2e_fail "the planet after the turn: $planet_after, before: $own"
e2e_log "order on cell $cell: $expected_order (term $term, one turn counted down)"

e2e_screenshot "$board" "$E2E_DIR/after-save.png"

e2e_log "the new game again, with an empty independent planet beside the player's"
col=$(((px - 1) / 30)) row=$(((py - 1) / 30))
ncol=$((col < 24 ? col + 1 : col - 1))
ncell=$((ncol * 22 + row + 1)) nx=$((1 + 30 * ncol))
awk -v c="$ncell" -v x="$nx" -v y="$py" 'BEGIN { FS = OFS = "," }
  /^"Planet"\r$/ { planets = 1 } /^"WorksPL"\r$/ { planets = 0 }
  planets && $1 == c { $0 = c ",\"Nox\",#TRUE#,3," x "," y ",5,5,1,0,#FALSE#,#FALSE#,#FALSE#\r" }
  { print }' "$E2E_DIR/new.sav" >"$save"
[ "$(save_lines "$save" Planet | awk -F, -v c="$ncell" '$1 == c && $9 == 1 && $10 == 0' | wc -l)" = 1 ] ||
  e2e_fail "no neighbour planet written on cell $ncell"
e2e_click "$board" "${game_load[@]}"
e2e_wait_no_progress_screen
cell_region=28x28+$((board_origin[0] + nx))+$((board_origin[1] + py))

e2e_log "send a ship to it: the battle is fought at once and marks cell $ncell"
e2e_click "$board" $((board_origin[0] + px + 14)) $((board_origin[1] + py + 14))
wait_region "$board" "$order_region" "$order_closed" changed "the production panel"
e2e_click "$board" $((board_origin[0] + nx + 14)) $((board_origin[1] + py + 14))
e2e_region_print "$board" "$cell_region"
neighbour_before=$E2E_REGION
e2e_click "$board" "${game_confirm[@]}"
wait_region "$board" "$order_region" "$order_closed" same "the closed move panel"
wait_region "$board" "$cell_region" "$neighbour_before" changed "the battle's mark"
e2e_screenshot "$board" "$E2E_DIR/after-battle.png"

e2e_log "new game, then a turn: the battle's cell looks as the new game drew it"
e2e_click "$board" "${game_new[@]}"
# The fleet sent is not saved: the question comes first; Нет, left of the default Отмена.
e2e_wait_window "Quorvane — вопрос" 353 73
question=$E2E_WINDOW
# Typed into the window under the pointer: Return closes it before its release arrives.
e2e_move "$question" 5 5
xdotool key Left Left Return
e2e_wait_no_window "$question"
e2e_wait_no_progress_screen
save_game
[ "$(save_lines "$save" 'Game Set' | grep '^"SG",' | cut -d, -f2)" = 0 ] || e2e_fail "no new game at turn 0"
cell_now="$(save_lines "$save" Planet | awk -F, -v c="$ncell" '$1 == c { print $3 }')"
e2e_log "cell $ncell in the new game: planet $cell_now"
e2e_region_print "$board" "$cell_region"
new_game_cell=$E2E_REGION
e2e_region_print "$board" "$turn_region"
turn_before=$E2E_REGION
e2e_key "$board" Return
wait_region "$board" "$turn_region" "$turn_before" changed "the turn number"
e2e_screenshot "$board" "$E2E_DIR/after-new-game-turn.png"
e2e_region_print "$board" "$cell_region"
# Without opponents nothing draws on an empty cell in a turn; a planet there keeps its look too,
# since no mark of this game stands on it.
[ "$E2E_REGION" = "$new_game_cell" ] || e2e_fail "cell $ncell changed in the turn after the new game (planet $cell_now)"
e2e_log "passed"
