#!/usr/bin/env bash
# The game as a screen reader sees it, through the real AT-SPI bus: the names and roles of the main
# menu, the settings window and the game window, a slider's value, and Press actions that go from
# the menu through the settings window into a game and run a turn.
#   bash tests/e2e/accessibility_e2e.sh PROGRAM_FOLDER
set -euo pipefail

probe_script="$(cd "$(dirname "$0")" && pwd)/atspi_probe.py"
for tool in dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "e2e: skipped: $tool is not installed (tools/install-deps)" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "e2e: skipped: python3-pyatspi is not installed (tools/install-deps)" >&2; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "e2e: skipped: at-spi2-core is not installed (tools/install-deps)" >&2; exit 77; }
# A private session bus, which starts the accessibility bus when the program asks for it.
if [ -z "${E2E_SESSION_BUS:-}" ]; then
  E2E_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

probe() { /usr/bin/python3 "$probe_script" "$game" "$@"; }

# Waits (10 s) until the program's showing objects include every "role<TAB>name" line given.
expect_objects() {
  local waited=0 line missing
  while :; do
    missing=""
    objects="$(probe list 2>/dev/null || true)"
    for line in "$@"; do
      grep -qxF "$line" <<<"$objects" || { missing="$line"; break; }
    done
    [ -z "$missing" ] && return 0
    [ "$waited" -ge 200 ] && { echo "$objects" >&2; e2e_fail "no showing object '$missing'"; }
    sleep 0.05
    waited=$((waited + 1))
  done
}

e2e_start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW

e2e_log "the main menu: five push buttons named by their captions"
expect_objects $'push button\tНовая игра' $'push button\tИгра на карте' $'push button\tЗагрузить игру' \
  $'push button\tОб игре' $'push button\tВыход'

e2e_log "Press on «Новая игра» opens the settings window"
probe press "Новая игра" || e2e_fail "Press on Новая игра failed"
e2e_wait_window Quorvane 350 200
e2e_wait_no_window "$menu"
expect_objects $'slider\tУровень сложности: Легкий' $'slider\tОппоненты: 0' $'slider\tКоличество планет: 10' \
  $'push button\tНачать новую игру' $'push button\tВыход из игры'

expect_objects $'label\tКоличество планет: 10'

e2e_log "a slider reads its value and takes a new one, its caption following"
[ "$(probe value 'Количество планет: 10')" = 10 ] || e2e_fail "the planets slider does not read 10"
probe set "Количество планет: 10" 12 || e2e_fail "cannot set the planets slider"
expect_objects $'slider\tКоличество планет: 12' $'label\tКоличество планет: 12'

e2e_log "Press on «Начать новую игру» starts a game"
probe press "Начать новую игру" || e2e_fail "Press on Начать новую игру failed"
e2e_wait_window Quorvane 1024 740
e2e_wait_no_progress_screen
expect_objects $'label\tХод: 0' $'label\tQuorvane — космическая стратегия' \
  $'push button\tСвернуть' $'push button\tЗакрыть' $'push button\tСохранить игру' \
  $'push button\tЗагрузить игру' $'push button\tНовая игра' $'push button\tПомощь' \
  $'push button\tСледующий ход [Enter]'
objects="$(probe list)"
# Nothing on the game window is an unnamed control.
if grep -P '^(push button|slider)\t$' <<<"$objects"; then e2e_fail "an unnamed control on the game window"; fi

e2e_log "Press on «Следующий ход» runs a turn, and the turn number panel reads it"
probe press "Следующий ход [Enter]" || e2e_fail "Press on Следующий ход failed"
expect_objects $'label\tХод: 1'

e2e_log "the game window leaves through its close button's Press"
probe press "Закрыть" || e2e_fail "Press on Закрыть failed"
e2e_wait_window Quorvane 599 360
probe press "Выход" || e2e_fail "Press on Выход failed"
e2e_wait_exit "$game"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the game ended with $E2E_EXIT_CODE"
e2e_log "passed"
