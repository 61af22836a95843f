#!/usr/bin/env bash
# Start-up of the game to its main menu and of the editor to its window, side by side with a bare
# Qt Widgets window, and their resident memory there: medians of RUNS rounds (default 9) in one
# Xvfb, each round in a rotated order. Each window is waited for through X events (its map and its
# first paint, by quorvane-window-wait), so that no polling adds to either side. Runs once with a
# session bus (dbus-run-session, as on a desktop) and once without.
#   bash bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-9}"

if [ -z "${QUORVANE_STARTUP_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing (tools/install-deps)" >&2; exit 1; }
  dbus-run-session -- env QUORVANE_STARTUP_BUS=with bash "$0" "$build" "$runs"
  env -u DBUS_SESSION_BUS_ADDRESS QUORVANE_STARTUP_BUS=without bash "$0" "$build" "$runs"
  exit 0
fi

# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
# shellcheck source=lib.sh
source "$here/lib.sh"
e2e_init "$build/Quorvane"
waiter="$build/bench/quorvane-window-wait"


# One run: milliseconds from the start to the map and to the first paint of the window (in $mapped
# and $painted, with two decimals), then its VmRSS in KiB once settled (in $rss).
measure() {
  local program="$1" title="$2" width="$3" height="$4" start line pid
  coproc WAITER { "$waiter" "$title" "$width" "$height" 20000; }
  read -r line <&"${WAITER[0]}"
  [ "$line" = ready ] || e2e_fail "the window waiter did not start"
  start="${EPOCHREALTIME/[.,]/}"
  "$program" >>"$E2E_DIR/startup.log" 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  read -r line <&"${WAITER[0]}" || e2e_fail "no window \"$title\" ${width}x$height from $program"
  wait "$WAITER_PID" 2>/dev/null || true
  read -r map paint _ <<<"$line"
  mapped=$(awk -v a="$map" -v s="$start" 'BEGIN{printf "%.2f", (a / 1000 - s) / 1000}')
  painted=$(awk -v a="$paint" -v s="$start" 'BEGIN{printf "%.2f", (a / 1000 - s) / 1000}')
  sleep 0.5
  rss=$(awk '/^VmRSS:/{print $2}' "/proc/$pid/status")
  e2e_stop "$pid"
}

names=(bare menu editor)
commands=("$build/bench/quorvane-bare-window|Bare window|599|360"
  "$E2E_PROGRAM/quorvane|Quorvane|599|360"
  "$E2E_PROGRAM/qvedit|Quorvane|1024|740")
declare -A maps paints rsses
run_one() {
  local i="$1"
  IFS='|' read -r program title width height <<<"${commands[$i]}"
  measure "$program" "$title" "$width" "$height"
  maps[$i]+="$mapped " paints[$i]+="$painted " rsses[$i]+="$rss "
}
# Once each unmeasured, so all start from a warm file cache.
for i in 0 1 2; do
  IFS='|' read -r program title width height <<<"${commands[$i]}"
  measure "$program" "$title" "$width" "$height"
done
for round in $(seq 0 $((runs - 1))); do
  for k in 0 1 2; do run_one $(((round + k) % 3)); done
done

med() { tr ' ' '\n' <<<"$1" | grep . | median; }
printf '%s session bus, medians of %s rounds\n' "$QUORVANE_STARTUP_BUS" "$runs"
printf '%-14s %10s %10s %10s\n' "" "map ms" "paint ms" "RSS KiB"
declare -A m p r
for i in 0 1 2; do
  m[$i]=$(med "${maps[$i]}") p[$i]=$(med "${paints[$i]}") r[$i]=$(med "${rsses[$i]}")
  printf '%-14s %10s %10s %10s\n' "${names[$i]}" "${m[$i]}" "${p[$i]}" "${r[$i]}"
done
awk -v bm="${m[0]}" -v bp="${p[0]}" -v br="${r[0]}" -v gm="${m[1]}" -v gp="${p[1]}" -v gr="${r[1]}" \
  -v em="${m[2]}" -v ep="${p[2]}" -v er="${r[2]}" 'BEGIN{
  printf "%-14s %9.2fx %9.2fx %9.2fx   (aim: at most 1.30x)\n", "menu / bare", gm/bm, gp/bp, gr/br
  printf "%-14s %9.2fx %9.2fx %9.2fx   (aim: at most 1.60x)\n", "editor / bare", em/bm, ep/bp, er/br}'
