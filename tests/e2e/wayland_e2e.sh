#!/usr/bin/env bash
# The game under Wayland (a headless weston): from the menu through the settings window into a game,
# a turn, and back out, pressed through the AT-SPI bus (the headless compositor has no pointer or
# keyboard), with not one warning of Qt's on the way (a button grabbing the mouse is one).
#   bash tests/e2e/wayland_e2e.sh PROGRAM_FOLDER
set -euo pipefail

source "$(dirname "$0")/atspi.sh" "$@"
source "$(dirname "$0")/lib.sh"
weston="$(command -v weston || true)"
[ -n "$weston" ] || { e2e_log "skipped: weston is not installed (tools/install-deps)"; exit 77; }
qt_plugins="$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)"
[ -e "$qt_plugins/platforms/libqwayland-generic.so" ] ||
  { e2e_log "skipped: qt6-wayland is not installed (tools/install-deps)"; exit 77; }
e2e_init "$1"
e2e_atspi_init

export WAYLAND_DISPLAY=quorvane-e2e
e2e_start "$weston" --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
  --idle-time=0
compositor=$E2E_PID
waited=0
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
  kill -0 "$compositor" 2>/dev/null || e2e_fail "weston did not start"
  [ "$waited" -ge 100 ] && e2e_fail "weston made no socket in 10 s"
  sleep 0.1
  waited=$((waited + 1))
done
export QT_QPA_PLATFORM=wayland
unset DISPLAY

e2e_start quorvane
game=$E2E_PID
game_log="$E2E_DIR/quorvane.$game.log"

e2e_log "menu, settings window, game window, a turn, back to the menu and out"
e2e_expect_objects "$game" $'push button\tНовая игра'
e2e_probe "$game" press "Новая игра" || e2e_fail "Press on Новая игра failed"
e2e_expect_objects "$game" $'push button\tНачать новую игру'
e2e_probe "$game" press "Начать новую игру" || e2e_fail "Press on Начать новую игру failed"
e2e_expect_objects "$game" $'label\tХод: 0' $'push button\tСледующий ход [Enter]'
e2e_probe "$game" press "Следующий ход [Enter]" || e2e_fail "Press on Следующий ход failed"
e2e_expect_objects "$game" $'label\tХод: 1'
e2e_probe "$game" press "Закрыть" || e2e_fail "Press on Закрыть failed"
e2e_expect_objects "$game" $'push button\tНе сохранять'
e2e_probe "$game" press "Не сохранять" || e2e_fail "Press on Не сохранять failed"
e2e_expect_objects "$game" $'push button\tВыход'
e2e_probe "$game" press "Выход" || e2e_fail "Press on Выход failed"
e2e_wait_exit "$game"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the game ended with $E2E_EXIT_CODE"

if grep -iE 'warn|grab|popup|qt\.|QWidget' "$game_log" >&2; then e2e_fail "Qt warned under Wayland"; fi
e2e_stop "$compositor"
e2e_log "passed"
