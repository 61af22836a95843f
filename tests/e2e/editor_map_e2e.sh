#!/usr/bin/env bash
# A map made in the editor and played in the game: planets of the player and of two opponents
# placed with real clicks, saved as a map package, started from the game's map window and saved as
# a game. "game.sav" must hold the map's board and settings.
#   bash tests/e2e/editor_map_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Places, window-relative, from the windows' layouts. The editor's board stands at (139, 22), a
# cell's sprite at (1 + 30 col, 1 + 30 row) on it; we press its middle.
cell() { echo $((139 + 15 + 30 * $1)) $((22 + 15 + 30 * $2)); }
owner_left=(901 263) owner_right=(1013 263)
editor_save=(69 599) editor_exit=(1012 10)
dialog_name=(196 193) dialog_text=(196 250) dialog_save=(58 319)
question_yes=(110 58)
game_save=(957 39)

# Presses on one control farther apart than a double click.
pause() { sleep 0.6; }
# Whether the process has libzip loaded: only a map package's packing or unpacking opens it.
zip_loaded() { grep -q '/libzip[.]so' "/proc/$1/maps"; }

e2e_log "the editor opens at the top left corner"
e2e_start qvedit
editor=$E2E_PID
e2e_wait_window Quorvane 1024 740
window=$E2E_WINDOW
read -r x y _ _ <<<"$(e2e_geometry "$window")"
[ "$x $y" = "0 0" ] || e2e_fail "the editor stands at $x,$y"
! zip_loaded "$editor" || e2e_fail "the editor loaded libzip before any map package was used"

e2e_log "the player's planet at column 1, row 7: the owner bar one step left"
e2e_click "$window" $(cell 1 7)
e2e_click "$window" "${owner_left[@]}"
pause
e2e_log "opponent 1 at column 10, row 3: one step right"
e2e_click "$window" $(cell 10 3)
pause
e2e_click "$window" "${owner_right[@]}"
pause
e2e_log "opponent 2 at column 20, row 18: two steps right"
e2e_click "$window" $(cell 20 18)
pause
for _ in 1 2; do
  e2e_click "$window" "${owner_right[@]}"
  pause
done
e2e_log "an independent planet at column 5, row 12; one made and removed again at column 6"
e2e_click "$window" $(cell 5 12)
pause
e2e_click "$window" $(cell 6 12)
pause
e2e_click "$window" $(cell 6 12) 3
pause

e2e_log "save as the map \"aaa\""
e2e_click "$window" "${editor_save[@]}"
e2e_wait_window "Сохранение карты" 394 341
dialog=$E2E_WINDOW
e2e_click "$dialog" "${dialog_name[@]}"
xdotool type --delay 80 aaa
e2e_click "$dialog" "${dialog_save[@]}"
e2e_wait_no_window "$dialog"
maps="$E2E_PROGRAM/maps"
[ -f "$maps/aaa.qvm" ] && [ -f "$maps/aaa.qvo" ] || e2e_fail "no package: $(ls "$maps")"
[ ! -e "$maps/maps.sav" ] || e2e_fail "the map file was left behind"
zip_loaded "$editor" || e2e_fail "the package was written without libzip loaded"
grep -q 'Оппонентов: 2, уровень: легкий, планет: 4.' <(iconv -f WINDOWS-1251 -t UTF-8 "$maps/aaa.qvo") ||
  e2e_fail "description: $(iconv -f WINDOWS-1251 -t UTF-8 "$maps/aaa.qvo")"

e2e_log "save over the sample map \"Дуэль\" with «Да»; the description takes only what its file holds"
sample="$E2E_PROGRAM/samples/maps/Дуэль.qvm"
[ -f "$sample" ] || e2e_fail "no sample map: $(ls "$E2E_PROGRAM/samples/maps")"
sample_sum=$(sha256sum <"$sample")
e2e_click "$window" "${editor_save[@]}"
e2e_wait_window "Сохранение карты" 394 341
dialog=$E2E_WINDOW
e2e_click "$dialog" "${dialog_name[@]}"
xdotool type --delay 80 Дуэль
e2e_click "$dialog" "${dialog_text[@]}"
xdotool key --delay 80 ctrl+End
xdotool type --delay 80 ' Zoë café Ω'
e2e_click "$dialog" "${dialog_save[@]}"
e2e_wait_window "Quorvane Editor..."
e2e_click "$E2E_WINDOW" "${question_yes[@]}"
e2e_wait_no_window "$dialog"
[ "$(sha256sum <"$sample")" = "$sample_sum" ] || e2e_fail "the sample map was changed"
[ -f "$maps/Дуэль.qvm" ] && [ -f "$maps/Дуэль.qvo" ] || e2e_fail "no player's map: $(ls "$maps")"
description=$(iconv -f WINDOWS-1251 -t UTF-8 "$maps/Дуэль.qvo")
grep -q ' Zo caf"' <<<"$description" && ! grep -q '[?]' <<<"$description" ||
  e2e_fail "description: $description"

e2e_log "the editor's close button ends it"
e2e_click "$window" "${editor_exit[@]}"
e2e_wait_exit "$editor" 10

e2e_log "the game starts the map from its map window and saves the game"
e2e_play_map quorvane 0
game=$E2E_PID
e2e_click "$E2E_WINDOW" "${game_save[@]}"
deadline=$((SECONDS + 10))
until [ -f "$E2E_PROGRAM/game.sav" ] && grep -q '"End Save"' "$E2E_PROGRAM/game.sav"; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no game.sav"
  sleep 0.1
done
e2e_stop "$game"

e2e_log "game.sav holds the map's settings and board"
python3 - "$maps/aaa.qvm" "$E2E_PROGRAM/game.sav" <<'PYTHON' || e2e_fail "game.sav differs from the map"
import sys, zipfile

def sections(text):
    lines = text.decode("cp1251").split("\r\n")
    start = lines.index('"Planet"')
    return lines[lines.index('"Game Set"') + 1], lines[start + 1 : start + 552]

with zipfile.ZipFile(sys.argv[1]) as package:
    (member,) = package.namelist()
    map_set, map_planets = sections(package.read(member))
with open(sys.argv[2], "rb") as game:
    game_set, game_planets = sections(game.read())

assert map_set == '"Set",3,1,4,0,0,0,0,0,0,0', map_set
assert game_set == map_set, game_set
placed = {line.split(",")[0]: line for line in map_planets if "#TRUE#" in line}
assert sorted(placed) == ["123", "224", "30", "459"], sorted(placed)
owners = {cell: int(line.split(",")[8]) for cell, line in placed.items()}
assert owners == {"30": 0, "224": 2, "459": 3, "123": 1}, owners
assert game_planets == map_planets, [g for g, m in zip(game_planets, map_planets) if g != m][:3]
PYTHON
e2e_log "passed"
