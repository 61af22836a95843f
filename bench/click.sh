#!/usr/bin/env bash
# A click on the player's planet in the game window, from the X server to settled pixels, side by
# side with a bare Qt window whose click repaints a rectangle as large as the order panel; medians
# of RUNS clicks (default 31) in one Xvfb. Both windows are up at once, clear of each other, and
# take a click in turn, so that the load of the machine weighs on both alike. Every click on the
# planet follows one on an empty cell, so that each changes the selection, and comes more than the
# blink's half second after the last blink change, as a click a while after the last one does.
#   bash bench/click.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-31}"
# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
# shellcheck source=lib.sh
source "$here/lib.sh"
e2e_init "$build/Quorvane"
E2E_POLL=0.01
clicker=("$build/bench/quorvane-click-latency" --pause 600)

# Window-relative places from the board window's layout: the Save button and the board's corner.
# The order panel, which a click on the player's planet fills, is 120 x 106.
game_save=(957 39) board_origin=(139 22) order_panel=120x106

e2e_log "a new game: difficulty 1, no opponents, 10 planets"
e2e_new_game 1 0 10
board=$E2E_WINDOW
save="$E2E_PROGRAM/game.sav"
e2e_click "$board" "${game_save[@]}"
for _ in $(seq 200); do [ -s "$save" ] && break; sleep "$E2E_POLL"; done
[ -s "$save" ] || e2e_fail "the game was not saved"
e2e_wait_no_progress_screen

# The saved planets: the player's (owner 0) with its sprite corner, and the first cell holding none.
# The cell's sprite corner is (1 + 30 col, 1 + 30 row), and cell = 22 col + row + 1.
read -r own_x own_y empty_x empty_y < <(tr -d '\r' <"$save" | awk -F, '
  /^"[^",]*"$/ { section = $0; next }
  section == "\"Planet\"" && $3 == "#TRUE#" { present[$1] = 1; if ($9 == 0) { x = $5; y = $6 } }
  END { for (cell = 1; present[cell]; ++cell) {}
        col = int((cell - 1) / 22); row = (cell - 1) % 22
        print x, y, 1 + 30 * col, 1 + 30 * row }')
[ -n "${own_x:-}" ] && [ -n "${empty_x:-}" ] || e2e_fail "no planet of the player in the saved game"
planet="$((board_origin[0] + own_x + 14)),$((board_origin[1] + own_y + 14))"
empty="$((board_origin[0] + empty_x + 14)),$((board_origin[1] + empty_y + 14))"
e2e_log "the player's planet at $planet, an empty cell at $empty"

e2e_start "$build/bench/quorvane-bare-window" --click "$order_panel"
e2e_wait_window "Bare window"
bare_window=$E2E_WINDOW
# The middle of the bare window, where its rectangle lies.
read -r _ _ bare_w bare_h <<<"$(e2e_geometry "$bare_window")"
bare_point="$((bare_w / 2)),$((bare_h / 2))"

# The player's planet chosen once, so that even the first click on the empty cell changes what
# the window shows.
e2e_click "$board" "${planet%,*}" "${planet#*,}"
sleep 0.6
# A round unmeasured first, so that every path has run once.
bare_clicks="" game_clicks=""
for round in $(seq 0 "$runs"); do
  two_bare="$("${clicker[@]}" "$bare_window" "$bare_point" "$bare_point")" || e2e_fail "no click measured in the bare window"
  two_game="$("${clicker[@]}" "$board" "$empty" "$planet")" || e2e_fail "no click measured in the game window"
  [ "$round" = 0 ] && continue
  bare_clicks+="$two_bare"$'\n' game_clicks+="$two_game"$'\n'
done
# The first click of each pair activates the window it lands in: only the second one is measured.
bare=$(awk 'NF && NR % 2 == 0 {print $1}' <<<"$bare_clicks" | median)
bare_first=$(awk 'NF && NR % 2 == 1 {print $1}' <<<"$bare_clicks" | median)
game=$(awk 'NF && NR % 2 == 0 {print $1}' <<<"$game_clicks" | median)
# Round by round, as both windows saw the same load.
paired=$(paste <(awk 'NF && NR % 2 == 0 {print $1}' <<<"$game_clicks") <(awk 'NF && NR % 2 == 0 {print $1}' <<<"$bare_clicks") |
  awk '{print $1 / $2}' | median)
emptied=$(awk 'NF && NR % 2 == 1 {print $1}' <<<"$game_clicks" | median)
# What the planet clicks repainted most often: the damage rectangles and their bounding box.
painted=$(awk 'NF && NR % 2 == 0 {print $3, $5}' <<<"$game_clicks" | sort | uniq -c | sort -rn | head -n1 |
  awk '{print $2 " rects in " $3}')

printf '%-26s %10s\n' "median of $runs clicks" "ms"
printf '%-26s %10s\n' "bare Qt window" "$bare"
printf '%-26s %10s   (%s)\n' "quorvane, own planet" "$game" "$painted"
printf '%-26s %10s   (activates the window)\n' "quorvane, empty cell" "$emptied"
printf '%-26s %10s   (activates the window)\n' "bare Qt window, 1st click" "$bare_first"
awk -v g="$game" -v b="$bare" -v p="$paired" 'BEGIN{
  printf "%-26s %9.2fx   (aim: at most 1.30x)\n", "ratio, own planet", g/b
  printf "%-26s %9.2fx\n", "median of round ratios", p}'
