<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BoardLetters</name>
    <message>
        <source>B</source>
        <comment>the player&apos;s planets</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Н</source>
        <comment>the independents&apos; planets</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>O1</source>
        <comment>opponent 1&apos;s planets</comment>
        <translation>O1</translation>
    </message>
    <message>
        <source>O2</source>
        <comment>opponent 2&apos;s planets</comment>
        <translation>O2</translation>
    </message>
    <message>
        <source>O3</source>
        <comment>opponent 3&apos;s planets</comment>
        <translation>O3</translation>
    </message>
    <message>
        <source>O4</source>
        <comment>opponent 4&apos;s planets</comment>
        <translation>O4</translation>
    </message>
    <message>
        <source>O5</source>
        <comment>opponent 5&apos;s planets</comment>
        <translation>O5</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Игровое поле: стрелки выбирают клетку, пробел — щелчок по ней</source>
        <translation>Game board: the arrow keys pick a cell, Space clicks it</translation>
    </message>
</context>
<context>
    <name>CellDescription</name>
    <message numerus="yes">
        <source>%1 — ваша планета, кораблей: %n</source>
        <translation>
            <numerusform>%1 — your planet, %n ship</numerusform>
            <numerusform>%1 — your planet, %n ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — независимая планета, кораблей: %n</source>
        <translation>
            <numerusform>%1 — independent planet, %n ship</numerusform>
            <numerusform>%1 — independent planet, %n ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — планета оппонента %2, кораблей: %n</source>
        <translation>
            <numerusform>%1 — opponent %2&apos;s planet, %n ship</numerusform>
            <numerusform>%1 — opponent %2&apos;s planet, %n ships</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — планета, кораблей: %n</source>
        <translation>
            <numerusform>%1 — planet, %n ship</numerusform>
            <numerusform>%1 — planet, %n ships</numerusform>
        </translation>
    </message>
    <message>
        <source>столбец %1, ряд %2</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>Пустая клетка; %1</source>
        <translation>Empty cell; %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>EditorBoardWindow</name>
    <message>
        <source>QVEdit — редактор карт игры Quorvane</source>
        <translation>QVEdit — the Quorvane map editor</translation>
    </message>
</context>
<context>
    <name>EditorStart</name>
    <message>
        <source>QVEdit — редактор карт игры Quorvane.</source>
        <translation>QVEdit — the map editor of Quorvane.</translation>
    </message>
    <message>
        <source>пакет карты: открыть его для правки</source>
        <translation>map package: open it for editing</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>Бой выигран</source>
        <translation>Battle won</translation>
    </message>
    <message>
        <source>Бой проигран</source>
        <translation>Battle lost</translation>
    </message>
    <message>
        <source>Захвачено: %1</source>
        <translation>Captured: %1</translation>
    </message>
    <message>
        <source>Потери: %1</source>
        <translation>Losses: %1</translation>
    </message>
    <message>
        <source>Планета: %1</source>
        <translation>Planet: %1</translation>
    </message>
    <message>
        <source>Война</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Нападение</source>
        <translation>Under attack</translation>
    </message>
    <message>
        <source>Корабли построены</source>
        <translation>Ships built</translation>
    </message>
    <message>
        <source>Количество: %1</source>
        <translation>Ships: %1</translation>
    </message>
    <message>
        <source>Ваши корабли вступили в бой на планете %1 и выиграли, потери: %2, захвачено: %3</source>
        <translation>Your ships fought at planet %1 and won: %2 lost, %3 captured</translation>
    </message>
    <message>
        <source>Ваши корабли вступили в бой на планете %1 и проиграли, потери: %2, захвачено: %3</source>
        <translation>Your ships fought at planet %1 and were beaten: %2 lost, %3 captured</translation>
    </message>
    <message>
        <source>На Вашу планету %1 напали. Ваши силы выстояли, потери: %2, захвачено: %3</source>
        <translation>Your planet %1 was attacked. Your forces held: %2 lost, %3 captured</translation>
    </message>
    <message>
        <source>На Вашу планету %1 напали. Ваши силы разбиты, потери: %2, захвачено: %3</source>
        <translation>Your planet %1 was attacked. Your forces were routed: %2 lost, %3 captured</translation>
    </message>
    <message numerus="yes">
        <source>Завершено строительство кораблей на планете %1 в количестве %n шт.</source>
        <translation>
            <numerusform>%n new ship completed at planet %1</numerusform>
            <numerusform>%n new ships completed at planet %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Вы не можете производить корабли одновременно</source>
        <translation>You cannot build ships on more than</translation>
    </message>
    <message>
        <source>более чем на 99 планетах</source>
        <translation>99 planets at the same time</translation>
    </message>
    <message>
        <source>На этой планете уже идет производство кораблей</source>
        <translation>This planet is already building ships</translation>
    </message>
    <message>
        <source>На планете не может быть более 99 кораблей</source>
        <translation>A planet cannot hold more than 99 ships</translation>
    </message>
    <message>
        <source>Данная планета уже производит корабли</source>
        <translation>This planet already has a production order</translation>
    </message>
    <message>
        <source>Наши ходят...</source>
        <translation>Our turn...</translation>
    </message>
    <message>
        <source>Ход независимых</source>
        <translation>Independents&apos; turn</translation>
    </message>
    <message>
        <source>Ход оппонента %1</source>
        <translation>Opponent %1&apos;s turn</translation>
    </message>
    <message>
        <source>Сбор статистики</source>
        <translation>Counting forces</translation>
    </message>
    <message>
        <source>Вы выиграли</source>
        <translation>You have won</translation>
    </message>
    <message>
        <source>Вы проиграли</source>
        <translation>You have lost</translation>
    </message>
    <message>
        <source>Производство</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Перемещение</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Куда: %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <source>Срок: %1</source>
        <translation>Build time: %1</translation>
    </message>
    <message>
        <source>Время: %1</source>
        <translation>Travel time: %1</translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message>
        <source>Quorvane — пошаговая космическая стратегия.</source>
        <translation>Quorvane — a turn-based space strategy game.</translation>
    </message>
    <message>
        <source>пакет карты: добавить его к картам игрока и выбрать в окне карт</source>
        <translation>map package: add it to the player&apos;s maps and select it in the map window</translation>
    </message>
    <message>
        <source>Сохраненной игры нет:</source>
        <translation>There is no saved game:</translation>
    </message>
    <message>
        <source>файл game.sav не найден</source>
        <translation>game.sav was not found</translation>
    </message>
    <message>
        <source>Файл game.sav поврежден,</source>
        <translation>game.sav is damaged:</translation>
    </message>
    <message>
        <source>игра не загружена</source>
        <translation>the game was not loaded</translation>
    </message>
    <message>
        <source>игра загружена не полностью</source>
        <translation>the game was only partly loaded</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvane — помощь</source>
        <translation>Quorvane — Help</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Quorvane — помощь: %1</source>
        <translation>Quorvane — Help: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;Страницы помощи не найдены: нет файла %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help pages were not found: there is no file %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InfoPanelTexts</name>
    <message>
        <source>Ст.: Ваша</source>
        <translation>Owner: You</translation>
    </message>
    <message>
        <source>Ст.: Независимость</source>
        <translation>Owner: Independent</translation>
    </message>
    <message>
        <source>Ст.: Оппонент 1</source>
        <translation>Owner: Opponent 1</translation>
    </message>
    <message>
        <source>Ст.: Оппонент 2</source>
        <translation>Owner: Opponent 2</translation>
    </message>
    <message>
        <source>Ст.: Оппонент 3</source>
        <translation>Owner: Opponent 3</translation>
    </message>
    <message>
        <source>Ст.: Оппонент 4</source>
        <translation>Owner: Opponent 4</translation>
    </message>
    <message>
        <source>Ст.: Оппонент 5</source>
        <translation>Owner: Opponent 5</translation>
    </message>
    <message>
        <source>Статус: Ваши</source>
        <translation>Status: Yours</translation>
    </message>
    <message>
        <source>Статус: Оппонент 1</source>
        <translation>Status: Opponent 1</translation>
    </message>
    <message>
        <source>Статус: Оппонент 2</source>
        <translation>Status: Opponent 2</translation>
    </message>
    <message>
        <source>Статус: Оппонент 3</source>
        <translation>Status: Opponent 3</translation>
    </message>
    <message>
        <source>Статус: Оппонент 4</source>
        <translation>Status: Opponent 4</translation>
    </message>
    <message>
        <source>Статус: Оппонент 5</source>
        <translation>Status: Opponent 5</translation>
    </message>
    <message>
        <source>Планета: %1</source>
        <translation>Planet: %1</translation>
    </message>
    <message>
        <source>Корабли: %1</source>
        <translation>Ships: %1</translation>
    </message>
    <message>
        <source>Развитие: %1</source>
        <translation>Development: %1</translation>
    </message>
    <message>
        <source>Ресурсы: %1</source>
        <translation>Resources: %1</translation>
    </message>
    <message>
        <source>Производство</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Срок: %1</source>
        <translation>Turns left: %1</translation>
    </message>
    <message>
        <source>Количество: %1</source>
        <translation>Ships: %1</translation>
    </message>
    <message>
        <source>Корабли</source>
        <translation>Fleets</translation>
    </message>
    <message>
        <source>Куда: %1</source>
        <translation>To: %1</translation>
    </message>
    <message numerus="yes">
        <source>Осталось: %n x.</source>
        <translation>
            <numerusform>Turns left: %n</numerusform>
            <numerusform>Turns left: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Ход: %1</source>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>легкий</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>нормальный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>сложный</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Оппонентов: %1, планет: %2.</source>
        <translation>Opponents: %1, planets: %2.</translation>
    </message>
    <message>
        <source>Оппонентов: %1, уровень: %2, планет: %3.</source>
        <translation>Opponents: %1, difficulty: %2, planets: %3.</translation>
    </message>
</context>
<context>
    <name>MapFormElements</name>
    <message>
        <source>Карты</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Прокрутка описания карты</source>
        <translation>Scroll the map description</translation>
    </message>
</context>
<context>
    <name>MapNames</name>
    <message>
        <source>Введите имя карты.</source>
        <translation>Enter a name for the map.</translation>
    </message>
    <message>
        <source>Имя карты длиннее 8 символов.</source>
        <translation>The map name is longer than 8 characters.</translation>
    </message>
    <message>
        <source>Имя карты не может содержать точку, «/» или «\».</source>
        <translation>A map name cannot contain a dot, “/” or “\”.</translation>
    </message>
</context>
<context>
    <name>MapPackage</name>
    <message>
        <source>Пакет карты %1 нельзя прочитать: нет прав.</source>
        <translation>Map package %1 cannot be read: permission denied.</translation>
    </message>
    <message>
        <source>Пакет карты %1 не является файлом.</source>
        <translation>Map package %1 is not a file.</translation>
    </message>
    <message>
        <source>Загрузка карты: %1</source>
        <translation>Loading map: %1</translation>
    </message>
    <message>
        <source>Упаковка карты: %1</source>
        <translation>Packing map: %1</translation>
    </message>
    <message>
        <source>«%1.qvm»</source>
        <translation>“%1.qvm”</translation>
    </message>
    <message>
        <source>Нет пакета карты %1.</source>
        <translation>There is no map package %1.</translation>
    </message>
    <message>
        <source>Пакет карты %1 поврежден.</source>
        <translation>Map package %1 is damaged.</translation>
    </message>
    <message>
        <source>В пакете %1 нет карты.</source>
        <translation>Package %1 holds no map.</translation>
    </message>
    <message>
        <source>В пакете %1 несколько карт.</source>
        <translation>Package %1 holds more than one map.</translation>
    </message>
    <message>
        <source>Карта в пакете %1 слишком велика.</source>
        <translation>The map in package %1 is too large.</translation>
    </message>
    <message>
        <source>Не удалось записать карту в папку maps.</source>
        <translation>The map could not be written to the maps folder.</translation>
    </message>
</context>
<context>
    <name>MapSave</name>
    <message>
        <source>Не удалось упаковать карту.</source>
        <translation>The map could not be packed.</translation>
    </message>
</context>
<context>
    <name>MapStatistics</name>
    <message>
        <source>Уровень: Легкий</source>
        <translation>Level: Easy</translation>
    </message>
    <message>
        <source>Уровень: Норм.</source>
        <translation>Level: Normal</translation>
    </message>
    <message>
        <source>Уровень: Тяжелый</source>
        <translation>Level: Hard</translation>
    </message>
</context>
<context>
    <name>PlanetEditing</name>
    <message>
        <source>Статус: Ваша</source>
        <translation>Owner: You</translation>
    </message>
    <message>
        <source>Статус: незав.</source>
        <translation>Owner: Independent</translation>
    </message>
    <message>
        <source>Статус: опан. 1</source>
        <translation>Owner: Opponent 1</translation>
    </message>
    <message>
        <source>Статус: опан. 2</source>
        <translation>Owner: Opponent 2</translation>
    </message>
    <message>
        <source>Статус: опан. 3</source>
        <translation>Owner: Opponent 3</translation>
    </message>
    <message>
        <source>Статус: опан. 4</source>
        <translation>Owner: Opponent 4</translation>
    </message>
    <message>
        <source>Статус: опан. 5</source>
        <translation>Owner: Opponent 5</translation>
    </message>
    <message>
        <source>Тип планеты: %1</source>
        <translation>Planet type: %1</translation>
    </message>
    <message>
        <source>Корабли: %1</source>
        <translation>Ships: %1</translation>
    </message>
    <message>
        <source>Ур. развития: %1</source>
        <translation>Development: %1</translation>
    </message>
    <message>
        <source>Ур. ресурсов: %1</source>
        <translation>Resources: %1</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Использование: %1 [ПАРАМЕТРЫ] [FILE.qvm]</source>
        <translation>Usage: %1 [OPTIONS] [FILE.qvm]</translation>
    </message>
    <message>
        <source>можно открыть только один файл карты</source>
        <translation>only one map file can be opened</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>Карта с таким именем уже существует. Заменить ее?</source>
        <translation>A map with this name already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>RunningCopy</name>
    <message>
        <source>уже запущена; её окно выведено вперёд</source>
        <translation>is already running; its window has been brought to the front</translation>
    </message>
    <message>
        <source>уже запущена, но не отвечает</source>
        <translation>is already running but does not answer</translation>
    </message>
</context>
<context>
    <name>SettingsCaptions</name>
    <message>
        <source>Уровень сложности: Легкий</source>
        <translation>Difficulty: Easy</translation>
    </message>
    <message>
        <source>Уровень сложности: Нормальный</source>
        <translation>Difficulty: Normal</translation>
    </message>
    <message>
        <source>Уровень сложности: Тяжелый</source>
        <translation>Difficulty: Hard</translation>
    </message>
    <message>
        <source>Оппоненты: %1</source>
        <translation>Opponents: %1</translation>
    </message>
    <message>
        <source>Количество планет: %1</source>
        <translation>Planets: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>Ваши</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Независимые</source>
        <translation>Independents</translation>
    </message>
    <message>
        <source>Оппонент 1</source>
        <translation>Opponent 1</translation>
    </message>
    <message>
        <source>Оппонент 2</source>
        <translation>Opponent 2</translation>
    </message>
    <message>
        <source>Оппонент 3</source>
        <translation>Opponent 3</translation>
    </message>
    <message>
        <source>Оппонент 4</source>
        <translation>Opponent 4</translation>
    </message>
    <message>
        <source>Оппонент 5</source>
        <translation>Opponent 5</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Планеты:</source>
        <translation>Planets:</translation>
    </message>
    <message>
        <source>Силы:</source>
        <translation>Forces:</translation>
    </message>
</context>
<context>
    <name>TextLanguage</name>
    <message>
        <source>ru</source>
        <comment>The language tag of this translation (the help pages, credits and map descriptions of that language are shown)</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Заменить карту</source>
        <translation>Replace the Map</translation>
    </message>
    <message>
        <source>Не заменять</source>
        <translation>Keep the Old Map</translation>
    </message>
    <message>
        <source>Имя карты:</source>
        <translation>Map name:</translation>
    </message>
    <message>
        <source>Описание карты:</source>
        <translation>Map description:</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Start a New Game</translation>
    </message>
    <message>
        <source>Выход из игры</source>
        <translation>Back to the Menu</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Статистика: щелчок открывает историю партии</source>
        <translation>Statistics: click to see the history of the game</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <source>Загрузить игру</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Следующий ход [Enter]</source>
        <translation>Next Turn [Enter]</translation>
    </message>
    <message>
        <source>Предыдущее</source>
        <translation>Previous Report</translation>
    </message>
    <message>
        <source>Следующее</source>
        <translation>Next Report</translation>
    </message>
    <message>
        <source>Сохранить карту</source>
        <translation>Save Map</translation>
    </message>
    <message>
        <source>Загрузить карту</source>
        <translation>Load Map</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>New Map</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Тип планеты: 0</source>
        <translation>Planet type: 0</translation>
    </message>
    <message>
        <source>Статус: незав.</source>
        <translation>Owner: Independent</translation>
    </message>
    <message>
        <source>Корабли: 10</source>
        <translation>Ships: 10</translation>
    </message>
    <message>
        <source>Ур. развития: 5</source>
        <translation>Development: 5</translation>
    </message>
    <message>
        <source>Ур. ресурсов: 5</source>
        <translation>Resources: 5</translation>
    </message>
    <message>
        <source>Название планеты:</source>
        <translation>Planet name:</translation>
    </message>
</context>
<context>
    <name>WindowPictures</name>
    <message>
        <source>Назад в меню</source>
        <translation>Back to Menu</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Игра на карте</source>
        <translation>Play a Map</translation>
    </message>
    <message>
        <source>Загрузить игру</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>Об игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Следующий ход</source>
        <translation>Next Turn</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>New Map</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Quorvane · Редактор карт</source>
        <translation>Quorvane · Map Editor</translation>
    </message>
</context>
<context>
    <name>frmLoad</name>
    <message>
        <source>Создание игры</source>
        <translation>Creating the game</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Saving the game</translation>
    </message>
    <message>
        <source>Идет загрузка игры</source>
        <translation>Loading the game</translation>
    </message>
</context>
<context>
    <name>frmStars</name>
    <message>
        <source>Игра не сохранена: нет места на диске</source>
        <translation>Game not saved: the disk is full</translation>
    </message>
    <message>
        <source>(папка программы)</source>
        <translation>(the program&apos;s folder)</translation>
    </message>
    <message>
        <source>(Ваша папка данных)</source>
        <translation>(your data folder)</translation>
    </message>
    <message>
        <source>Игра не сохранена: нет прав на запись</source>
        <translation>Game not saved: no permission to write</translation>
    </message>
    <message>
        <source>в папку программы</source>
        <translation>to the program&apos;s folder</translation>
    </message>
    <message>
        <source>в Вашу папку данных</source>
        <translation>to your data folder</translation>
    </message>
    <message>
        <source>Игра не сохранена: в папку программы</source>
        <translation>Game not saved to the program&apos;s folder:</translation>
    </message>
    <message>
        <source>Игра не сохранена: в Вашу папку данных</source>
        <translation>Game not saved to your data folder:</translation>
    </message>
    <message>
        <source>нельзя записать файл</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>Quorvane — космическая стратегия</source>
        <translation>Quorvane — space strategy</translation>
    </message>
</context>
<context>
    <name>quorvane::editor::EditorBoardWindow</name>
    <message>
        <source>QVEdit — вопрос</source>
        <translation>QVEdit — Question</translation>
    </message>
    <message>
        <source>Карта не сохранена. Хотите ее сохранить?</source>
        <translation>The map has not been saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>Планета</source>
        <translation>Planet</translation>
    </message>
</context>
<context>
    <name>quorvane::frmAbout</name>
    <message>
        <source>О программе Quorvane</source>
        <translation>About Quorvane</translation>
    </message>
</context>
<context>
    <name>quorvane::frmFile</name>
    <message>
        <source>Сохранение карты</source>
        <translation>Save Map</translation>
    </message>
    <message>
        <source>Загрузка карты</source>
        <translation>Load Map</translation>
    </message>
</context>
<context>
    <name>quorvane::frmHistory</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ход %1</source>
        <translation>Turn %1</translation>
    </message>
    <message>
        <source>История партии</source>
        <translation>Game History</translation>
    </message>
    <message>
        <source>Планеты</source>
        <translation>Planets</translation>
    </message>
    <message>
        <source>Силы</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Turn</translation>
    </message>
</context>
<context>
    <name>quorvane::frmMap</name>
    <message>
        <source>Выбор карты</source>
        <translation>Choose a Map</translation>
    </message>
    <message>
        <source>Сначала выберите карту в списке.</source>
        <translation>First choose a map in the list.</translation>
    </message>
</context>
<context>
    <name>quorvane::frmStars</name>
    <message>
        <source>Quorvane — вопрос</source>
        <translation>Quorvane — Question</translation>
    </message>
    <message>
        <source>Игра не сохранена. Хотите ее сохранить?</source>
        <translation>The game has not been saved. Do you want to save it?</translation>
    </message>
    <message>
        <source>Игра сохранена, но история партии</source>
        <translation>The game was saved, but its history</translation>
    </message>
    <message>
        <source>не записана</source>
        <translation>could not be written</translation>
    </message>
    <message>
        <source>История партии не открывается:</source>
        <translation>The game history cannot be opened:</translation>
    </message>
    <message>
        <source>нет библиотеки графика</source>
        <translation>the chart library is missing</translation>
    </message>
    <message>
        <source>Количество кораблей</source>
        <translation>Number of ships</translation>
    </message>
</context>
</TS>
