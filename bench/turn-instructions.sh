#!/usr/bin/env bash
# Instructions of one turn on the largest board, counted by callgrind: the silent turn, the same
# turn drawn by the board painter, and the same turn run by the real game window (offscreen), side
# by side with their ratios to the silent turn; then twenty turns in a row, silent, painted and in
# the window, as a game goes on. The warm-up game's turns are not counted.
#   bash bench/turn-instructions.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Instructions per call of RunTurn under the given caller in the given benchmark.
per_turn() {
  local benchmark="$1" caller="$2"
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$work/${benchmark//\//_}.out" \
    --toggle-collect='quorvane::RunTurn(quorvane::Game&, quorvane::PlayerTurn)' \
    "$build/bench/quorvane_bench" --benchmark_filter="^$benchmark\$" --benchmark_min_time=0.3 >/dev/null 2>&1
  callgrind_annotate --inclusive=yes --tree=caller "$work/${benchmark//\//_}.out" 2>/dev/null |
    awk -v caller="$caller" '!done && $0 ~ /^ *[0-9,]+ .*< / && index($0, caller) && match($0, /\(([0-9,]+)x\)/) {
      cost = $1; gsub(",", "", cost); calls = substr($0, RSTART + 1, RLENGTH - 3); gsub(",", "", calls)
      printf "%.3f\n", cost / calls / 1e6; done = 1 }'
}

silent=$(per_turn BM_TurnLargestBoardSilent TimeOneTurn)
painted=$(per_turn BM_TurnLargestBoardPainted TimeOneTurn)
window=$(per_turn BM_TurnLargestBoardWindow RunTurnGuarded)
silentRow=$(per_turn BM_TurnsInARowSilent TimeTurnsInARow)
paintedRow=$(per_turn BM_TurnsInARowPainted TimeTurnsInARow)
windowRow=$(per_turn BM_TurnLargestBoardWindowPlayed/iterations:20 RunTurnGuarded)
printf '%-30s %12s %8s\n' "one turn, largest board" "M instr." "ratio"
row() { awk -v name="$1" -v m="$2" -v s="$3" 'BEGIN{printf "%-30s %12.3f %7.2fx\n", name, m, m / s}'; }
row "silent" "$silent" "$silent"
row "painted" "$painted" "$silent"
row "whole window" "$window" "$silent"
row "in a row: silent" "$silentRow" "$silentRow"
row "in a row: painted" "$paintedRow" "$silentRow"
row "in a row: whole window" "$windowRow" "$silentRow"
echo "(aim: painted at most 1.5x, whole window at most 3x)"
