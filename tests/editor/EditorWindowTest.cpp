/*
 * Drives the editor window as a user would and checks the map behind it. The fixture owns the map,
 * and puts functions in place of the map dialog and the save question that record each call and
 * return what the test has chosen. Presses, bar changes, keys and map files go in; planet records,
 * side and planet counts, labels, pictures and the unsaved mark are read back. A test that writes
 * planets straight into the map calls mLoadForm before it relies on the window's drawing or
 * counts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>
#include <set>

#include "board/BoardWidget.h"
#include "editor/EditorBoardWindow.h"
#include "editor/EditorLayout.h"
#include "maps/MapPackage.h"
#include "saves/RecordingMapView.h"
#include "saves/SaveFile.h"
#include "support/ProgramRegistry.h"
#include "support/RecordingViews.h"
#include "ui/HelpWindow.h"
#include "ui/PicturePanel.h"
#include "ui/WindowPictures.h"

namespace quorvane::editor {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

// Typing into a box, one key a character (QTest's key clicks know only Latin letters).
void Type(QWidget* box, const QString& text) {
  for (QChar c : text) {
    // The key code carries no meaning here; a line edit inserts the text of the event, so Cyrillic
    // and other letters get in as well.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}

// One opening of the map dialog, as the window asked for it. The fixture appends one for each
// call, so the order of the list is the order of the calls.
struct DialogCall {
  FileDialogMode mode;
  QString summary;
};

// Where a planet's values stand, as one comparable line.
std::string Fields(const Planet& p) {
  // The place (X, Y) and the closing flags are left out, so records that differ only there give
  // the same line. Absent planets are written in full too, which shows what a removal leaves
  // behind.
  return p.Name + (p.Present ? " present" : " absent") + " picture " + std::to_string(p.Picture) + " owner " +
         std::to_string(p.Owner) + " ships " + std::to_string(p.Ships) + " development " +
         std::to_string(p.Development) + " resources " + std::to_string(p.Resources);
}

class EditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = std::make_unique<GameState>();
    window_ = std::make_unique<EditorBoardWindow>(
        *map_, testing::ProgramRegistry(), kFolder,
        [this](QWidget* owner, FileDialogMode mode, const QString& summary, MapDialogContext& context) {
          EXPECT_EQ(owner, window_.get());
          // The dialog must get the very map being edited and not a copy, or a loaded map would
          // not reach the window.
          EXPECT_EQ(&context.map, map_.get());
          dialogs_.push_back({mode, summary});
          return dialogDone_;
        });
    window_->SetAskToSave([this](QWidget*) {
      ++questions_;
      return answer_;
    });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QWidget* Board() { return Child<QWidget>("picGameB"); }
  template <typename T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  std::string Caption(const char* label) { return Child<QLabel>(label)->text().toStdString(); }
  int Value(const char* bar) { return Child<QWidget>(bar)->property("value").toInt(); }
  // As the user's change: the bar raises Change.
  void SetValue(const char* bar, int value) { Child<QWidget>(bar)->setProperty("value", value); }

  // Cell 550 starts at (721, 631) and (746, 656) still belongs to it, so a cell takes presses over
  // 26 pixels each way and 14 lands near its middle.
  static QPoint InCell(int cell) { return {CornerX(ColumnOfCell(cell)) + 14, CornerY(RowOfCell(cell)) + 14}; }
  void Press(int cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Board(), button, {}, InCell(cell));
  }
  void Click(const char* button) {
    QTest::mouseMove(Child<QWidget>(button), {8, 8});
    QTest::mouseClick(Child<QWidget>(button), Qt::LeftButton, {}, {8, 8});
  }

  bool PanelShown() {
    // The twelve parts must be shown or hidden together; only then can the first bar answer for
    // the whole panel.
    for (const char* name : {"scrPlSh", "scrPlSt", "scrPlSp", "scrPlUl", "scrPlUr", "lblPlSh", "lblPlSt",
                             "lblPlSp", "lblPlUl", "lblPlUr", "lblPlNm", "txtPlNm"}) {
      EXPECT_EQ(Child<QWidget>(name)->isVisible(), Child<QWidget>("scrPlSh")->isVisible()) << name;
    }
    return Child<QWidget>("scrPlSh")->isVisible();
  }

  // Which owners' rows the statistics panel shows: a row is shown where its line differs from
  // the cleared panel.
  std::vector<int> StatisticsRows() {
    const PicturePanel cleared(nullptr, Child<PicturePanel>("picGameSP")->geometry(),
                               LoadWindowPicture(kFolder, kEditorPictures, "picGameSP"));
    const QImage& shown = Child<PicturePanel>("picGameSP")->Picture();
    std::vector<int> rows;
    for (int owner = 0; owner < kSideCount; ++owner) {
      // The row of owner n starts at 25 + 12 * n and is 11 high: owner 0 has 25 to 35 and owner 6
      // has 97 to 107. The one line left between two rows belongs to neither.
      const QRect line(0, 25 + 12 * owner, 125, 11);
      if (shown.copy(line) != cleared.Picture().copy(line)) rows.push_back(owner);
    }
    return rows;
  }

  QImage CellPicture(int cell) {
    // Taken from the painted widget and not from the map, so it tells whether a change has reached
    // the screen.
    return Board()->grab().toImage().copy(
        QRect(CornerX(ColumnOfCell(cell)), CornerY(RowOfCell(cell)), kSpriteSize, kSpriteSize));
  }

  // Declared before the window, which works on this very map, so that it is destroyed after it.
  std::unique_ptr<GameState> map_;
  std::unique_ptr<EditorBoardWindow> window_;
  std::vector<DialogCall> dialogs_;
  // What the map dialog returns and the save question answers, and how often it was asked.
  bool dialogDone_ = false;
  // With Discard as the standing answer, a test that does not care about the question is not held
  // up by it.
  SaveAnswer answer_ = SaveAnswer::Discard;
  int questions_ = 0;
};

TEST_F(EditorWindowTest, IsABorderlessWindowWithItsBarsRangesAndTooltips) {
  EXPECT_EQ(window_->geometry().size(), QSize(1024, 740));
  EXPECT_TRUE(window_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Child<QWidget>("butSave")->property("ToolTipText").toString(), "Сохранить карту");
  EXPECT_EQ(Child<QWidget>("scrPlSp")->property("Max").toInt(), 99);
  EXPECT_EQ(Child<QWidget>("scrPlSh")->property("LargeChange").toInt(), 5);
}

TEST_F(EditorWindowTest, StartsWithAnEmptyBoardDifficultyOneAndOnlyTheIndependentsRows) {
  for (const Planet& planet : map_->Planets) ASSERT_FALSE(planet.Present);
  EXPECT_EQ(map_->Difficulty, 1);
  EXPECT_EQ(Value("scrLev"), 1);
  EXPECT_EQ(Caption("lblLevel"), "Уровень: Легкий");
  EXPECT_EQ(map_->ActiveSides, 0);
  EXPECT_EQ(map_->PlanetCount, 0);
  // The independents' row is shown even when they have no planet; the other rows appear only with
  // their sides.
  EXPECT_EQ(StatisticsRows(), std::vector<int>({1}));
  EXPECT_FALSE(PanelShown());
  // No cell is chosen yet; the board's cells count from 1.
  EXPECT_EQ(window_->Editor().SelectedCell, 0);
  // The last cell has its place although no planet stands there: places come from the board's
  // geometry and not from creating a planet.
  EXPECT_EQ(map_->Planets[550].X, 721);
  EXPECT_EQ(map_->Planets[550].Y, 631);
}

TEST_F(EditorWindowTest, PressesCreateChooseAndRemovePlanets) {
  // One action and the state it must leave. The steps run on one window, each from the board the
  // step before left, so their order matters. In these steps activeSides is the highest opponent's
  // owner number present: 5 for owner 5, even with nobody between. It is 1 when the player stands
  // without opponents and 0 when only independents are left.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::pair<int, std::string>> records;
    bool panelShown;
    int activeSides;
    int planetCount;
    std::vector<int> rows;
  };
  const std::vector<Step> steps = {
      {"left press on an empty cell creates an independent planet",
       [&] { Press(30); },
       {{30, "Планета present picture 0 owner 1 ships 10 development 5 resources 5"}},
       true,
       0,
       1,
       {1}},
      {"the bars write into it",
       [&] {
         SetValue("scrPlSh", 7);
         SetValue("scrPlSp", 42);
         SetValue("scrPlUl", 2);
         SetValue("scrPlUr", 9);
         // The blanks around the name are cut off when it is stored. The box keeps its text, and
         // the next new planet takes its name from there.
         Child<QLineEdit>("txtPlNm")->setText("  Кему ");
       },
       {{30, "Кему present picture 7 owner 1 ships 42 development 2 resources 9"}},
       true,
       0,
       1,
       {1}},
      {"owner 0 makes it the player's",
       [&] { SetValue("scrPlSt", 0); },
       {{30, "Кему present picture 7 owner 0 ships 42 development 2 resources 9"}},
       true,
       1,
       1,
       {0, 1}},
      {"a new planet takes the defaults and the name in the box",
       [&] { Press(200); },
       {{30, "Кему present picture 7 owner 0 ships 42 development 2 resources 9"},
        {200, "Кему present picture 0 owner 1 ships 10 development 5 resources 5"}},
       true,
       1,
       2,
       {0, 1}},
      {"owner 5 (opponent 4) shows the rows of opponents 1 to 4",
       [&] { SetValue("scrPlSt", 5); },
       {{200, "Кему present picture 0 owner 5 ships 10 development 5 resources 5"}},
       true,
       5,
       2,
       {0, 1, 2, 3, 4, 5}},
      {"choosing a planet writes nothing back",
       [&] { Press(30); },
       {{30, "Кему present picture 7 owner 0 ships 42 development 2 resources 9"},
        {200, "Кему present picture 0 owner 5 ships 10 development 5 resources 5"}},
       true,
       5,
       2,
       {0, 1, 2, 3, 4, 5}},
      {"removing the last planet of opponent 4 hides its rows",
       [&] { Press(200, Qt::RightButton); },
       {{200, "Кему absent picture 0 owner 5 ships 10 development 5 resources 5"}},
       false,
       1,
       1,
       {0, 1}},
      {"a right press on an empty cell only hides the panel",
       [&] {
         // The removal before has hidden the panel, so a planet is chosen again to give the right
         // press something to hide.
         Press(30);
         Press(400, Qt::RightButton);
       },
       {{30, "Кему present picture 7 owner 0 ships 42 development 2 resources 9"},
        {400, " absent picture 0 owner 0 ships 0 development 0 resources 0"}},
       false,
       1,
       1,
       {0, 1}},
      {"a middle press removes too",
       [&] { Press(30, Qt::MiddleButton); },
       {{30, "Кему absent picture 7 owner 0 ships 42 development 2 resources 9"}},
       false,
       0,
       0,
       {1}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // A removal clears only the present flag; owner, ships and the rest stay in the record, so the
    // counts must go by the flag and not by the owner.
    for (const auto& [cell, fields] : step.records) EXPECT_EQ(Fields(map_->Planets[cell]), fields) << cell;
    EXPECT_EQ(PanelShown(), step.panelShown);
    EXPECT_EQ(map_->ActiveSides, step.activeSides);
    EXPECT_EQ(map_->PlanetCount, step.planetCount);
    EXPECT_EQ(StatisticsRows(), step.rows);
  }
  // The chosen cell stays at 30 after its planet is removed and does not go back to 0.
  EXPECT_EQ(window_->Editor().SelectedCell, 30);
}

TEST_F(EditorWindowTest, ChoosingShowsThePlanetsValuesWithoutChangingOrRedrawingIt) {
  // After the name and the present flag the values are picture, X, Y, development, resources,
  // owner, ships and three flags.
  map_->Planets[64] = Planet{"Альфа", true, 12, 0, 0, 3, 8, 4, 77, false, false, false};
  // The planet was put into the map directly, so the window has to read the map again before it
  // draws and counts it.
  window_->mLoadForm();
  Press(10);  // the bars now hold a new planet's values
  // The record no longer matches its drawing, so a redraw would show.
  map_->Planets[64].Ships = 5;
  // The board still shows the planet as drawn with 77 ships, while the record now says 5.
  const QImage before = CellPicture(64);
  Press(64);
  // Filling the bars changes their values one after another. If those changes were written back,
  // the record would pick up values of the planet made in cell 10, such as its 10 ships or its
  // owner 1.
  EXPECT_EQ(Fields(map_->Planets[64]), "Альфа present picture 12 owner 4 ships 5 development 3 resources 8");
  EXPECT_EQ(CellPicture(64), before);
  EXPECT_EQ(std::vector<int>(
                {Value("scrPlSh"), Value("scrPlSt"), Value("scrPlSp"), Value("scrPlUl"), Value("scrPlUr")}),
            std::vector<int>({12, 4, 5, 3, 8}));
  EXPECT_EQ(Caption("lblPlSh"), "Тип планеты: 12");
  // Opponents count from owner 2, so owner 4 reads as opponent 3.
  EXPECT_EQ(Caption("lblPlSt"), "Статус: опан. 3");
  EXPECT_EQ(Caption("lblPlSp"), "Корабли: 5");
  EXPECT_EQ(Caption("lblPlUl"), "Ур. развития: 3");
  EXPECT_EQ(Caption("lblPlUr"), "Ур. ресурсов: 8");
  EXPECT_EQ(Child<QLineEdit>("txtPlNm")->text(), "Альфа");
  EXPECT_EQ(window_->Editor().SelectedCell, 64);
}

// A map file can hold values beyond the bars' ranges: the bars show them clamped, the labels follow
// the bars, and the record keeps what it holds.
TEST_F(EditorWindowTest, ChoosingAPlanetBeyondTheBarsRangesKeepsItsRecord) {
  map_->Planets[64] = Planet{"Гамма", true, 25, 0, 0, 12, 11, 9, 150, false, false, false};
  window_->mLoadForm();
  // Makes a new independent planet, which sets the status label to the text that is still there at
  // the end of the test.
  Press(10);
  Press(64);
  EXPECT_EQ(Fields(map_->Planets[64]),
            "Гамма present picture 25 owner 9 ships 150 development 12 resources 11");
  // Picture 25 shows as 19, owner 9 as 6, ships 150 as 99, development 12 and resources 11 as 10.
  // None of these may flow back into the record, or choosing a planet would alter a loaded map.
  EXPECT_EQ(std::vector<int>(
                {Value("scrPlSh"), Value("scrPlSt"), Value("scrPlSp"), Value("scrPlUl"), Value("scrPlUr")}),
            std::vector<int>({19, 6, 99, 10, 10}));
  EXPECT_EQ(Caption("lblPlSh"), "Тип планеты: 19");
  EXPECT_EQ(Caption("lblPlSt"), "Статус: незав.");  // no side has owner 9: the label stays
  EXPECT_EQ(Caption("lblPlSp"), "Корабли: 99");
  EXPECT_EQ(Caption("lblPlUl"), "Ур. развития: 10");
  EXPECT_EQ(Caption("lblPlUr"), "Ур. ресурсов: 10");
}

TEST_F(EditorWindowTest, PressesAtTheBoardsOuterEdgeDoNothing) {
  // The last column ends at x 746 and the last row at y 656, so 747 and 657 are the first pixels
  // outside. The last point lies left of the first column.
  for (const QPoint at :
       {QPoint(747, 100), QPoint(750, 100), QPoint(100, 657), QPoint(100, 660), QPoint(0, 50)}) {
    QTest::mouseClick(Board(), Qt::LeftButton, {}, at);
    EXPECT_EQ(map_->PlanetCount, 0) << at.x() << "," << at.y();
  }
  // The last pixel of the last cell still counts as the board.
  QTest::mouseClick(Board(), Qt::LeftButton, {}, {746, 656});
  EXPECT_TRUE(map_->Planets[550].Present);
}

TEST_F(EditorWindowTest, DraggingTheOwnerThumbRecoloursThePlanetWhileItMoves) {
  Press(30);
  QWidget* thumb = Child<QWidget>("scrPlSt")->findChild<QWidget*>("picTHUMB");
  ASSERT_NE(thumb, nullptr);
  std::vector<int> owners;
  QTest::mousePress(thumb, Qt::LeftButton, {}, {5, 8});
  // Each move is 10 pixels right of where the thumb was grabbed, so the thumb follows step by step.
  for (int step = 0; step < 12; ++step) {
    QTest::mouseMove(thumb, {15, 8});
    // Read after each move and not after the release, because the owner must be written while the
    // thumb is still held.
    owners.push_back(map_->Planets[30].Owner);
  }
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, {5, 8});
  // The drag goes on until the thumb can follow no further, and the owner ends at the bar's
  // highest value.
  EXPECT_EQ(map_->Planets[30].Owner, 6);
  // More than two different owners mean that values between the first and the last were written on
  // the way.
  EXPECT_GT(std::set<int>(owners.begin(), owners.end()).size(), 2u);
  EXPECT_EQ(Caption("lblPlSt"), "Статус: опан. 5");
  EXPECT_EQ(map_->ActiveSides, 6);
}

TEST_F(EditorWindowTest, NameBoxRefusesAnEleventhCharacterAndStoresBlanksAsEmpty) {
  Press(30);
  QLineEdit* box = Child<QLineEdit>("txtPlNm");
  box->clear();
  // Ten letters are the most that typing may put in; the next one must change neither the box nor
  // the record.
  Type(box, "Абвгдежзий");
  Type(box, "к");
  EXPECT_EQ(box->text(), "Абвгдежзий");
  EXPECT_EQ(map_->Planets[30].Name, "Абвгдежзий");
  // A character the map file cannot hold is refused too.
  QTest::keyClick(box, Qt::Key_Backspace);
  Type(box, "日");
  EXPECT_EQ(map_->Planets[30].Name, "Абвгдежзи");
  box->clear();
  // A name of blanks only is trimmed down to nothing.
  Type(box, "   ");
  EXPECT_EQ(map_->Planets[30].Name, "");
}

TEST_F(EditorWindowTest, ALongNameFromAMapStaysWholeWhenChosen) {
  // The name has 17 letters, more than the ten that can be typed. The limit holds for typing only:
  // filling the box must not cut the record.
  map_->Planets[64] = Planet{"Длинноеимяпланеты", true, 1, 0, 0, 3, 8, 1, 7, false, false, false};
  window_->mLoadForm();
  Press(64);
  EXPECT_EQ(map_->Planets[64].Name, "Длинноеимяпланеты");
  QLineEdit* box = Child<QLineEdit>("txtPlNm");
  // Puts the cursor at the end without a selection, so that Backspace takes one letter and not the
  // whole text.
  box->end(false);
  QTest::keyClick(box, Qt::Key_Backspace);
  // An edit stores the box's whole text, 16 letters here, and does not cut it down to ten.
  EXPECT_EQ(map_->Planets[64].Name, "Длинноеимяпланет");
}

TEST_F(EditorWindowTest, SaveAndLoadOpenTheMapDialogWithTheSummary) {
  Press(30);
  SetValue("scrPlSt", 0);
  Press(31);
  SetValue("scrPlSt", 3);
  // The two planets belong to the player and to owner 3. The summary counts the opponents that
  // have planets, so it says 1, although owner 3 is the second opponent. Its word for level 3
  // differs from the one in the level label.
  const std::pair<int, const char*> levels[] = {
      {1, "Оппонентов: 1, уровень: легкий, планет: 2.\r\n"},
      {2, "Оппонентов: 1, уровень: нормальный, планет: 2.\r\n"},
      {3, "Оппонентов: 1, уровень: сложный, планет: 2.\r\n"},
  };
  for (const auto& [level, summary] : levels) {
    SetValue("scrLev", level);
    Click("butSave");
    ASSERT_FALSE(dialogs_.empty());
    EXPECT_EQ(dialogs_.back().mode, FileDialogMode::Save);
    EXPECT_EQ(dialogs_.back().summary.toStdString(), summary);
  }
  EXPECT_EQ(Caption("lblLevel"), "Уровень: Тяжелый");
  // The dialog has returned false for the three saves, so the map still counts as unsaved. The
  // load therefore asks first, and the standing answer Discard lets it go on.
  Click("butLoad");
  EXPECT_EQ(dialogs_.back().mode, FileDialogMode::Load);
  EXPECT_EQ(dialogs_.size(), 4u);
}

TEST_F(EditorWindowTest, NewMapEmptiesTheBoardAndKeepsTheDifficulty) {
  // Taken before any planet is drawn, to compare with the cell after the board is emptied.
  const QImage empty = CellPicture(30);
  Press(30);
  SetValue("scrPlSt", 2);
  SetValue("scrLev", 3);
  // Set to values of its own, so that the check below can tell whether a new map leaves it alone.
  map_->StartShips = {25, 15, 20, 20, 0, 0, 0};
  Click("butNew");
  for (const Planet& planet : map_->Planets)
    ASSERT_EQ(Fields(planet), " absent picture 0 owner 0 ships 0 development 0 resources 0");
  // The records are emptied but get their places again: cell 30 is column 1, row 7, with both
  // counted from 0.
  EXPECT_EQ(map_->Planets[30].X, CornerX(1));
  EXPECT_EQ(map_->Planets[30].Y, CornerY(7));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(map_->Difficulty, 3);
  EXPECT_EQ(Caption("lblLevel"), "Уровень: Тяжелый");
  EXPECT_EQ(map_->StartShips[0], 25);
  EXPECT_EQ(StatisticsRows(), std::vector<int>({1}));
  EXPECT_EQ(CellPicture(30), empty);
}

TEST_F(EditorWindowTest, LoadFormDrawsAtTheGeometrysPlacesWhateverTheRecordsHold) {
  // The place (400, 400) is wrong on purpose: loading the form must replace it by the corner of
  // cell 30 and draw the planet there.
  map_->Planets[30] = Planet{"Кему", true, 5, 400, 400, 3, 3, 2, 20, false, false, false};
  // An absent planet with a picture and an owner, which must not be drawn.
  map_->Planets[31] = Planet{"Нет", false, 5, 0, 0, 3, 3, 2, 20, false, false, false};
  map_->Difficulty = 7;
  const QImage empty = Board()->grab().toImage();
  window_->mLoadForm();
  EXPECT_EQ(map_->Planets[30].X, CornerX(1));
  EXPECT_EQ(map_->Planets[30].Y, CornerY(7));
  const QImage drawn = Board()->grab().toImage();
  const QRect sprite(CornerX(1), CornerY(7), kSpriteSize, kSpriteSize);
  // Cells run down the columns, so cell 31 lies one row below cell 30.
  const QRect absent(CornerX(1), CornerY(8), kSpriteSize, kSpriteSize);
  // Where the sprite would land if the record's own X and Y were used.
  const QRect elsewhere(400, 400, kSpriteSize, kSpriteSize);
  EXPECT_NE(drawn.copy(sprite), empty.copy(sprite));
  EXPECT_EQ(drawn.copy(absent), empty.copy(absent));
  EXPECT_EQ(drawn.copy(elsewhere), empty.copy(elsewhere));
  // A difficulty a file can hold is clamped by the selector.
  EXPECT_EQ(map_->Difficulty, 3);
  // The one planet present belongs to owner 2, and the highest opponent sets the number.
  EXPECT_EQ(map_->ActiveSides, 2);
}

TEST_F(EditorWindowTest, HoveringShowsThePlanetInTheInfoPanel) {
  // The panel's background without text, which is what it must show over an empty cell.
  const PicturePanel cleared(nullptr, Child<PicturePanel>("picGameS")->geometry(),
                             LoadWindowPicture(kFolder, kEditorPictures, "picGameS"));
  Press(30);
  QTest::mouseMove(Board(), InCell(31));
  EXPECT_EQ(Child<PicturePanel>("picGameS")->Picture(), cleared.Picture());
  QTest::mouseMove(Board(), InCell(30));
  EXPECT_NE(Child<PicturePanel>("picGameS")->Picture(), cleared.Picture());
  // Moves over the outer edge leave the panel as it is.
  QTest::mouseMove(Board(), {748, 100});
  EXPECT_NE(Child<PicturePanel>("picGameS")->Picture(), cleared.Picture());
}

}  // namespace
}  // namespace quorvane::editor

namespace quorvane::editor {
namespace {

TEST_F(EditorWindowTest, ReadingAMapRebuildsTheWindowAndLeavesThePanelBound) {
  // A second map, apart from the one the window edits, so the loaded values can only come through
  // the file.
  auto written = std::make_unique<GameState>();
  written->Difficulty = 2;
  written->StartShips = {25, 15, 20, 20, 0, 0, 0};
  written->Planets[30] = Planet{"Кему", true, 5, 1, 1, 3, 3, 4, 20, false, false, false};
  written->Planets[64] = Planet{"Альфа", true, 9, 1, 1, 3, 3, 0, 50, false, false, false};
  // The window serves as the map view for writing as well as for reading.
  const QByteArray mapFile = WriteMapFile(*written, *window_);

  Press(30);  // chosen before the map is read
  // Different from the file's 2, so that the level label can only be right if the reading has set
  // it.
  SetValue("scrLev", 3);
  ASSERT_EQ(ReadMapFile(*map_, *window_, mapFile), FileResult::Done);
  EXPECT_EQ(map_->Difficulty, 2);
  EXPECT_EQ(Caption("lblLevel"), "Уровень: Норм.");
  // The file holds owners 4 and 0, and the highest opponent gives 4.
  EXPECT_EQ(map_->ActiveSides, 4);
  EXPECT_EQ(map_->PlanetCount, 2);
  // The written record had X at 1; after the reading the place is the cell's corner.
  EXPECT_EQ(map_->Planets[30].X, CornerX(1));
  EXPECT_TRUE(PanelShown());
  // Still bound to the chosen cell: a change writes the panel into the loaded planet there.
  SetValue("scrPlSp", 77);
  // One bar's change writes the whole panel. It still holds the values of the planet made before
  // the reading, so name, picture, owner and levels of the loaded planet are replaced along with
  // the ships.
  EXPECT_EQ(Fields(map_->Planets[30]),
            "Планета present picture 0 owner 1 ships 77 development 5 resources 5");
  EXPECT_EQ(map_->StartShips[0], 25);
}

}  // namespace
}  // namespace quorvane::editor

namespace quorvane::editor {
namespace {

// The editor's roads to another map leave nothing of the map before on the board: it looks as a
// fresh draw of the new map does.
TEST_F(EditorWindowTest, ANewOrLoadedMapIsDrawnAsIfFresh) {
  auto written = std::make_unique<GameState>();
  written->Difficulty = 1;
  written->Planets[64] = Planet{"Альфа", true, 9, 1, 1, 3, 3, 0, 50, false, false, false};
  written->Planets[200] = Planet{"Бета", true, 4, 1, 1, 3, 3, 2, 7, false, false, false};
  const QByteArray mapFile = WriteMapFile(*written, *window_);

  // Each road must end with the map replaced. The loop fills the board anew before each of them,
  // so neither depends on the other.
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"new map", [this] { Click("butNew"); }},
      {"load", [&] { ASSERT_EQ(ReadMapFile(*map_, *window_, mapFile), FileResult::Done); }},
  };
  for (const auto& [road, take] : roads) {
    SCOPED_TRACE(road);
    // The map before: planets of every owner, the last one chosen and recoloured.
    for (int cell = 1; cell <= 40; ++cell) {
      // The cells are 13, 26 and so on up to 520, spread over the board, and the remainder gives
      // each side its turn as owner.
      Press(cell * 13);
      SetValue("scrPlSt", cell % kSideCount);
    }
    take();
    // A second painter on the same map is the measure. The boards are cleared and bound before the
    // planets are drawn, so nothing from the window's own drawing can get into it.
    BoardPainter fresh(*map_, BoardPictures::Load(kFolder));
    fresh.ClearBoards();
    fresh.BindBoardPictures();
    fresh.DrawAllPlanets();
    // QImage treats pictures of different formats as unequal whatever their pixels, so both are
    // brought to one format.
    EXPECT_EQ(Board()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              fresh.VisibleBoard().convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(EditorWindowTest, TheWidestTextsFitTheirLabelsAndPanels) {
  // The texts are written out here and measured with each label's own font, so the widget need not
  // show them.
  const std::pair<const char*, std::vector<QString>> labels[] = {
      {"lblPlSh", {"Тип планеты: 19"}},
      {"lblPlSt", {"Статус: Ваша", "Статус: незав.", "Статус: опан. 5"}},
      {"lblPlSp", {"Корабли: 99"}},
      {"lblPlUl", {"Ур. развития: 10"}},
      {"lblPlUr", {"Ур. ресурсов: 10"}},
      {"lblPlNm", {"Название планеты:"}},
      {"lblLevel", {"Уровень: Легкий", "Уровень: Норм.", "Уровень: Тяжелый"}},
  };
  for (const auto& [name, texts] : labels) {
    QLabel* label = Child<QLabel>(name);
    for (const QString& text : texts)
      EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width()) << text.toStdString();
  }
  // The number before each text is the x at which it starts, so start and width together must stay
  // within the panel.
  const std::pair<const char*, std::vector<std::pair<double, QString>>> panels[] = {
      {"picGameSP", {{25, "Статистика"}, {1, "Независимые: 550"}, {1, "Оппонент 5: 32767"}}},
      {"picGameS", {{1, "Ст.: Независимость"}, {1, "Корабли: 99"}, {1, "Развитие: 10"}, {1, "Ресурсы: 10"}}},
  };
  for (const auto& [name, texts] : panels) {
    PicturePanel* panel = Child<PicturePanel>(name);
    for (const auto& [x, text] : texts)
      EXPECT_LE(x + panel->TextWidth(text), panel->width()) << text.toStdString();
  }
  // A ten-letter name of wide letters, with the box's margins; one of only Ж and Ш scrolls while typed.
  EXPECT_LE(Child<QLineEdit>("txtPlNm")->fontMetrics().horizontalAdvance("Жемчужница"),
            Layout().nameBox.place.width() - 6);
}

// The title with a long name (ten wide letters as the name box allows, or longer from a file) and
// the rows below it stay inside the info panel: no text reaches its right edge.
TEST_F(EditorWindowTest, LongNamesStayInsideTheInfoPanel) {
  const PicturePanel cleared(nullptr, Child<PicturePanel>("picGameS")->geometry(),
                             LoadWindowPicture(kFolder, kEditorPictures, "picGameS"));
  const PicturePanel* panel = Child<PicturePanel>("picGameS");
  for (const char* name : {"Жемчужница", "ШШШШШШШШШШ", "ЩМЩМЩМЩМЩМ", "ШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМШЖЩМ"}) {
    SCOPED_TRACE(name);
    // Development and resources of 10, owner 6 and 99 ships are the top values of their bars, so
    // the rows are tested at full figures as well.
    map_->Planets[30] = Planet{name, true, 1, 0, 0, 10, 10, 6, 99, false, false, false};
    // The pointer leaves for an empty cell and comes back, so that the panel is filled from the
    // new record.
    QTest::mouseMove(Board(), InCell(31));
    QTest::mouseMove(Board(), InCell(30));
    const QImage& shown = panel->Picture();
    // The title's band and each row's band: drawn into, and clear at the right edge.
    for (const auto& [top, height] : {std::pair{1, 13}, {15, 12}, {27, 12}, {39, 12}, {51, 12}}) {
      // The title's band covers y 1 to 13, and the four rows start at 15, 27, 39 and 51.
      const QRect band(0, top, shown.width(), height);
      // Without this check an empty panel would pass the one for the edge.
      EXPECT_NE(shown.copy(band), cleared.Picture().copy(band)) << top;
      const QRect edge(shown.width() - 1, top, 1, height);
      EXPECT_EQ(shown.copy(edge), cleared.Picture().copy(edge)) << top;
    }
  }
}

}  // namespace
}  // namespace quorvane::editor

namespace quorvane::editor {
namespace {

// The keyboard on the board: the cursor shows at the first arrow, Space acts as a left press,
// Delete removes the chosen planet.
TEST_F(EditorWindowTest, TheKeyboardCreatesChoosesAndRemovesPlanets) {
  Board()->setFocus();
  QTest::keyClick(Board(), Qt::Key_Right);  // shows the cursor on the first cell
  for (int i = 0; i < 3; ++i) QTest::keyClick(Board(), Qt::Key_Right);
  QTest::keyClick(Board(), Qt::Key_Down);
  // The first arrow only showed the cursor at column 0, row 0. Three more to the right and one
  // down lead to column 3, row 1.
  const int cell = CellAt(3, 1);
  EXPECT_EQ(static_cast<BoardWidget*>(Board())->CursorCell(), cell);
  QTest::keyClick(Board(), Qt::Key_Space);
  EXPECT_TRUE(map_->Planets[cell].Present);
  EXPECT_EQ(window_->Editor().SelectedCell, cell);
  EXPECT_TRUE(PanelShown());

  // Delete acts on the planet that Space has just chosen.
  QTest::keyClick(Board(), Qt::Key_Delete);
  EXPECT_FALSE(map_->Planets[cell].Present);
  EXPECT_FALSE(PanelShown());
}

// F1 opens the same help pages as the game's «Помощь», at their contents.
TEST_F(EditorWindowTest, F1OpensTheHelpAtItsContents) {
  QTest::keyClick(window_.get(), Qt::Key_F1);
  HelpWindow* help = nullptr;
  // The help is a top-level window of its own, so it is sought among the application's windows;
  // hidden ones do not count.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<HelpWindow*>(widget); shown && shown->isVisible()) help = shown;
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Browser()->source(), QUrl::fromLocalFile(kFolder + QStringLiteral("help/index.html")));
  // Closed here, so that no later test finds it still open.
  help->close();
}

// One answer to the save question and what must follow. The map may go only after Discard, or
// after Save with a dialog that returns true; saved matters for the answer Save alone, since no
// other opens the dialog.
struct QuestionCase {
  const char* what;
  SaveAnswer answer;
  bool saved;  // what the save dialog returns
  bool cleared;
  int saveDialogs;
};

// Ctrl+N (as the new-map button) on a map with an unsaved planet asks first.
TEST_F(EditorWindowTest, NewMapAsksBeforeUnsavedChangesAreLost) {
  const QuestionCase cases[] = {
      {"Отмена keeps the map", SaveAnswer::Cancel, false, false, 0},
      {"Нет clears it unsaved", SaveAnswer::Discard, false, true, 0},
      {"Да saves, then clears", SaveAnswer::Save, true, true, 1},
      {"Да with a save that did not happen keeps the map", SaveAnswer::Save, false, false, 1},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lives through the whole loop, so each case gets a new map and window this way.
    SetUp();
    // SetUp leaves the recorded calls and the question count as they are, so they are reset by
    // hand.
    dialogs_.clear();
    questions_ = 0;
    const int cell = CellAt(4, 4);
    Press(cell);
    ASSERT_TRUE(window_->Unsaved());
    answer_ = c.answer;
    dialogDone_ = c.saved;
    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(questions_, 1);
    EXPECT_EQ(map_->Planets[cell].Present, !c.cleared);
    EXPECT_EQ(static_cast<int>(dialogs_.size()), c.saveDialogs);
    if (c.saveDialogs > 0) {
      EXPECT_EQ(dialogs_.front().mode, FileDialogMode::Save);
    }
    // A map that was kept is still unsaved, and a cleared one has nothing to save, even when its
    // planets were thrown away.
    EXPECT_EQ(window_->Unsaved(), !c.cleared);
  }
}

TEST_F(EditorWindowTest, NothingAsksWhereNothingWouldBeLost) {
  // A fresh map, a map just saved, a map just cleared: new, load and close go on at once.
  QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
  Press(CellAt(2, 2));
  // The dialog now reports that the file was written, and only then may the window drop the
  // unsaved mark.
  dialogDone_ = true;
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(window_->Unsaved());
  // Choosing a planet shows its values through the bars: no change.
  Press(CellAt(2, 2));
  QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(questions_, 0);
  // The save and the load each opened one dialog; the new map before them needed none.
  ASSERT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(dialogs_[1].mode, FileDialogMode::Load);
  EXPECT_TRUE(window_->close());
  EXPECT_EQ(questions_, 0);
}

// A package named on the command line replaces the map as a load does: checked whole first, then
// asked about when changes would be lost.
TEST_F(EditorWindowTest, APackageFromOutsideIsCheckedThenAskedAbout) {
  GameState sent;
  sent.ActiveSides = 1;
  sent.PlanetCount = 1;
  const int sentCell = CellAt(20, 3);
  testing::PutPlanet(sent, 20, 3, Side::Opponent1, 30, "Марр");
  testing::RecordingMapView view;
  const QTemporaryDir outside;
  const QString package = outside.path() + "/sent.qvm";
  QFile file(package);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(*PackMap(WriteMapFile(sent, view), "sent.qvm"));
  // Closed before the window opens the file by its path, so that the bytes are written out.
  file.close();
  QFile broken(outside.path() + "/broken.qvm");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a zip");
  broken.close();

  const int drawn = CellAt(4, 4);
  Press(drawn);
  // A broken package is turned down with a message before any question, since nothing would be
  // replaced.
  EXPECT_EQ(window_->OpenMapPackage(outside.path() + "/broken.qvm"), "Пакет карты «broken.qvm» поврежден.");
  EXPECT_EQ(questions_, 0);
  answer_ = SaveAnswer::Cancel;
  // Cancel is the user's choice and no error, so there is no message; the map simply stays.
  EXPECT_EQ(window_->OpenMapPackage(package), QString());
  EXPECT_EQ(questions_, 1);
  EXPECT_TRUE(map_->Planets[drawn].Present);
  EXPECT_FALSE(map_->Planets[sentCell].Present);
  answer_ = SaveAnswer::Discard;
  EXPECT_EQ(window_->OpenMapPackage(package), QString());
  EXPECT_EQ(questions_, 2);
  EXPECT_FALSE(map_->Planets[drawn].Present);
  EXPECT_EQ(map_->Planets[sentCell].Name, "Марр");
  // The map just loaded has no changes of its own yet, although the one before it had.
  EXPECT_FALSE(window_->Unsaved());
}

TEST_F(EditorWindowTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow) {
  Press(CellAt(6, 6));
  answer_ = SaveAnswer::Cancel;
  // close() returns false when the window refuses its close event, which is how Cancel keeps it
  // open.
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());
  answer_ = SaveAnswer::Discard;
  EXPECT_TRUE(window_->close());
  // One question for each attempt to close; the earlier Cancel is not remembered.
  EXPECT_EQ(questions_, 2);
}

}  // namespace
}  // namespace quorvane::editor
