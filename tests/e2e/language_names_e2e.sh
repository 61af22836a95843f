#!/usr/bin/env bash
# The programs in the system's language as a screen reader reads them, through the real AT-SPI bus:
# the main menu, the settings window, the map window, the about screen, a game with a battle report
# and its statistics, the history chart, the help, the closing question and the editor with its map
# dialog, each checked against a table of the texts it must read. en_US.UTF-8 and de_DE.UTF-8 (no
# translation of its own) read English, C and ru_RU.UTF-8 the original Russian. The planets bear
# names of the longest length the editor allows, in wide letters, and every panel's text stays
# inside its panel on the screen.
#   bash tests/e2e/language_names_e2e.sh PROGRAM_FOLDER LOCALE
set -euo pipefail

source "$(dirname "$0")/atspi.sh" "$@"
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null 2>&1 || { e2e_log "skipped: import (imagemagick) is not installed"; exit 77; }
locale="${2:?the locale to run in, e.g. en_US.UTF-8}"
e2e_init "$1"
e2e_atspi_init

case "$locale" in
  en_* | de_*) language=en ;;
  C | POSIX | ru_*) language=ru ;;
  *) e2e_fail "no table for locale $locale" ;;
esac

# The planets' names: as long as the editor's name box takes (10 characters), in wide letters.
home_name=WWWWWWWWWW target_name=MMMMMMMMMM

# What each window must read, "role<TAB>name": <n> stands for any number, (a|b) for either text,
# <home> and <target> for a planet's name, whole or shortened to fit its panel ("WWWWW…").
declare -A text
if [ "$language" = en ]; then
  text=(
    [new]="New Game" [map]="Play a Map" [load]="Load Game" [about]="About" [exit]="Exit"
    [difficulty]="Difficulty: Hard" [opponents]="Opponents: 5" [planets]="Planets: 200" [planets_set]="Planets: 150"
    [start]="Start a New Game" [back]="Back to the Menu"
    [minimise]="Minimise" [close]="Close" [save_game]="Save Game" [load_game]="Load Game" [new_game]="New Game"
    [help]="Help" [next]="Next Turn [Enter]" [confirm]="Confirm" [cancel]="Cancel" [amount]="Number of ships"
    [previous_report]="Previous Report" [next_report]="Next Report"
    [about_line]="Quorvane — space strategy" [turn0]="Turn: 0" [turn1]="Turn: 1"
    [home]="Planet: <home> Owner: You Ships: 30 Development: 5 Resources: 5"
    [order]="Movement To: <target> Ships: 1 Travel time: 1"
    [fleet]="Fleets Status: Yours Ships: 1 To: <target> Turns left: 0"
    [battle]="Combat Battle (won|lost) Captured: <n> Losses: <n>"
    [report]="Your ships fought at planet <target> and (won|were beaten): <n> lost, <n> captured"
    [counter]="1 of 1"
    [statistics]="Statistics Planets: Forces: You: <n> Independents: <n> You: <n> Independents: <n>"
    [map_title]="Choose a Map" [about_title]="About Quorvane" [about_back]="Back to Menu"
    [credits_line]="a turn-based space strategy game"
    [help_title]="Quorvane — Help: Contents" [help_back]="◀ Back" [help_forward]="Forward ▶"
    [help_contents]="Contents"
    [history]="Game History" [chart_planets]="Planets" [chart_forces]="Forces"
    [question_title]="Quorvane — Question" [question]="The game has not been saved. Do you want to save it?"
    [save]="Save" [dont_save]="Don't Save" [question_cancel]="Cancel"
    [editor_about]="QVEdit — the Quorvane map editor" [save_map]="Save Map" [load_map]="Load Map"
    [new_map]="New Map" [level]="Level: Easy"
    [editor_statistics]="Statistics Planets: Forces: Independents: 0 Independents: 0"
    [load_title]="Load Map" [maps]="Maps" [map_name]="Map name:" [map_description]="Map description:"
    [dialog_load]="Load Map" [dialog_cancel]="Cancel" 
    [damaged]="Map package “Broken.qvm” is damaged." [planet_type]="Planet type: 0"
    [planet_owner]="Owner: Independent" [planet_ships]="Ships: 10" [planet_development]="Development: 5"
    [planet_resources]="Resources: 5" [planet_name]="Planet name:"
    [placed]="Planet — independent planet, 10 ships; column <n>, row <n>"
    [editor_question_title]="QVEdit — Question" [editor_question]="The map has not been saved. Do you want to save it?"
  )
else
  text=(
    [new]="Новая игра" [map]="Игра на карте" [load]="Загрузить игру" [about]="Об игре" [exit]="Выход"
    [difficulty]="Уровень сложности: Тяжелый" [opponents]="Оппоненты: 5" [planets]="Количество планет: 200"
    [planets_set]="Количество планет: 150" [start]="Начать новую игру" [back]="Выход из игры"
    [minimise]="Свернуть" [close]="Закрыть" [save_game]="Сохранить игру" [load_game]="Загрузить игру"
    [new_game]="Новая игра" [help]="Помощь" [next]="Следующий ход [Enter]" [confirm]="Да" [cancel]="Отменить" [amount]="Количество кораблей"
    [previous_report]="Предыдущее" [next_report]="Следующее"
    [about_line]="Quorvane — космическая стратегия" [turn0]="Ход: 0" [turn1]="Ход: 1"
    [home]="Планета: <home> Ст.: Ваша Корабли: 30 Развитие: 5 Ресурсы: 5"
    [order]="Перемещение Куда: <target> Количество: 1 Время: 1"
    [fleet]="Корабли Статус: Ваши Количество: 1 Куда: <target> Осталось: 0 x."
    [battle]="Война Бой (выигран|проигран) Захвачено: <n> Потери: <n>"
    [report]="Ваши корабли вступили в бой на планете <target> и (выиграли|проиграли), потери: <n>, захвачено: <n>"
    [counter]="1 из 1"
    [statistics]="Статистика Планеты: Силы: Ваши: <n> Независимые: <n> Ваши: <n> Независимые: <n>"
    [map_title]="Выбор карты" [about_title]="О программе Quorvane" [about_back]="Назад в меню"
    [credits_line]="космическая пошаговая стратегия"
    [help_title]="Quorvane — помощь: Содержание" [help_back]="◀ Назад" [help_forward]="Вперёд ▶"
    [help_contents]="Содержание"
    [history]="История партии" [chart_planets]="Планеты" [chart_forces]="Силы"
    [question_title]="Quorvane — вопрос" [question]="Игра не сохранена. Хотите ее сохранить?"
    [save]="Сохранить" [dont_save]="Не сохранять" [question_cancel]="Отмена"
    [editor_about]="QVEdit — редактор карт игры Quorvane" [save_map]="Сохранить карту"
    [load_map]="Загрузить карту" [new_map]="Новая карта" [level]="Уровень: Легкий"
    [editor_statistics]="Статистика Планеты: Силы: Независимые: 0 Независимые: 0"
    [load_title]="Загрузка карты" [maps]="Карты" [map_name]="Имя карты:" [map_description]="Описание карты:"
    [dialog_load]="Загрузить карту" [dialog_cancel]="Отмена" 
    [damaged]="Пакет карты «Broken.qvm» поврежден." [planet_type]="Тип планеты: 0"
    [planet_owner]="Статус: незав." [planet_ships]="Корабли: 10" [planet_development]="Ур. развития: 5"
    [planet_resources]="Ур. ресурсов: 5" [planet_name]="Название планеты:"
    [placed]="Планета — независимая планета, кораблей: 10; столбец <n>, ряд <n>"
    [editor_question_title]="QVEdit — вопрос" [editor_question]="Карта не сохранена. Хотите ее сохранить?"
  )
fi

# Starts a program of the copy under the locale alone; its pid is in $E2E_PID.
start() { e2e_start /usr/bin/env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$E2E_PROGRAM/$1"; }

# The objects waited for (e2e_expect_objects) are "role<TAB>name" patterns: the name exact but for
# <n>, (a|b), and the planets' names whole or shortened.
e2e_object_pattern() {
  sed -e 's/[][\.*^$?+{}]/\\&/g' -e 's/<n>/[0-9]+/g' \
    -e "s/<home>/($home_name|${home_name:0:1}+…)/g" -e "s/<target>/($target_name|${target_name:0:1}+…)/g" <<<"$1"
}

# Waits (20 s) until no showing object of the program is LINE ("role<TAB>name", exact).
expect_gone() {
  local deadline=$((SECONDS + 20))
  while e2e_probe "$1" list | grep -qxF -- "$2"; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "still showing: $2"
    sleep "$E2E_POLL"
  done
}

# "role<TAB>name" of the table's text KEY: named ROLE KEY, or button, label, slider KEY.
named() { printf '%s\t%s' "$1" "${text[$2]}"; }
button() { named "push button" "$1"; }
label() { named label "$1"; }
slider() { named slider "$1"; }
press() { e2e_probe "$1" press "${text[$2]}" || e2e_fail "Press on «${text[$2]}» failed in $locale"; }

e2e_log "$locale reads the $language texts"
# The longest captions of the settings window.
printf '[Client]\nGameLev=3\nGameOpn=5\nGamePlan=200\n' >"$E2E_PROGRAM/Quorvane.ini"

# The game: a new one without opponents, the player's planet and an independent one two cells
# to its right renamed, the cell between them empty, so that a fleet sent now arrives next turn.
"$E2E_PROGRAM/quorvane-sim" new --difficulty 1 --opponents 0 --planets 10 --seed 5 --out "$E2E_DIR/new.sav"
read -r home_cell home_x home_y <<<"$(awk -F, '/^"Planet"/ { start = NR; next }
  start && NR <= start + 551 && $3 == "#TRUE#" && $9 == 0 { print $1, $5, $6; exit }' "$E2E_DIR/new.sav")"
[ -n "$home_y" ] || e2e_fail "no planet of the player's in the generated game"
column=$(((home_x - 1) / 30))
step=$((column <= 22 ? 1 : -1))
between_cell=$((home_cell + 22 * step)) target_cell=$((home_cell + 44 * step)) target_x=$((home_x + 60 * step))
awk -v home="$home_cell" -v between="$between_cell" -v target="$target_cell" -v x="$target_x" -v y="$home_y" \
  -v home_name="$home_name" -v target_name="$target_name" 'BEGIN { FS = OFS = "," }
  /^"Planet"\r$/ { planets = 1 } /^"WorksPL"\r$/ { planets = 0 }
  planets && $1 == home { $2 = "\"" home_name "\""; $7 = 5; $8 = 5 }
  planets && $1 == between { $3 = "#FALSE#" }
  planets && $1 == target { $0 = target ",\"" target_name "\",#TRUE#,3," x "," y ",5,5,1,10,#FALSE#,#FALSE#,#FALSE#\r" }
  { print }' "$E2E_DIR/new.sav" >"$E2E_PROGRAM/game.sav"
# Window points: the board starts at (139, 22); a cell's middle is 14 past its sprite corner.
home_point=($((139 + home_x + 14)) $((22 + home_y + 14)))
between_point=($((139 + home_x + 30 * step + 14)) $((22 + home_y + 14)))
target_point=($((139 + target_x + 14)) $((22 + home_y + 14)))

# The game window's panels (X Y W H) whose texts must stay inside them.
declare -A panel_place=([picGameSP]="6 22 125 208" [picGameS]="6 231 125 67" [picGameN]="6 299 125 67"
  [picGameAP]="6 423 125 67" [picGameA]="897 452 120 53" [picGameNP]="897 633 120 15"
  [picGameST]="172 697 537 15" [picMesID]="411 712 67 15")

# The largest difference of a colour channel between the strip WxH+X+Y of a screenshot and
# the same strip of a panel's background picture (at 0 0 there).
strip_difference() {
  local shot="$1" picture="$2" x="$3" y="$4" w="$5" h="$6" px="$7" py="$8"
  convert \( "$shot" -crop "${w}x$h+$((x + px))+$((y + py))" +repage \) \
    \( "$picture" -crop "${w}x$h+$px+$py" +repage \) -compose difference -composite \
    -format '%[fx:round(maxima*255)]' info: || e2e_fail "cannot compare $picture with $shot"
}

# Takes a screenshot of the game window, its panels drawn.
game_shot() {
  sleep 0.3
  import -window "$board" "$E2E_DIR/$1.png" || e2e_fail "no screenshot of the game window"
}

# Each named panel's rim (its first and last row, and its last two columns) in the screenshot is
# its background picture's: a text too long for its panel would be cut at the right with a
# glyph's stroke in the last columns. The faint fringe of a letter near the rim stays far below
# the limit. (The left column is left out: the report line starts at x = 0.)
expect_inside() {
  local shot="$E2E_DIR/$1.png" panel x y w h picture strip difference
  shift
  for panel in "$@"; do
    read -r x y w h <<<"${panel_place[$panel]}"
    picture="$E2E_PROGRAM/pictures/stars/$panel.png"
    for strip in "2 $h $((w - 2)) 0" "$w 1 0 0" "$w 1 0 $((h - 1))"; do
      difference="$(strip_difference "$shot" "$picture" "$x" "$y" $strip)"
      [ "$difference" -le 32 ] ||
        e2e_fail "a text of $panel reaches its rim ($strip) in $locale: kept in $shot"
    done
  done
}

start quorvane
game=$E2E_PID
e2e_wait_window Quorvane 599 360
menu=$E2E_WINDOW
e2e_log "the main menu"
e2e_expect_objects "$game" $'frame\tQuorvane' "$(button new)" "$(button map)" "$(button load)" "$(button about)" "$(button exit)"

e2e_log "the settings window: its bars named by their captions, and a caption following its bar"
press "$game" new
e2e_wait_window Quorvane 350 200
e2e_wait_no_window "$menu"
e2e_expect_objects "$game" "$(label difficulty)" "$(slider difficulty)" "$(label opponents)" "$(slider opponents)" \
  "$(label planets)" "$(slider planets)" "$(button start)" "$(button back)"
e2e_probe "$game" set "${text[planets]}" 150 || e2e_fail "cannot set the planets bar"
e2e_expect_objects "$game" "$(label planets_set)" "$(slider planets_set)"
press "$game" back
e2e_wait_window Quorvane 599 360

e2e_log "the map window over the menu, and the about screen"
press "$game" map
e2e_expect_objects "$game" "$(named dialog map_title)" "$(named list maps)" \
  "$(label map_name)" "$(named text map_name)" "$(label map_description)" \
  "$(named text map_description)" "$(button start)" "$(button back)"
press "$game" back
e2e_wait_window Quorvane 599 360
press "$game" about
# The credits are read whole, a line of the listing each.
e2e_expect_objects "$game" "$(named frame about_title)" "$(button about_back)" "${text[credits_line]}"
press "$game" about_back
e2e_wait_window Quorvane 599 360

e2e_log "the saved game loaded from the menu"
press "$game" load
e2e_wait_window Quorvane 1024 740 30
board=$E2E_WINDOW
e2e_wait_no_progress_screen
e2e_expect_objects "$game" "$(label turn0)" "$(label about_line)" "$(button minimise)" "$(button close)" "$(button save_game)" \
  "$(button load_game)" "$(button new_game)" "$(button help)" "$(button next)"
game_shot loaded
expect_inside loaded picGameSP picGameNP
e2e_move "$board" "${home_point[@]}"
e2e_expect_objects "$game" "$(label home)"
game_shot home
expect_inside home picGameS

e2e_log "a fleet sent to the independent planet two cells away"
e2e_click "$board" "${home_point[@]}"
e2e_expect_objects "$game" "$(button confirm)"
e2e_click "$board" "${target_point[@]}"
e2e_expect_objects "$game" "$(label order)" "$(button confirm)" "$(button cancel)" "$(slider amount)"
game_shot order
expect_inside order picGameA picGameS
press "$game" confirm
e2e_move "$board" "${between_point[@]}"
e2e_expect_objects "$game" "$(label fleet)"
game_shot fleet
expect_inside fleet picGameN

e2e_log "Enter runs the turn: the fleet arrives and the battle is reported"
e2e_key "$board" Return
e2e_expect_objects "$game" "$(label turn1)"
e2e_expect_objects "$game" "$(label battle)" "$(label report)" "$(label counter)" "$(label statistics)"
game_shot turn
expect_inside turn picGameSP picGameAP picGameST picMesID picGameNP

e2e_log "the history chart, its charts named by their titles"
e2e_click "$board" 68 120
e2e_expect_objects "$game" "$(named frame history)" "$(named filler chart_planets)" \
  "$(named filler chart_forces)"

e2e_log "the help window, closed by Escape"
press "$game" help
e2e_expect_objects "$game" "$(named frame help_title)" "$(button help_back)" "$(button help_forward)" \
  "$(button help_contents)"
read -r help_x help_y _ <<<"$(e2e_probe "$game" extents frame "${text[help_title]}")" ||
  e2e_fail "the help window has no place"
xdotool mousemove $((help_x + 5)) $((help_y + 5)) key Escape || e2e_fail "cannot type into the help window"
expect_gone "$game" "$(named frame help_title)"

e2e_log "closing the game asks to save it"
press "$game" close
e2e_expect_objects "$game" "$(named dialog question_title)" "$(label question)" "$(button save)" \
  "$(button dont_save)" "$(button question_cancel)"
press "$game" dont_save
e2e_wait_window Quorvane 599 360
press "$game" exit
e2e_wait_exit "$game"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the game ended with $E2E_EXIT_CODE"

e2e_log "the editor, a damaged map among the player's"
printf 'not a map package' >"$E2E_PROGRAM/maps/Broken.qvm"
start qvedit
editor=$E2E_PID
e2e_expect_objects "$editor" $'frame\tQuorvane' "$(label editor_about)" "$(label editor_statistics)" "$(button minimise)" \
  "$(button close)" "$(button save_map)" "$(button load_map)" "$(button new_map)" "$(label level)" "$(slider level)"
press "$editor" load_map
e2e_expect_objects "$editor" "$(named dialog load_title)" "$(named list maps)" \
  "$(label map_name)" "$(named text map_name)" "$(label map_description)" \
  "$(named text map_description)" "$(button dialog_load)" "$(button dialog_cancel)"
read -r dialog_x dialog_y _ <<<"$(e2e_probe "$editor" extents dialog "${text[load_title]}")" ||
  e2e_fail "the map dialog has no place"
e2e_log "a damaged map chosen in the list and loaded: the status strip reads why it is not"
read -r x y w h <<<"$(e2e_probe "$editor" extents "list item" Broken)" || e2e_fail "no list item Broken"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.3 click 1 || e2e_fail "cannot click Broken"
deadline=$((SECONDS + 20))
until [ "$(e2e_probe "$editor" text text "${text[map_name]}")" = Broken ]; do
  [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the name box does not show the chosen map"
  sleep "$E2E_POLL"
done
# Enter loads, as the dialog's button (named as the editor's own) does.
xdotool mousemove $((dialog_x + 5)) $((dialog_y + 5)) key Return || e2e_fail "cannot type into the map dialog"
e2e_expect_objects "$editor" "$(named filler damaged)"
press "$editor" dialog_cancel
expect_gone "$editor" "$(named dialog load_title)"

e2e_log "a planet placed: its bars and name box named by their labels"
e2e_wait_window Quorvane 1024 740
e2e_click "$E2E_WINDOW" 300 300
e2e_expect_objects "$editor" "$(label planet_type)" "$(slider planet_type)" "$(label planet_owner)" "$(slider planet_owner)" \
  "$(label planet_ships)" "$(slider planet_ships)" "$(label planet_development)" "$(slider planet_development)" \
  "$(label planet_resources)" "$(slider planet_resources)" "$(label planet_name)" \
  "$(named text planet_name)" "$(named canvas placed)"

e2e_log "closing the editor asks to save the map"
press "$editor" close
e2e_expect_objects "$editor" "$(named dialog editor_question_title)" "$(label editor_question)" \
  "$(button save)" "$(button dont_save)" "$(button question_cancel)"
press "$editor" dont_save
e2e_wait_exit "$editor"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the editor ended with $E2E_EXIT_CODE"
e2e_log "passed"
