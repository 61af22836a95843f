#!/usr/bin/env bash
# An installed copy end to end: `cmake --install` into a private prefix that is then moved and made
# read-only, the game and the editor started from it with a private home. Saves and the editor's map
# land in the player's data folder; the game's map window lists that map before the four shipped
# ones and plays both kinds, and a shipped one even where no player's folder can be made; nothing
# below the prefix changes.
#   bash tests/e2e/installed_e2e.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"

stage="$(mktemp -d "${TMPDIR:-/tmp}/quorvane-install.XXXXXX")"
cmake --install "$1" --prefix "$stage/usr" >"$stage/install.log" || { cat "$stage/install.log" >&2; exit 1; }
# The harness copies the prefix into its own folder: the installed tree must work where it was moved.
e2e_init "$stage/usr"
rm -rf "$stage"
prefix=$E2E_PROGRAM
chmod -R a-w "$prefix"
trap 'chmod -R u+w "$prefix" 2>/dev/null; _e2e_cleanup' EXIT
manifest() { find "$prefix" -printf '%P %y %s %T@\n' | sort; }
before="$(manifest)"
player="$XDG_DATA_HOME/Tessoral/Quorvane"

# Places, window-relative, from the windows' layouts (as in the other end-to-end tests).
menu_new=(156 127) menu_load=(156 199) menu_exit=(156 279)
settings_start=(82 180)
game_exit=(1012 10) game_save=(957 39)
cell() { echo $((139 + 15 + 30 * $1)) $((22 + 15 + 30 * $2)); }
owner_left=(901 263) owner_right=(1013 263)
editor_save=(69 599) editor_exit=(1012 10)
dialog_name=(196 193) dialog_save=(58 319)
pause() { sleep 0.6; }

wait_saved_game() {
  local deadline=$((SECONDS + 10))
  until [ -f "$player/game.sav" ] && grep -q '"End Save"' "$player/game.sav"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no game.sav in $player: $(ls -A "$player" 2>&1)"
    sleep 0.1
  done
}

# Whether game.sav holds the settings and board of the map package.
same_board() {
  python3 - "$1" "$player/game.sav" <<'PYTHON'
import sys, zipfile

def sections(text):
    lines = text.decode("cp1251").split("\r\n")
    start = lines.index('"Planet"')
    return lines[lines.index('"Game Set"') + 1], lines[start + 1 : start + 552]

with zipfile.ZipFile(sys.argv[1]) as package:
    (member,) = package.namelist()
    expected = sections(package.read(member))
with open(sys.argv[2], "rb") as game:
    found = sections(game.read())
sys.exit(0 if found == expected else 1)
PYTHON
}

# Starts the game, opens the map window, selects the first map and then goes `steps` maps down,
# starts it and saves the game.
play_map() {
  local steps="$1"
  rm -f "$player/game.sav"
  e2e_play_map "$prefix/games/quorvane" "$steps"
  local game=$E2E_PID
  e2e_click "$E2E_WINDOW" "${game_save[@]}"
  wait_saved_game
  e2e_stop "$game"
}

e2e_log "the installed game starts, starts a new game and saves it in the player's folder"
[ ! -e "$player" ] || e2e_fail "the player's folder exists before the first start"
e2e_start "$prefix/games/quorvane"
game=$E2E_PID
e2e_wait_window Quorvane 599 360
e2e_click "$E2E_WINDOW" "${menu_new[@]}"
e2e_wait_window Quorvane 350 200
e2e_click "$E2E_WINDOW" "${settings_start[@]}"
e2e_wait_window Quorvane 1024 740 30
board=$E2E_WINDOW
e2e_click "$board" "${game_save[@]}"
wait_saved_game
sleep 0.5

e2e_log "the menu's load item loads it"
e2e_click "$board" "${game_exit[@]}"
e2e_wait_window Quorvane 599 360
e2e_click "$E2E_WINDOW" "${menu_load[@]}"
e2e_wait_window Quorvane 1024 740 30
e2e_click "$E2E_WINDOW" "${game_exit[@]}"
e2e_wait_window Quorvane 599 360
e2e_click "$E2E_WINDOW" "${menu_exit[@]}"
e2e_wait_exit "$game" 10

e2e_log "the installed editor saves the map \"aaa\" into the player's maps"
e2e_start "$prefix/games/qvedit"
editor=$E2E_PID
e2e_wait_window Quorvane 1024 740
window=$E2E_WINDOW
e2e_click "$window" $(cell 1 7)
e2e_click "$window" "${owner_left[@]}"
pause
e2e_click "$window" $(cell 10 3)
pause
e2e_click "$window" "${owner_right[@]}"
pause
e2e_click "$window" "${editor_save[@]}"
e2e_wait_window "Сохранение карты" 394 341
dialog=$E2E_WINDOW
e2e_click "$dialog" "${dialog_name[@]}"
xdotool type --delay 80 aaa
e2e_click "$dialog" "${dialog_save[@]}"
e2e_wait_no_window "$dialog"
[ -f "$player/maps/aaa.qvm" ] && [ -f "$player/maps/aaa.qvo" ] || e2e_fail "no package: $(ls -A "$player/maps")"
e2e_click "$window" "${editor_exit[@]}"
e2e_wait_exit "$editor" 10

e2e_log "the map window lists the player's map first and plays it"
play_map 0
same_board "$player/maps/aaa.qvm" || e2e_fail "the first map played is not the editor's"
e2e_log "three maps further down stands the third shipped map, and it plays"
play_map 3
same_board "$prefix/share/games/quorvane/maps/Пятеро.qvm" || e2e_fail "the fourth map played is not Пятеро"

e2e_log "nothing below the prefix changed; the player's folder holds only the player's files"
[ "$(manifest)" = "$before" ] || e2e_fail "the prefix changed: $(diff <(echo "$before") <(manifest))"
leftover="$(cd "$player" && find . -type f | sort | tr '\n' ' ')"
[ "$leftover" = "./game.his ./game.sav ./maps/aaa.qvm ./maps/aaa.qvo " ] || e2e_fail "player's files: $leftover"

e2e_log "with a file where the player's folder must be made, a shipped map still plays"
rm -rf "$XDG_DATA_HOME/Tessoral"
echo blocker >"$XDG_DATA_HOME/Tessoral"
e2e_play_map "$prefix/games/quorvane" 0
e2e_stop "$E2E_PID"
[ "$(cat "$XDG_DATA_HOME/Tessoral")" = blocker ] || e2e_fail "the file in place of the player's folder changed"
[ "$(manifest)" = "$before" ] || e2e_fail "the prefix changed: $(diff <(echo "$before") <(manifest))"
e2e_log "passed"
