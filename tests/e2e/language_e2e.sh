#!/usr/bin/env bash
# The game in the system's language, end to end: one saved game loaded from the menu under several
# locales, the pointer on the player's planet. LANG=C, LANG=ru_RU.UTF-8 and no locale at all show
# the original Russian pixels alike; en_US.UTF-8 shows English ones, and de_DE.UTF-8 (a language
# without a translation of its own) the same English ones.
#   bash tests/e2e/language_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
e2e_init "$1"

menu_load=(156 199)
# The statistics and the planet panel, where the texts are.
panels=125x276+6+22

# A known game, and the window point of the player's planet (sprite corner + 139, 22 and half a cell).
"$E2E_PROGRAM/quorvane-sim" new --difficulty 1 --opponents 2 --planets 40 --seed 5 --out "$E2E_DIR/game.sav"
read -r planet_x planet_y <<<"$(awk -F, '/^"Planet"/ { start = NR; next }
  start && NR <= start + 551 && $3 == "#TRUE#" && $9 == 0 { print 139 + $5 + 14, 22 + $6 + 14; exit }' \
  "$E2E_DIR/game.sav")"
[ -n "$planet_y" ] || e2e_fail "no planet of the player's in the generated game"

# The panels' fingerprint once two reads in a row agree.
settled_print() {
  local wid="$1" before="" deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.2
    e2e_region_print "$wid" "$panels"
    [ "$E2E_REGION" = "$before" ] && return 0
    before=$E2E_REGION
  done
  e2e_fail "the panels did not settle within 20 s"
}

# Prints (into $SHOWN) what the panels show under the given locale variables.
panels_under() {
  cp "$E2E_DIR/game.sav" "$E2E_PROGRAM/game.sav"
  e2e_start /usr/bin/env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$E2E_PROGRAM/quorvane"
  local game=$E2E_PID
  e2e_wait_window Quorvane 599 360
  e2e_click "$E2E_WINDOW" "${menu_load[@]}"
  e2e_wait_window Quorvane 1024 740 30
  local board=$E2E_WINDOW
  e2e_wait_no_progress_screen
  e2e_move "$board" "$planet_x" "$planet_y"
  settled_print "$board"
  SHOWN=$E2E_REGION
  e2e_screenshot "$board" "$E2E_DIR/panels-${1:-none}.png"
  e2e_stop "$game"
}

panels_under LANG=ru_RU.UTF-8
russian=$SHOWN
for locale in LANG=C LANG=POSIX; do
  panels_under "$locale"
  [ "$SHOWN" = "$russian" ] || e2e_fail "$locale does not show the Russian panels"
done
panels_under
[ "$SHOWN" = "$russian" ] || e2e_fail "no locale at all does not show the Russian panels"

panels_under LANG=en_US.UTF-8
english=$SHOWN
[ "$english" != "$russian" ] || e2e_fail "en_US.UTF-8 shows the Russian panels"
panels_under LANG=de_DE.UTF-8
[ "$SHOWN" = "$english" ] || e2e_fail "de_DE.UTF-8 does not show the English panels"
e2e_log "passed"
