#!/usr/bin/env bash
# The main menu's load without a whole saved game: for a missing, empty, cut, damaged or too large
# game.sav, one of section headers only, a pipe or a folder in its place, a notice over the menu
# says why, the player closes it (its button, Escape or the window system), and the menu stays as
# it was, pixel for pixel.
#   bash tests/e2e/menu_load_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# The notices' texts and the menu are told apart by their pixels, read with ImageMagick's import.
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
e2e_init "$1"

# Places, window-relative, from the windows' layouts.
menu_load=(156 199) menu_rest=(590 350)
notice_close=(175 72) notice_text=326x40+12+12

save="$E2E_PROGRAM/game.sav"
"$E2E_PROGRAM/quorvane-sim" new --difficulty 1 --opponents 1 --planets 20 --seed 3 --out "$E2E_DIR/whole.sav"

# Puts what the case names in place of game.sav.
prepare() {
  rm -rf "$save"
  case "$1" in
    missing) ;;
    empty) : >"$save" ;;
    cut) head -c "$(($(stat -c %s "$E2E_DIR/whole.sav") / 2))" "$E2E_DIR/whole.sav" >"$save" ;;
    damaged) printf 'not a saved game\r\n' >"$save" ;;
    headers) printf '"Begin Save"\r\n"Game Set"\r\n"Planet"\r\n"End Save"\r\n' >"$save" ;;
    large) cp "$E2E_DIR/whole.sav" "$save" && truncate -s 65M "$save" ;;
    pipe) mkfifo "$save" ;;
    folder) mkdir "$save" ;;
  esac
}

e2e_start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_move "$menu" "${menu_rest[@]}"
sleep 0.3
e2e_region_print "$menu" 599x360+0+0
menu_at_rest=$E2E_REGION

declare -A said
closes=(button Escape window)
n=0
for kind in missing empty cut damaged headers large pipe folder; do
  e2e_log "game.sav $kind: the load item shows a notice"
  prepare "$kind"
  e2e_click "$menu" "${menu_load[@]}"
  e2e_wait_window Quorvane 350 96 10
  notice=$E2E_WINDOW
  sleep 0.3
  e2e_region_print "$notice" "$notice_text"
  said[$kind]=$E2E_REGION
  [ "$kind" = missing ] && e2e_screenshot "$notice" "$E2E_DIR/notice-missing.png"
  [ "$kind" = damaged ] && e2e_screenshot "$notice" "$E2E_DIR/notice-damaged.png"

  close=${closes[$((n % 3))]}
  n=$((n + 1))
  e2e_log "closed by its $close"
  case "$close" in
    button) e2e_click "$notice" "${notice_close[@]}" ;;
    # To the focused window: the notice is gone before a release sent to it could arrive.
    Escape) xdotool key Escape ;;
    window) e2e_close "$notice" ;;
  esac
  e2e_wait_no_window "$notice"
  kill -0 "$game" 2>/dev/null || e2e_fail "the game ended"
  e2e_wait_window Quorvane 599 360 1
  [ "$E2E_WINDOW" = "$menu" ] || e2e_fail "the menu did not stay"
  e2e_move "$menu" "${menu_rest[@]}"
  sleep 0.3
  e2e_region_print "$menu" 599x360+0+0
  [ "$E2E_REGION" = "$menu_at_rest" ] || e2e_fail "the menu's pixels changed after the notice for $kind"
  [ -z "$(xdotool search --onlyvisible --name '^Quorvane$' getwindowgeometry --shell %@ 2>/dev/null |
    grep -x 'WIDTH=1024')" ] || e2e_fail "a game window opened for $kind"
done

e2e_log "a missing file and a damaged one are told apart; every damaged one reads the same"
[ "${said[missing]}" != "${said[damaged]}" ] || e2e_fail "the notices for a missing and a damaged file look the same"
for kind in empty cut headers large pipe folder; do
  [ "${said[$kind]}" = "${said[damaged]}" ] || e2e_fail "the notice for $kind differs from the damaged file's"
done

e2e_log "a whole saved game still opens the game window"
rm -rf "$save" && cp "$E2E_DIR/whole.sav" "$save"
e2e_click "$menu" "${menu_load[@]}"
e2e_wait_window Quorvane 1024 740 30
e2e_wait_no_window "$menu"
e2e_log "passed"
