#!/usr/bin/env bash
# The game as a screen reader sees it, through the real AT-SPI bus: the names and roles of the main
# menu, the settings window and the game window, a slider's value, and Press actions that go from
# the menu through the settings window into a game and run a turn, with the changes announced; then
# the editor's window.
#   bash tests/e2e/accessibility_e2e.sh PROGRAM_FOLDER
set -euo pipefail

source "$(dirname "$0")/atspi.sh" "$@"
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_atspi_init

probe() { e2e_probe "$game" "$@"; }
expect_objects() { e2e_expect_objects "$game" "$@"; }

e2e_start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW

e2e_log "the main menu: five push buttons named by their captions"
expect_objects $'frame\tQuorvane' $'push button\tНовая игра' $'push button\tИгра на карте' $'push button\tЗагрузить игру' \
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

e2e_log "the changes are announced: the slider's value and the caption's new text"
heard="$(probe events "Количество планет: 12" 14)" || e2e_fail "cannot listen to the program"
for line in $'value\tslider\t14' $'name\tslider\tКоличество планет: 14' $'name\tlabel\tКоличество планет: 14'; do
  grep -qxF "$line" <<<"$heard" || { echo "$heard" >&2; e2e_fail "not announced: $line"; }
done

e2e_log "Press on «Начать новую игру» starts a game"
probe press "Начать новую игру" || e2e_fail "Press on Начать новую игру failed"
e2e_wait_window Quorvane 1024 740
e2e_wait_no_progress_screen
expect_objects $'label\tХод: 0' $'label\tQuorvane — космическая стратегия' \
  $'push button\tСвернуть' $'push button\tЗакрыть' $'push button\tСохранить игру' \
  $'push button\tЗагрузить игру' $'push button\tНовая игра' $'push button\tПомощь' \
  $'push button\tСледующий ход [Enter]'
objects="$(probe list)" || e2e_fail "cannot list the game window's objects"
# Nothing on the game window is an unnamed control.
if grep -P '^(push button|slider)\t$' <<<"$objects"; then e2e_fail "an unnamed control on the game window"; fi

e2e_log "Press on «Следующий ход» runs a turn, and the turn number panel reads it"
probe press "Следующий ход [Enter]" || e2e_fail "Press on Следующий ход failed"
expect_objects $'label\tХод: 1'

e2e_log "the game window leaves through its close button's Press, the question answered the same way"
probe press "Закрыть" || e2e_fail "Press on Закрыть failed"
expect_objects $'push button\tСохранить' $'push button\tНе сохранять' $'push button\tОтмена'
probe press "Не сохранять" || e2e_fail "Press on Не сохранять failed"
e2e_wait_window Quorvane 599 360
probe press "Выход" || e2e_fail "Press on Выход failed"
e2e_wait_exit "$game"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the game ended with $E2E_EXIT_CODE"

e2e_log "the editor: its buttons, panels and difficulty slider named; Press on «Закрыть» ends it"
e2e_start qvedit
editor=$E2E_PID
e2e_expect_objects "$editor" $'frame\tQuorvane' $'push button\tСвернуть' $'push button\tЗакрыть' \
  $'push button\tСохранить карту' $'push button\tЗагрузить карту' $'push button\tНовая карта' \
  $'slider\tУровень: Легкий' $'label\tQVEdit — редактор карт игры Quorvane'
e2e_probe "$editor" press "Закрыть" || e2e_fail "Press on the editor's Закрыть failed"
e2e_wait_exit "$editor"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the editor ended with $E2E_EXIT_CODE"
e2e_log "passed"
