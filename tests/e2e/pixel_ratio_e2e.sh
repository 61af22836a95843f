#!/usr/bin/env bash
# The game at QT_SCALE_FACTOR=2: the windows are twice their laid-out size and drawn from the
# sharper pictures, not doubled pixel for pixel; a click on the player's planet, at twice its
# laid-out place on the screen, opens its production panel.
#   bash tests/e2e/pixel_ratio_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
command -v compare >/dev/null 2>&1 || { e2e_log "skipped: compare (imagemagick) is not installed"; exit 77; }
E2E_SCALE=2
e2e_init "$1"

# Window-relative places in the window's own pixels, from the layouts.
game_save=(957 39) board_origin=(139 22)
# The order panel in screen pixels.
order_region=240x212+1794+904
save="$E2E_PROGRAM/game.sav"

# How many pixels of the picture differ from it shrunk to half and doubled back pixel for pixel:
# none for a picture that is a block-doubled copy of a picture half its size.
undoubled_pixels() {
  convert "$1" -sample 50% -sample 200% "$1.doubled.png"
  compare -metric AE "$1" "$1.doubled.png" null: 2>&1 | cut -d' ' -f1 || true
}

e2e_log "a new game at ratio 2: difficulty 1, no opponents, 10 planets"
e2e_new_game 1 0 10
board=$E2E_WINDOW
read -r _ _ w h <<<"$(e2e_geometry "$board")"
[ "$w" = 2048 ] && [ "$h" = 1480 ] || e2e_fail "the game window is ${w}x${h} at ratio 2"

shot="$E2E_DIR/game-window.png"
import -window "$board" "$shot"
undoubled="$(undoubled_pixels "$shot")"
e2e_log "$undoubled of $((w * h)) pixels differ from the window block-doubled from half its size"
# Texts, planets, stars and frame edges drawn at the screen's density: far more than a few stray
# pixels (a block-doubled window has none).
[ "${undoubled%.*}" -gt $((w * h / 20)) ] || e2e_fail "the window looks block-doubled: $undoubled pixels differ"

e2e_log "save the game to find the player's planet"
stamp="$(stat -c '%i %y' "$save" 2>/dev/null || echo missing)"
e2e_click "$board" "${game_save[@]}"
deadline=$((SECONDS + 20))
while [ "$(stat -c '%i %y' "$save" 2>/dev/null || echo missing)" = "$stamp" ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "game.sav was not written within 20 s"
  sleep "$E2E_POLL"
done
e2e_wait_no_progress_screen
own="$(tr -d '\r' <"$save" | awk -F, '/^"Planet"$/ { p = 1; next } /^"/ { p = 0 } p && $3 == "#TRUE#" && $9 == 0')"
[ "$(printf '%s\n' "$own" | wc -l)" = 1 ] && [ -n "$own" ] || e2e_fail "not one planet of the player: $own"
IFS=, read -r cell _ _ _ px py _ <<<"$own"
e2e_log "the player's planet: cell $cell at $px,$py"

e2e_log "click its middle: the production panel opens"
e2e_region_print "$board" "$order_region"
closed=$E2E_REGION
e2e_click "$board" $((board_origin[0] + px + 14)) $((board_origin[1] + py + 14))
deadline=$((SECONDS + 20))
while e2e_region_print "$board" "$order_region" && [ "$E2E_REGION" = "$closed" ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no production panel after the click on cell $cell"
  sleep "$E2E_POLL"
done
e2e_screenshot "$board" "$E2E_DIR/production-panel.png"
e2e_log "passed"
