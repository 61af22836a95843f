#!/usr/bin/env bash
# A whole game with the keyboard alone: the menu and the settings window by their keys, a save by
# Ctrl+S, a board left with one empty independent planet beside the player's loaded by Ctrl+O, the
# planet chosen, the neighbour picked and every ship sent by the cursor keys, then a turn by Enter
# that wins the game, as the saved game shows.
#   bash tests/e2e/keyboard_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

save="$E2E_PROGRAM/game.sav"
# Keys to the window under the pointer, as a player types them: a key that closes its window must
# not be sent to that window by id (its release would find it gone).
press() {
  local wid="$1"
  shift
  e2e_move "$wid" 5 5
  xdotool key "$@" || e2e_fail "cannot send keys $*"
}

file_stamp() { stat -c '%i %y' "$1" 2>/dev/null || echo missing; }

# Ctrl+S, then waits until game.sav is replaced and no progress screen is left.
save_by_key() {
  local stamp deadline=$((SECONDS + 20))
  stamp="$(file_stamp "$save")"
  press "$board" ctrl+s
  while [ "$(file_stamp "$save")" = "$stamp" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Ctrl+S wrote no game.sav within 20 s"
    sleep "$E2E_POLL"
  done
  e2e_wait_no_progress_screen
}

planets() {
  awk '{ sub(/\r$/, "") } /^"Planet"$/ { on = 1; next } /^"WorksPL"$/ { on = 0 } on && $0 ~ /#TRUE#/' FS=, "$save"
}

mkdir -p "$XDG_CONFIG_HOME/Tessoral"
printf '[Client]\nGameLev=1\nGameOpn=0\nGamePlan=10\n' >"$XDG_CONFIG_HOME/Tessoral/Quorvane.conf"

e2e_log "the menu: Down lights the first item, Enter opens the settings"
e2e_start quorvane
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
press "$menu" Down Return
e2e_wait_window Quorvane 350 200
settings=$E2E_WINDOW
e2e_wait_no_window "$menu"

e2e_log "the settings: Enter starts the game"
press "$settings" Return
e2e_wait_window Quorvane 1024 740 30
board=$E2E_WINDOW
e2e_wait_no_window "$settings"
e2e_wait_no_progress_screen

e2e_log "Ctrl+S saves the new game"
save_by_key
own="$(planets | awk -F, '$9 == 0')"
IFS=, read -r cell _ _ _ px py _ <<<"$own"
col=$(((px - 1) / 30)) row=$(((py - 1) / 30))
if [ "$col" -lt 24 ]; then ncol=$((col + 1)) step=Right; else ncol=$((col - 1)) step=Left; fi
ncell=$((ncol * 22 + row + 1)) nx=$((1 + 30 * ncol))
e2e_log "the player's planet: cell $cell; the only independent one: cell $ncell, empty"
cp "$save" "$E2E_DIR/new.sav"
awk -v c="$ncell" -v x="$nx" -v y="$py" 'BEGIN { FS = OFS = "," }
  /^"Planet"\r$/ { planets = 1 } /^"WorksPL"\r$/ { planets = 0 }
  planets && $1 == c { $0 = c ",\"Nox\",#TRUE#,3," x "," y ",5,5,1,0,#FALSE#,#FALSE#,#FALSE#\r"; print; next }
  planets && $3 == "#TRUE#" && $9 != 0 { $3 = "#FALSE#" }
  { print }' "$E2E_DIR/new.sav" >"$save"
[ "$(planets | wc -l)" = 2 ] || e2e_fail "the board written: $(planets)"

e2e_log "Ctrl+O loads it: nothing was played since the save, so nothing asks"
press "$board" ctrl+o
sleep 0.5
e2e_wait_no_progress_screen

e2e_log "the cursor: Space chooses the player's planet, $step and Enter pick the neighbour, End and Enter send every ship"
press "$board" Right
press "$board" space "$step" Return End Return
e2e_log "Enter ends the turn"
press "$board" Return
sleep 1

e2e_log "the saved game shows every planet the player's"
deadline=$((SECONDS + 20))
while :; do
  save_by_key
  [ "$(planets | awk -F, '$9 != 0' | wc -l)" = 0 ] && [ "$(planets | wc -l)" = 2 ] && break
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the game was not won: $(planets)"
  sleep 0.5
done
e2e_screenshot "$board" "$E2E_DIR/won.png"
e2e_log "passed"
