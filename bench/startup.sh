#!/usr/bin/env bash
# Start-up of the game to its visible main menu and of the editor to its visible window, and their
# resident memory there, side by side with a bare Qt Widgets window shown the same way; medians of
# RUNS runs (default 9) in one Xvfb.
#   bash bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-9}"
# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
# shellcheck source=lib.sh
source "$here/lib.sh"
e2e_init "$build/Quorvane"
E2E_POLL=0.002

# One run: milliseconds from the start to the visible window (in $elapsed), then its VmRSS in KiB
# once settled (in $rss). Not in a subshell, so that the harness knows every process it started.
measure() {
  local program="$1" title="$2" width="${3:-599}" height="${4:-360}" start end
  start=$(date +%s%N)
  e2e_start "$program"
  e2e_wait_window "$title" "$width" "$height" 20
  end=$(date +%s%N)
  sleep 0.5
  rss=$(awk '/^VmRSS:/{print $2}' "/proc/$E2E_PID/status")
  e2e_stop "$E2E_PID"
  elapsed=$(((end - start) / 1000000))
}

bare_times=() bare_rss=() game_times=() game_rss=() editor_times=() editor_rss=()
# Once each unmeasured, so all start from a warm file cache.
measure "$build/bench/quorvane-bare-window" "Bare window"
measure quorvane Quorvane
measure qvedit Quorvane 1024 740
for _ in $(seq "$runs"); do
  measure "$build/bench/quorvane-bare-window" "Bare window"
  bare_times+=("$elapsed") bare_rss+=("$rss")
  measure quorvane Quorvane
  game_times+=("$elapsed") game_rss+=("$rss")
  measure qvedit Quorvane 1024 740
  editor_times+=("$elapsed") editor_rss+=("$rss")
done

bt=$(printf '%s\n' "${bare_times[@]}" | median)
bm=$(printf '%s\n' "${bare_rss[@]}" | median)
gt=$(printf '%s\n' "${game_times[@]}" | median)
gm=$(printf '%s\n' "${game_rss[@]}" | median)
et=$(printf '%s\n' "${editor_times[@]}" | median)
em=$(printf '%s\n' "${editor_rss[@]}" | median)
printf '%-22s %10s %12s\n' "median of $runs runs" "start ms" "RSS KiB"
printf '%-22s %10s %12s\n' "bare Qt window" "$bt" "$bm"
printf '%-22s %10s %12s\n' "quorvane main menu" "$gt" "$gm"
printf '%-22s %10s %12s\n' "qvedit window" "$et" "$em"
awk -v gt="$gt" -v et="$et" -v bt="$bt" -v gm="$gm" -v em="$em" -v bm="$bm" 'BEGIN{
  printf "%-22s %9.2fx %11.2fx   (aim: at most 1.30x and 1.50x)\n", "ratio, menu", gt/bt, gm/bm
  printf "%-22s %9.2fx %11.2fx   (aim: at most 1.60x)\n", "ratio, editor", et/bt, em/bm}'
