#!/usr/bin/env bash
# The programs as desktop citizens: --help and --version without a display; a second start brings
# the running copy's window forward and ends with one line on standard error; a map package named
# on the command line is checked, added to the player's maps and chosen in the map window, asking
# before it replaces one; the editor opens a package named on its command line; and, where weston
# and qt6-wayland are installed, the second start under a headless weston.
#   bash tests/e2e/desktop_e2e.sh PROGRAM_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

for program in quorvane qvedit; do
  e2e_log "$program --help and --version with no display"
  out=$(env -u DISPLAY "$E2E_PROGRAM/$program" --help) || e2e_fail "$program --help failed"
  [[ "$out" == "Использование: $program "* ]] || e2e_fail "$program --help: $out"
  out=$(env -u DISPLAY "$E2E_PROGRAM/$program" --version) || e2e_fail "$program --version failed"
  [[ "$out" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || e2e_fail "$program --version: $out"
done

# The stacking order of the screen's top-level windows, top first, as decimal ids.
stacking() { xwininfo -root -children | awk '/^ +0x/{print $1}' | while read -r id; do printf "%d\n" "$id"; done; }
# Whether window $1 stands above window $2. (Without a window manager the focus is no test: the X
# server ignores a focus request stamped before xdotool's own.)
forward_of() {
  stacking | awk -v a="$1" -v b="$2" '$1 == a {seen_a = NR} $1 == b {seen_b = NR} END {exit !(seen_a && seen_a < seen_b)}'
}

e2e_log "a second start brings the menu forward, over the editor"
e2e_start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_start qvedit
editor_pid=$E2E_PID
e2e_wait_window Quorvane 1024 740
editor=$E2E_WINDOW
xdotool windowraise "$editor" windowfocus "$editor"
deadline=$((SECONDS + 10))
until forward_of "$editor" "$menu"; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the editor did not come over the menu"
  sleep "$E2E_POLL"
done
"$E2E_PROGRAM/quorvane" 2>"$E2E_DIR/second.err" || e2e_fail "the second start failed"
[ "$(cat "$E2E_DIR/second.err")" = "quorvane: уже запущена; её окно выведено вперёд" ] ||
  e2e_fail "the second start said: $(cat "$E2E_DIR/second.err")"
deadline=$((SECONDS + 10))
until forward_of "$menu" "$editor"; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the menu did not come forward"
  sleep "$E2E_POLL"
done
kill -0 "$game" 2>/dev/null || e2e_fail "the running game ended"

e2e_log "a package handed over by a second start is added and chosen"
shipped=("$E2E_PROGRAM"/samples/maps/*.qvm)
mkdir -p "$E2E_DIR/sent"
cp "${shipped[0]}" "$E2E_DIR/sent/sent.qvm"
"$E2E_PROGRAM/quorvane" "$E2E_DIR/sent/sent.qvm" 2>"$E2E_DIR/second.err" || e2e_fail "the second start failed"
e2e_wait_window "Выбор карты" 350 350
map_window=$E2E_WINDOW
[ -s "$E2E_PROGRAM/maps/sent.qvm" ] || e2e_fail "the map was not added to the maps"
e2e_log "the map window's start starts the chosen map"
e2e_click "$map_window" 58 327
e2e_wait_no_window "$map_window"
e2e_wait_window Quorvane 1024 740 30
e2e_stop "$game"
e2e_stop "$editor_pid"

e2e_log "the first start with a package of a name already there asks; no keeps the map"
cp "${shipped[1]}" "$E2E_DIR/sent/sent.qvm"
before=$(md5sum <"$E2E_PROGRAM/maps/sent.qvm")
e2e_start quorvane "$E2E_DIR/sent/sent.qvm"
game=$E2E_PID
e2e_wait_window Quorvane 353 73
e2e_click "$E2E_WINDOW" 294 58  # btnNo
e2e_wait_window "Выбор карты" 350 350
[ "$(md5sum <"$E2E_PROGRAM/maps/sent.qvm")" = "$before" ] || e2e_fail "the map was replaced after no"
e2e_stop "$game"

e2e_log "a damaged package is refused before anything is written"
printf 'not a zip' >"$E2E_DIR/sent/broken.qvm"
e2e_start quorvane "$E2E_DIR/sent/broken.qvm"
game=$E2E_PID
e2e_wait_window "Выбор карты" 350 350
[ ! -e "$E2E_PROGRAM/maps/broken.qvm" ] || e2e_fail "a damaged package was added"
e2e_stop "$game"

e2e_log "the editor opens a package named on its command line, and says why it refuses one"
e2e_start qvedit "$E2E_DIR/sent/sent.qvm"
editor_pid=$E2E_PID
e2e_wait_window Quorvane 1024 740
sleep 1
[ ! -s "$E2E_DIR/qvedit.$editor_pid.log" ] || e2e_fail "qvedit said: $(cat "$E2E_DIR/qvedit.$editor_pid.log")"
e2e_stop "$editor_pid"
e2e_start qvedit "$E2E_DIR/sent/broken.qvm"
editor_pid=$E2E_PID
e2e_wait_window Quorvane 1024 740
deadline=$((SECONDS + 10))
until grep -q "^qvedit: Пакет карты «broken.qvm» поврежден.$" "$E2E_DIR/qvedit.$editor_pid.log"; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "qvedit did not refuse the damaged package"
  sleep "$E2E_POLL"
done
e2e_stop "$editor_pid"

if command -v weston >/dev/null 2>&1 && compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  e2e_log "Wayland: a second start under a headless weston brings the game forward without a warning"
  weston --backend=headless-backend.so --socket=quorvane-e2e --idle-time=0 >"$E2E_DIR/weston.log" 2>&1 &
  E2E_PIDS+=("$!")
  weston_pid=$!
  deadline=$((SECONDS + 20))
  until [ -S "$XDG_RUNTIME_DIR/quorvane-e2e" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "weston did not start"
    sleep "$E2E_POLL"
  done
  export WAYLAND_DISPLAY=quorvane-e2e QT_QPA_PLATFORM=wayland
  rm -f "$XDG_RUNTIME_DIR"/quorvane-*.socket
  e2e_start quorvane
  game=$E2E_PID
  # The running copy opens its socket once its menu is up.
  deadline=$((SECONDS + 20))
  until compgen -G "$XDG_RUNTIME_DIR/quorvane-*.socket" >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the game did not come up under weston"
    sleep "$E2E_POLL"
  done
  "$E2E_PROGRAM/quorvane" 2>"$E2E_DIR/second.err" || e2e_fail "the second start failed"
  [ "$(cat "$E2E_DIR/second.err")" = "quorvane: уже запущена; её окно выведено вперёд" ] ||
    e2e_fail "the second start said: $(cat "$E2E_DIR/second.err")"
  sleep 1
  kill -0 "$game" 2>/dev/null || e2e_fail "the game ended under weston"
  [ ! -s "$E2E_DIR/quorvane.$game.log" ] || e2e_fail "the game said: $(cat "$E2E_DIR/quorvane.$game.log")"
  e2e_stop "$game"
  e2e_stop "$weston_pid"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
else
  e2e_log "Wayland part skipped: weston or qt6-wayland is not installed (tools/install-deps)"
fi
e2e_log "done"
