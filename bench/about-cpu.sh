#!/usr/bin/env bash
# CPU the game uses while its about screen scrolls the credits, in percent of one core over
# SECONDS seconds (default 10), side by side with the main menu standing still; in one Xvfb.
#   bash bench/about-cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
seconds="${2:-10}"
# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
e2e_init "$build/Quorvane"

# Window-relative places from the menu's layout.
menu_about=(156 247)

# User and system clock ticks of the process so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core the process used over the given seconds.
cpu_over() {
  local before after
  before=$(ticks "$1")
  sleep "$2"
  after=$(ticks "$1")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN{printf "%.2f", 100 * t / hz / s}'
}

e2e_start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
sleep 1
idle=$(cpu_over "$game" "$seconds")
e2e_click "$menu" "${menu_about[@]}"
e2e_wait_window "О программе Quorvane" 584 382
# Past the delay before the scrolling starts.
sleep 1
scrolling=$(cpu_over "$game" "$seconds")
e2e_stop "$game"

printf '%-28s %8s\n' "over $seconds s" "CPU %"
printf '%-28s %8s\n' "main menu, standing" "$idle"
printf '%-28s %8s\n' "about screen, scrolling" "$scrolling"
