#!/usr/bin/env bash
# The game's shell end to end: start-up after a crashed copy, the main menu, a second start, the
# settings window with two opponents, the game window, saving there and loading from the menu, and
# leaving the program.
#   bash tests/e2e/shell_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Places, window-relative, from the windows' layouts.
menu_new=(156 127) menu_load=(156 199) menu_about=(156 247) menu_exit=(156 279)
about_exit=(172 359)
settings_opponents_right=(266 95) settings_start=(82 180)
game_exit=(1012 10) game_save=(957 39)

e2e_log "a copy that crashed leaves its lock behind"
e2e_start quorvane
e2e_wait_window Quorvane 599 360
kill -KILL "$E2E_PID"
e2e_wait_exit "$E2E_PID"
ls "$XDG_RUNTIME_DIR"/quorvane*.lock >/dev/null 2>&1 || e2e_fail "no lock file in the runtime folder"

e2e_log "start: the main menu opens all the same"
e2e_start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW

e2e_log "a second copy ends at once with one line and opens nothing"
e2e_start quorvane
second=$E2E_PID
e2e_wait_exit "$second" 5
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the second copy ended with $E2E_EXIT_CODE"
[ "$(wc -l <"$E2E_DIR/quorvane.$second.log")" = 1 ] || e2e_fail "the second copy said: $(cat "$E2E_DIR/quorvane.$second.log")"
[ "$(xdotool search --onlyvisible --name '^Quorvane$' | wc -l)" = 1 ] || e2e_fail "the second copy opened a window"

e2e_log "without a saved game the load item says so over the menu, which stays"
e2e_click "$menu" "${menu_load[@]}"
e2e_wait_window Quorvane 350 96 10
notice=$E2E_WINDOW
# To the focused window: the notice is gone before a release sent to it could arrive.
xdotool key Escape
e2e_wait_no_window "$notice"
e2e_wait_window Quorvane 599 360 1
[ "$E2E_WINDOW" = "$menu" ] || e2e_fail "the menu did not stay"

e2e_log "the about screen and back"
e2e_click "$menu" "${menu_about[@]}"
e2e_wait_window "О программе Quorvane" 584 382
about=$E2E_WINDOW
e2e_wait_no_window "$menu"
e2e_click "$about" "${about_exit[@]}"
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_wait_no_window "$about"

e2e_log "new game: the settings window replaces the menu"
e2e_click "$menu" "${menu_new[@]}"
e2e_wait_window Quorvane 350 200
settings=$E2E_WINDOW
e2e_wait_no_window "$menu"

e2e_log "closing the settings window by the window system returns to the menu, and the program stays"
e2e_close "$settings"
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_wait_no_window "$settings"
sleep 3
kill -0 "$game" 2>/dev/null || e2e_fail "the game ended after its settings window was closed"
e2e_wait_window Quorvane 599 360 1
[ "$E2E_WINDOW" = "$menu" ] || e2e_fail "the menu did not stay"
e2e_click "$menu" "${menu_new[@]}"
e2e_wait_window Quorvane 350 200
settings=$E2E_WINDOW
e2e_wait_no_window "$menu"

e2e_log "two opponents, then start"
for _ in 1 2; do
  e2e_click "$settings" "${settings_opponents_right[@]}"
  # Apart, so that the second press is no double click.
  sleep 0.6
done
e2e_screenshot "$settings" "$E2E_DIR/settings.png"
e2e_click "$settings" "${settings_start[@]}"
e2e_wait_window Quorvane 1024 740 30
board=$E2E_WINDOW
e2e_wait_no_window "$settings"
# A portable copy keeps its settings in its folder, never in the user's.
prefs="$E2E_PROGRAM/Quorvane.ini"
[ ! -e "$XDG_CONFIG_HOME/Tessoral/Quorvane.conf" ] || e2e_fail "the portable copy wrote the user's settings"
grep -qx 'GameOpn=2' "$prefs" || e2e_fail "stored preferences: $(cat "$prefs" 2>/dev/null)"
grep -qx 'GameLev=1' "$prefs" || e2e_fail "stored preferences: $(cat "$prefs")"

e2e_log "save the game"
e2e_click "$board" "${game_save[@]}"
for _ in $(seq 50); do [ -s "$E2E_PROGRAM/game.sav" ] && break; sleep 0.1; done
[ -s "$E2E_PROGRAM/game.sav" ] || e2e_fail "no game.sav after saving"
sleep 0.5

e2e_log "the game window's exit shows a fresh menu"
e2e_click "$board" "${game_exit[@]}"
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_wait_no_window "$board"
kill -0 "$game" 2>/dev/null || e2e_fail "the game ended instead of showing the menu"

e2e_log "with a saved game the load item replaces the menu by the game window"
e2e_click "$menu" "${menu_load[@]}"
e2e_wait_window Quorvane 1024 740 30
board=$E2E_WINDOW
e2e_wait_no_window "$menu"
e2e_click "$board" "${game_exit[@]}"
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_wait_no_window "$board"

e2e_log "the exit item ends the program"
e2e_click "$menu" "${menu_exit[@]}"
e2e_wait_exit "$game" 10
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the game ended with $E2E_EXIT_CODE"
e2e_log "passed"
