// Every window picture the generator draws. The build reads these lines to learn the files it makes
// and the tests check the files against them, so this is the one place a picture is listed (a
// panel's through its window's panel table, which the windows build their panels from).
//
// QV_PICTURE(window, element, kind, look, theme, width, height, caption)
//   kind Plain: <element>.png; Button: <element>-flat/-up/-down.png; MenuItem: <element>-0/-1.png
//   caption: the text drawn into the picture. Marked for translation (context "WindowPictures")
//   everywhere but in the program's name (look Title), so that the picture comes again in a set per
//   language, pictures/<language>/<window>/..., drawn with its translation
// QV_SCROLLBAR(window, element, theme, track width, track height, end width, thumb width, thumb height)
//   <element>-background.png (track), -left.png and -right.png (end pieces, track high), -thumb.png
// QV_PANELS(window, theme, table)
//   <element>.png of the panel look for each entry of the window's panel table (ui/BoardWindowPanels.h),
//   at the panel's size
// Keep each entry on one line: the build parses them with a regular expression.
// clang-format off

QV_PICTURE("stars", "imgSkin", Plain, GameSkin, Game, 1024, 740, "")
QV_PANELS("stars", Game, kStarsPanels)
QV_PICTURE("stars", "butSave", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Сохранить"))
QV_PICTURE("stars", "butLoad", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Загрузить"))
QV_PICTURE("stars", "butNew", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Новая игра"))
QV_PICTURE("stars", "butHelp", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Помощь"))
QV_PICTURE("stars", "butNext", Button, Caption, Game, 120, 30, QT_TRANSLATE_NOOP("WindowPictures", "Следующий ход"))
QV_PICTURE("stars", "butMin", Button, Minimise, Game, 16, 16, "")
QV_PICTURE("stars", "butExt", Button, Close, Game, 16, 16, "")
QV_PICTURE("stars", "butAy", Button, Confirm, Game, 30, 30, "")
QV_PICTURE("stars", "butAn", Button, Cancel, Game, 30, 30, "")
QV_PICTURE("stars", "butLeft", Button, ArrowLeft, Game, 24, 12, "")
QV_PICTURE("stars", "butRight", Button, ArrowRight, Game, 24, 12, "")
QV_SCROLLBAR("stars", "scrWrPl", Game, 120, 20, 12, 15, 16)

QV_PICTURE("load", "picture", Plain, GameProgress, Game, 350, 250, "")

QV_PICTURE("menu", "imgName", Plain, Title, Game, 400, 50, "Quorvane")
QV_PICTURE("menu", "imgFoto_1", Plain, Illustration, Game, 300, 300, "")
QV_PICTURE("menu", "imgNewG", MenuItem, Caption, Game, 200, 30, QT_TRANSLATE_NOOP("WindowPictures", "Новая игра"))
QV_PICTURE("menu", "imgNetG", MenuItem, Caption, Game, 200, 30, QT_TRANSLATE_NOOP("WindowPictures", "Игра на карте"))
QV_PICTURE("menu", "imgLoadG", MenuItem, Caption, Game, 200, 30, QT_TRANSLATE_NOOP("WindowPictures", "Загрузить игру"))
QV_PICTURE("menu", "imgAboutG", MenuItem, Caption, Game, 200, 30, QT_TRANSLATE_NOOP("WindowPictures", "Об игре"))
QV_PICTURE("menu", "imgExitG", MenuItem, Caption, Game, 200, 30, QT_TRANSLATE_NOOP("WindowPictures", "Выход"))

QV_PICTURE("about", "imgName", Plain, Title, Game, 400, 50, "Quorvane")
QV_PICTURE("about", "imgFoto_1", Plain, Illustration, Game, 300, 300, "")
QV_PICTURE("about", "imgExitG", MenuItem, Caption, Game, 200, 30, QT_TRANSLATE_NOOP("WindowPictures", "Назад в меню"))

QV_PICTURE("set", "imgSet", Plain, SettingsBackground, Game, 350, 200, "")
QV_PICTURE("set", "butGame", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Начать"))
QV_PICTURE("set", "butExit", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Выход"))
QV_SCROLLBAR("set", "scrLev", Game, 200, 14, 12, 15, 12)
QV_SCROLLBAR("set", "scrOpn", Game, 200, 14, 12, 15, 12)
QV_SCROLLBAR("set", "scrPlan", Game, 200, 14, 12, 15, 12)

QV_PICTURE("map", "picture", Plain, MapBackground, Game, 350, 350, "")
QV_PICTURE("map", "butGame", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Играть"))
QV_PICTURE("map", "butExit", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Выход"))

QV_PICTURE("notice", "butClose", Button, Caption, Game, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Закрыть"))

QV_PICTURE("editor", "imgSkin", Plain, EditorSkin, Editor, 1024, 740, "")
QV_PICTURE("editor", "imgTitle", Plain, EditorTitle, Editor, 1024, 22, QT_TRANSLATE_NOOP("WindowPictures", "Quorvane · Редактор карт"))
QV_PANELS("editor", Editor, kEditorPanels)
QV_PICTURE("editor", "butSave", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Сохранить"))
QV_PICTURE("editor", "butLoad", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Загрузить"))
QV_PICTURE("editor", "butNew", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Новая карта"))
QV_PICTURE("editor", "butMin", Button, Minimise, Editor, 16, 16, "")
QV_PICTURE("editor", "butExt", Button, Close, Editor, 16, 16, "")
QV_SCROLLBAR("editor", "scrPlSh", Editor, 120, 20, 5, 15, 16)
QV_SCROLLBAR("editor", "scrPlSt", Editor, 120, 20, 5, 15, 16)
QV_SCROLLBAR("editor", "scrPlSp", Editor, 120, 20, 5, 15, 16)
QV_SCROLLBAR("editor", "scrPlUl", Editor, 120, 20, 5, 15, 16)
QV_SCROLLBAR("editor", "scrPlUr", Editor, 120, 20, 5, 15, 16)
QV_SCROLLBAR("editor", "scrLev", Editor, 120, 20, 5, 15, 16)

QV_PICTURE("file", "butSave", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Сохранить"))
QV_PICTURE("file", "butCancel", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Отмена"))
QV_PICTURE("file", "butLoad", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Загрузить"))
QV_PICTURE("file", "butLCancel", Button, Caption, Editor, 100, 25, QT_TRANSLATE_NOOP("WindowPictures", "Отмена"))

QV_PICTURE("quest", "imgQuest", Plain, Question, Editor, 50, 50, "")
QV_PICTURE("quest", "btnYes", Button, Caption, Editor, 60, 20, QT_TRANSLATE_NOOP("WindowPictures", "Да"))
QV_PICTURE("quest", "btnNo", Button, Caption, Editor, 60, 20, QT_TRANSLATE_NOOP("WindowPictures", "Нет"))
QV_PICTURE("quest", "btnCancel", Button, Caption, Editor, 60, 20, QT_TRANSLATE_NOOP("WindowPictures", "Отмена"))

QV_PICTURE("ask", "imgQuest", Plain, Question, Game, 50, 50, "")
QV_PICTURE("ask", "btnYes", Button, Caption, Game, 60, 20, QT_TRANSLATE_NOOP("WindowPictures", "Да"))
QV_PICTURE("ask", "btnNo", Button, Caption, Game, 60, 20, QT_TRANSLATE_NOOP("WindowPictures", "Нет"))
QV_PICTURE("ask", "btnCancel", Button, Caption, Game, 60, 20, QT_TRANSLATE_NOOP("WindowPictures", "Отмена"))

QV_PICTURE("icons", "quorvane", Plain, GameIcon, Game, 256, 256, "")
QV_PICTURE("icons", "quorvane-16", Plain, GameIcon, Game, 16, 16, "")
QV_PICTURE("icons", "quorvane-22", Plain, GameIcon, Game, 22, 22, "")
QV_PICTURE("icons", "quorvane-24", Plain, GameIcon, Game, 24, 24, "")
QV_PICTURE("icons", "quorvane-32", Plain, GameIcon, Game, 32, 32, "")
QV_PICTURE("icons", "quorvane-36", Plain, GameIcon, Game, 36, 36, "")
QV_PICTURE("icons", "quorvane-48", Plain, GameIcon, Game, 48, 48, "")
QV_PICTURE("icons", "quorvane-64", Plain, GameIcon, Game, 64, 64, "")
QV_PICTURE("icons", "quorvane-72", Plain, GameIcon, Game, 72, 72, "")
QV_PICTURE("icons", "quorvane-96", Plain, GameIcon, Game, 96, 96, "")
QV_PICTURE("icons", "quorvane-128", Plain, GameIcon, Game, 128, 128, "")
QV_PICTURE("icons", "quorvane-192", Plain, GameIcon, Game, 192, 192, "")
QV_PICTURE("icons", "quorvane-512", Plain, GameIcon, Game, 512, 512, "")
QV_PICTURE("icons", "quorvane-1024", Plain, GameIcon, Game, 1024, 1024, "")
QV_PICTURE("icons", "qvedit", Plain, EditorIcon, Editor, 256, 256, "")
QV_PICTURE("icons", "qvedit-16", Plain, EditorIcon, Editor, 16, 16, "")
QV_PICTURE("icons", "qvedit-22", Plain, EditorIcon, Editor, 22, 22, "")
QV_PICTURE("icons", "qvedit-24", Plain, EditorIcon, Editor, 24, 24, "")
QV_PICTURE("icons", "qvedit-32", Plain, EditorIcon, Editor, 32, 32, "")
QV_PICTURE("icons", "qvedit-36", Plain, EditorIcon, Editor, 36, 36, "")
QV_PICTURE("icons", "qvedit-48", Plain, EditorIcon, Editor, 48, 48, "")
QV_PICTURE("icons", "qvedit-64", Plain, EditorIcon, Editor, 64, 64, "")
QV_PICTURE("icons", "qvedit-72", Plain, EditorIcon, Editor, 72, 72, "")
QV_PICTURE("icons", "qvedit-96", Plain, EditorIcon, Editor, 96, 96, "")
QV_PICTURE("icons", "qvedit-128", Plain, EditorIcon, Editor, 128, 128, "")
QV_PICTURE("icons", "qvedit-192", Plain, EditorIcon, Editor, 192, 192, "")
QV_PICTURE("icons", "qvedit-512", Plain, EditorIcon, Editor, 512, 512, "")
QV_PICTURE("icons", "qvedit-1024", Plain, EditorIcon, Editor, 1024, 1024, "")

// clang-format on
