/*
 * Drives the map window through the clicks and keys a player would use: it lists the maps of a
 * folder, shows the chosen one's description and, on start, unpacks that map into memory. A
 * successful start closes the window as accepted with the bytes in MapFile(); a failure leaves it
 * open, MapFile() empty and the reason in the description box. Tests of frmMap show the window
 * without a modal loop and act on it directly, while those of ShowMapWindow, which blocks until
 * the window closes, act from a WhenModalOpens callback. Files are put in place before the window
 * is built, because that is when the list is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <map>
#include <optional>

#include "MapWindowSupport.h"
#include "maps/MapPackage.h"
#include "maps/MapSave.h"
#include "saves/RecordingMapView.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"
#include "saves/SaveFolder.h"
#include "saves/Windows1251.h"
#include "shell/frmMap.h"
#include "support/EnglishTranslation.h"
#include "support/RecordingViews.h"

namespace quorvane {
namespace {

using testing::ClickButton;
using testing::ClickEntry;
using testing::ProgramRegistry;
using testing::RecordingMapView;
using testing::SaveFolder;

// A map saved by the editor under the name, with a two-line description.
std::unique_ptr<GameState> SaveDuel(const SaveFolder& folder, const QString& name) {
  // The state goes back to the caller, who owns it and can compare it with what is later unpacked.
  auto map = std::make_unique<GameState>();
  map->ActiveSides = 2;
  map->Difficulty = 1;
  map->PlanetCount = 3;
  map->StartShips = {25, 15, 20, 0, 0, 0, 0};
  testing::PutPlanet(*map, 2, 10, Side::Player, 40, "Гея");
  testing::PutPlanet(*map, 22, 10, Side::Opponent1, 40, "Марр");
  testing::PutPlanet(*map, 12, 10, Side::Independents, 15, "Центр");
  RecordingMapView view;
  // EXPECT and not ASSERT, because a fatal GoogleTest assertion needs a function that returns
  // void.
  EXPECT_TRUE(SaveMap(*map, view, folder.Path(), name, "Дуэль\nдвух миров").done);
  return map;
}

// Opens the window on a prepared folder and reads its controls by object name. The folder must be
// filled first: the list does not follow later changes to the files.
struct MapWindow {
  explicit MapWindow(const SaveFolder& folder) : window(nullptr, ProgramRegistry(), folder.Path()) {
    window.show();
  }
  QListWidget& List() { return *window.findChild<QListWidget*>("lstLoad"); }
  QString Name() { return window.findChild<QLineEdit*>("txtLMName")->text(); }
  QString Description() { return window.findChild<QPlainTextEdit*>("txtLMOpis")->toPlainText(); }

  frmMap window;
};

TEST(frmMap, HasItsSizeAndItsButtonsTooltips) {
  SaveFolder folder;
  MapWindow map(folder);
  EXPECT_EQ(map.window.size(), QSize(350, 350));
  EXPECT_EQ(map.window.findChild<QWidget*>("butGame")->property("ToolTipText").toString(),
            "Начать новую игру");
  EXPECT_EQ(map.window.findChild<QWidget*>("butExit")->property("ToolTipText").toString(), "Выход из игры");
}

TEST(frmMap, ListsTheMapsAndShowsTheSelectedOnesDescription) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  // Neither this file nor the .qvp may appear in the list, which takes .qvm packages alone.
  folder.Write("maps/notes.txt", "x");
  folder.Write("maps/aprog.qvp", "x");
  // A description file holds quoted Windows-1251 text with CRLF line ends. The box shows it
  // without the quotes and with plain line breaks.
  folder.Write("maps/ring.qvo", Windows1251().FromUtf8("\"Кольцо\r\nиз планет\"\r\n"));
  folder.Write("maps/ring.qvm", "x");
  // The "x" is no archive, yet the map is listed: a package's contents are not examined until the
  // map is started. This one has no description file either.
  folder.Write("maps/bare.qvm", "x");
  MapWindow map(folder);
  ASSERT_EQ(map.List().count(), 3);
  EXPECT_EQ(map.List().item(0)->text(), "bare");
  EXPECT_EQ(map.List().item(1)->text(), "duel");
  EXPECT_EQ(map.List().item(2)->text(), "ring");

  ClickEntry(map.List(), "ring");
  EXPECT_EQ(map.Name(), "ring");
  EXPECT_EQ(map.Description(), "Кольцо\nиз планет");
  // Going from "ring" to a map without a description must empty the box, not leave the previous
  // text standing.
  ClickEntry(map.List(), "bare");
  EXPECT_EQ(map.Name(), "bare");
  EXPECT_EQ(map.Description(), "");
}

// A sample map shows its English description in English where its folder has one, else its own;
// a player's map of a sample's name shows the player's description, never the sample's English.
TEST(frmMap, ShowsTheDescriptionInTheProgramsLanguageFromTheMapsOwnFolder) {
  SaveFolder folder;
  const QString samples = QString(kPortableSamplesFolder) + "maps/";
  ASSERT_TRUE(QDir(folder.Path()).mkpath(samples));
  for (const char* name : {"duel", "ring", "centre"}) folder.Write(samples + name + ".qvm", "x");
  folder.Write(samples + "duel.qvo", Windows1251().FromUtf8("\"Дуэль\r\nдвух миров\"\r\n"));
  folder.Write(samples + "duel.en.qvo", "\"A duel\r\nof two worlds\"\r\n");
  folder.Write(samples + "ring.qvo", Windows1251().FromUtf8("\"Кольцо\"\r\n"));
  folder.Write(samples + "centre.qvo", Windows1251().FromUtf8("\"Центр\"\r\n"));
  folder.Write(samples + "centre.en.qvo", "\"The sample's centre\"\r\n");
  // "centre" now exists in both folders. The list must still hold three entries, with the player's
  // map standing in for the sample.
  folder.Write("maps/centre.qvm", "x");
  folder.Write("maps/centre.qvo", Windows1251().FromUtf8("\"Центр игрока\"\r\n"));
  // "duel" has both descriptions and changes with the language. "ring" has no English one and
  // falls back to Russian. "centre" belongs to the player and has just its Russian text, so the
  // sample's English must not appear even in English.
  const std::tuple<bool, const char*, QString> cases[] = {
      {false, "duel", "Дуэль\nдвух миров"},    {false, "ring", "Кольцо"}, {false, "centre", "Центр игрока"},
      {true, "duel", "A duel\nof two worlds"}, {true, "ring", "Кольцо"},  {true, "centre", "Центр игрока"},
  };
  for (const auto& [english, name, shown] : cases) {
    SCOPED_TRACE(std::string(english ? "English " : "Russian ") + name);
    // Declared before the window and local to the pass, so the window is destroyed first and the
    // translation does not reach into the next case.
    std::optional<testing::EnglishTranslation> translation;
    if (english) {
      translation.emplace();
      ASSERT_TRUE(translation->Loaded());
    }
    MapWindow map(folder);
    ASSERT_EQ(map.List().count(), 3);
    ClickEntry(map.List(), name);
    EXPECT_EQ(map.Description(), shown);
  }
}

// The shipped sample maps' English descriptions need no more scrolling in the box than their Russian
// ones, which show whole.
TEST(frmMap, TheSampleMapsEnglishDescriptionsFitTheBoxAsTheRussianOnesDo) {
  const char* const names[] = {"Дуэль", "Кольцо", "Пятеро", "Центр"};
  std::map<std::string, int> russianScroll;
  // Russian must come first: its pass fills russianScroll, which the English pass compares
  // against. The other way round, operator[] would supply 0 for each missing name.
  for (const bool english : {false, true}) {
    std::optional<testing::EnglishTranslation> translation;
    if (english) translation.emplace();
    frmMap window(nullptr, ProgramRegistry(), ProgramFolders(QUORVANE_PROGRAM_DIR));
    window.show();
    QListWidget& list = *window.findChild<QListWidget*>("lstLoad");
    const QPlainTextEdit& box = *window.findChild<QPlainTextEdit*>("txtLMOpis");
    for (const char* name : names) {
      SCOPED_TRACE(std::string(english ? "English " : "Russian ") + name);
      ClickEntry(list, name);
      // Lets pending layout work finish, so that the scroll bar's range belongs to the text just
      // chosen.
      QApplication::processEvents();
      // Proves which language is on show; otherwise an English pass that still displayed Russian
      // text would compare it with itself and succeed.
      EXPECT_EQ(box.toPlainText().startsWith("Opponents: "), english);
      // The maximum is how far the box can scroll; 0 means that the whole text is visible.
      const int scroll = box.verticalScrollBar()->maximum();
      if (english)
        EXPECT_LE(scroll, russianScroll[name]) << box.toPlainText().toStdString();
      else
        russianScroll[name] = scroll;
    }
  }
}

TEST(frmMap, AMissingMapsFolderListsNothing) {
  SaveFolder folder;
  // QDir::rmdir removes an empty folder only, so this must come before anything is written to it.
  QDir(folder.Path()).rmdir("maps");
  MapWindow map(folder);
  EXPECT_EQ(map.List().count(), 0);
  ClickButton(map.window, "butGame");
  EXPECT_TRUE(map.window.isVisible());
}

TEST(frmMap, StartWithNothingSelectedSaysSoAndStays) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  MapWindow map(folder);
  ClickButton(map.window, "butGame");
  EXPECT_TRUE(map.window.isVisible());
  EXPECT_EQ(map.Description(), "Сначала выберите карту в списке.");
  // No map was unpacked, so there is nothing a caller could start a game with.
  EXPECT_TRUE(map.window.MapFile().isEmpty());
  // The message stands on one line of the description box.
  const QPlainTextEdit& box = *map.window.findChild<QPlainTextEdit*>("txtLMOpis");
  // The document margin lies on both sides of the text and is therefore counted twice.
  EXPECT_LE(box.fontMetrics().horizontalAdvance(map.Description()) + 2 * box.document()->documentMargin(),
            box.viewport()->width());
  // Choosing a map afterwards shows its description again.
  ClickEntry(map.List(), "duel");
  EXPECT_EQ(map.Description(), "Дуэль\nдвух миров");
}

TEST(frmMap, EscapeLeavesAndEnterStartsTheChosenMap) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  {
    // The inner block destroys the first window before the second one opens on the same folder.
    MapWindow map(folder);
    // The key goes to the list and not to the window, so Escape has to work while the list is in
    // use. The same holds for Return below.
    QTest::keyClick(&map.List(), Qt::Key_Escape);
    EXPECT_FALSE(map.window.isVisible());
    EXPECT_EQ(map.window.result(), QDialog::Rejected);
  }
  MapWindow map(folder);
  ClickEntry(map.List(), "duel");
  QTest::keyClick(&map.List(), Qt::Key_Return);
  EXPECT_EQ(map.window.result(), QDialog::Accepted);
  EXPECT_FALSE(map.window.MapFile().isEmpty());
}

// A package that unpacks to no whole map must not start a game as if it were the chosen map.
TEST(frmMap, AMapThatDoesNotUnpackOrHoldsNoWholeMapIsReportedAndTheWindowStays) {
  // The cases fail at successive stages: "broken" is no archive, "text" unpacks to something that
  // is not a map, and "cut" begins like a map but breaks off inside its first planet. The player
  // gets the same message for each.
  const struct {
    const char* name;
    std::optional<QByteArray> package;
  } cases[] = {
      {"broken", QByteArray("not an archive")},
      {"text", PackMap("just some notes\r\n", "text.qvm")},
      {"cut", PackMap("\"Begin Save\"\r\n\"Game Set\"\r\n\"Planet\"\r\n1,\"Alfa\"", "cut.qvm")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // PackMap returns an optional, so a failed packing must stop the test before the value is used
    // below.
    ASSERT_TRUE(c.package.has_value());
    SaveFolder folder;
    folder.Write(QString("maps/") + c.name + ".qvm", c.package->toStdString());
    MapWindow map(folder);
    ClickEntry(map.List(), c.name);
    ClickButton(map.window, "butGame");
    EXPECT_TRUE(map.window.isVisible());
    EXPECT_EQ(map.Description(), QString("Пакет карты «") + c.name + ".qvm» поврежден.");
    EXPECT_TRUE(map.window.MapFile().isEmpty());
  }
}

// Every listed map is one the window can open; one that changed after the listing is reported by
// what happened to it.
TEST(frmMap, ListsOnlyWhatOpensAndNamesWhyAListedMapNoLongerDoes) {
  SaveFolder folder;
  const QString maps = folder.Path() + "maps/";
  SaveDuel(folder, "duel");
  SaveDuel(folder, "gone");
  SaveDuel(folder, "swapped");
  SaveDuel(folder, "wrecked");
  // A second dot or spaces around the name keep a package out of the list, although the files
  // exist.
  for (const char* unopenable : {"a.b.qvm", "  spaced  .qvm"})
    folder.Write(QString("maps/") + unopenable, "x");
  // The link has a valid map name but leads to a device that delivers bytes without end, so an
  // attempt to read it whole would never finish. It must not be listed.
  ASSERT_TRUE(QFile::link("/dev/zero", maps + "zero.qvm"));
  MapWindow map(folder);
  QStringList listed;
  for (int i = 0; i < map.List().count(); ++i) listed.append(map.List().item(i)->text());
  EXPECT_EQ(listed, QStringList({"duel", "gone", "swapped", "wrecked"}));

  // The window is already open, so its list still names these maps; the changes below are found
  // only when a start is tried.
  ASSERT_TRUE(QFile::remove(maps + "gone.qvm"));
  ASSERT_TRUE(QFile::remove(maps + "swapped.qvm"));
  // A folder now stands under the package's name. Something exists there, so the message must
  // differ from the one for a missing package.
  ASSERT_TRUE(QDir(maps).mkdir("swapped.qvm"));
  folder.Write("maps/wrecked.qvm", "no longer an archive");
  const std::pair<const char*, const char*> cases[] = {
      {"gone", "Нет пакета карты «gone.qvm»."},
      {"swapped", "Пакет карты «swapped.qvm» не является файлом."},
      {"wrecked", "Пакет карты «wrecked.qvm» поврежден."},
  };
  for (const auto& [name, problem] : cases) {
    ClickEntry(map.List(), name);
    ClickButton(map.window, "butGame");
    EXPECT_TRUE(map.window.isVisible()) << name;
    EXPECT_EQ(map.Description(), problem);
  }
  // After three failed starts the same window must still be able to start an intact map.
  ClickEntry(map.List(), "duel");
  ClickButton(map.window, "butGame");
  EXPECT_EQ(map.window.result(), QDialog::Accepted);
}

// What a map save killed after its decision left (its record and the two temporaries) is completed
// before the list is shown; what one killed before it left decides nothing, the earlier map kept.
TEST(frmMap, AMapSaveKilledMidwayIsCompletedOrForgottenBeforeTheList) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  SaveDuel(folder, "ring");
  // Read before the window opens, to show afterwards that the unfinished save left the earlier
  // description untouched.
  const std::string earlierRing = folder.Read("maps/ring.qvo");
  // The map inside is not whole, which does not matter here: the package is compared byte for byte
  // and never started.
  const std::optional<QByteArray> package = PackMap("\"Begin Save\"\r\n", "duel.qvm");
  ASSERT_TRUE(package.has_value());
  folder.Write("maps/.duel.qvm.Ab12Cd.part", package->toStdString());
  folder.Write("maps/.duel.qvo.Ef34Gh.part", Windows1251().FromUtf8("\"Новая дуэль\"\r\n"));
  // The record names the two temporaries, one on each line. Its presence is what marks the save as
  // decided; "ring" below has a temporary but no record, so its earlier files stay.
  folder.Write("maps/.duel.commit", ".duel.qvm.Ab12Cd.part\n.duel.qvo.Ef34Gh.part\n");
  folder.Write("maps/.ring.qvo.Xy56Zw.part", Windows1251().FromUtf8("\"Недописанное кольцо\"\r\n"));

  // Building the window completes the save: "duel" takes its new contents, and its record and both
  // temporaries are gone from the folder.
  MapWindow map(folder);
  ClickEntry(map.List(), "duel");
  EXPECT_EQ(map.Description(), "Новая дуэль");
  EXPECT_EQ(QByteArray::fromStdString(folder.Read("maps/duel.qvm")), *package);
  EXPECT_EQ(folder.Read("maps/ring.qvo"), earlierRing);
  // The unfinished temporary stays hidden, never listed, until "ring" is saved again.
  EXPECT_THAT(folder.Files("maps"), ::testing::UnorderedElementsAre("duel.qvm", "duel.qvo", "ring.qvm",
                                                                    "ring.qvo", ".ring.qvo.Xy56Zw.part"));
  EXPECT_EQ(map.List().count(), 2);
}

TEST(frmMap, StartUnpacksTheMapAndAcceptsTheWindow) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  MapWindow map(folder);
  ClickEntry(map.List(), "duel");
  ClickButton(map.window, "butGame");
  EXPECT_FALSE(map.window.isVisible());
  EXPECT_EQ(map.window.result(), QDialog::Accepted);
  // MapFile() holds the unpacked bytes themselves, and they must pass the same check as a complete
  // save file.
  EXPECT_EQ(CheckSaveFile(map.window.MapFile()), SaveFileState::Complete);
  // Unpacked for this game alone: nothing is left in the maps folder for another program.
  EXPECT_THAT(folder.Files("maps"), ::testing::UnorderedElementsAre("duel.qvm", "duel.qvo"));
}

TEST(frmMap, ExitClosesTheWindowWithoutAGame) {
  SaveFolder folder;
  MapWindow map(folder);
  ClickButton(map.window, "butExit");
  EXPECT_FALSE(map.window.isVisible());
  EXPECT_EQ(map.window.result(), QDialog::Rejected);
}

TEST(ShowMapWindow, HandsBackTheChosenMapUnpackedForTheGame) {
  SaveFolder folder;
  const auto map = SaveDuel(folder, "duel");
  // Must be set up before ShowMapWindow, which returns only after the window has closed. The
  // callback makes the choice and starts the map, and that ends the call.
  testing::WhenModalOpens("frmMap", [](QWidget& window) {
    ClickEntry(*window.findChild<QListWidget*>("lstLoad"), "duel");
    ClickButton(window, "butGame");
  });

  const std::optional<QByteArray> mapFile = ShowMapWindow(nullptr, ProgramRegistry(), folder.Path());
  ASSERT_TRUE(mapFile.has_value());

  GameState unpacked;
  RecordingMapView view;
  ASSERT_EQ(ReadMapFile(unpacked, view, *mapFile), FileResult::Done);
  // Goes through the empty slots too, so a planet that turned up in the wrong slot would be
  // noticed as well as a lost one.
  for (int cell = 0; cell < kSlotCount; ++cell) {
    ASSERT_EQ(unpacked.Planets[cell].Present, map->Planets[cell].Present) << cell;
    ASSERT_EQ(unpacked.Planets[cell].Name, map->Planets[cell].Name) << cell;
  }
  EXPECT_EQ(unpacked.StartShips, map->StartShips);
  EXPECT_THAT(folder.Files("maps"), ::testing::UnorderedElementsAre("duel.qvm", "duel.qvo"));
}

TEST(frmMap, IsTitledInRussianAndBelongsToTheMenuOverWhichItOpens) {
  SaveFolder folder;
  QWidget menu;
  // Shown first, because a widget has no native window handle until it is created on the screen,
  // and the comparison below needs the menu's.
  menu.show();
  frmMap window(&menu, ProgramRegistry(), folder.Path());
  window.show();
  EXPECT_EQ(window.windowTitle(), "Выбор карты");
  // Guards the next line, which calls a method on this handle.
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->transientParent(), menu.windowHandle());
}

TEST(frmMap, DraggingItsPictureOutsideTheControlsMovesIt) {
  SaveFolder folder;
  MapWindow map(folder);
  frmMap& window = map.window;
  const QPoint before = window.pos();
  const QPoint at(175, 2);                 // above the list
  ASSERT_EQ(window.childAt(at), nullptr);  // only the skin, which lets the pointer through
  QTest::mousePress(&window, Qt::LeftButton, {}, at);
  // Built by hand because QTest::mouseMove cannot say that a button is held, and a drag needs the
  // left one down. The pointer goes from (175, 2) to (135, 27) in the window's coordinates.
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(-40, 25)),
                   window.mapToGlobal(QPointF(at + QPoint(-40, 25))), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&window, &move);
  // The window has moved by now, so the same local point lies a further (-40, 25) away on the
  // screen. The release must not move the window again.
  QTest::mouseRelease(&window, Qt::LeftButton, {}, at + QPoint(-40, 25));
  // The window moves exactly as far as the pointer did: 40 to the left and 25 down.
  EXPECT_EQ(window.pos(), before + QPoint(-40, 25));
  EXPECT_TRUE(window.isVisible());
}

TEST(ShowMapWindow, OpensWithTheMapChosenOrTheProblemShown) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  QString name;
  QString description;
  // Copies the texts out while the window still exists, then leaves through the exit button so
  // that ShowMapWindow returns. It is passed to WhenModalOpens again for the second window, since
  // each call serves one window and then stops.
  const auto look = [&](QWidget& window) {
    name = window.findChild<QLineEdit*>("txtLMName")->text();
    description = window.findChild<QPlainTextEdit*>("txtLMOpis")->toPlainText();
    ClickButton(window, "butExit");
  };
  testing::WhenModalOpens("frmMap", look);
  // The map is asked for as "DUEL" and found as "duel": letter case does not matter, and the box
  // shows the name as it is listed.
  ShowMapWindow(nullptr, ProgramRegistry(), folder.Path(), "DUEL");
  EXPECT_EQ(name, "duel");
  EXPECT_EQ(description, "Дуэль\nдвух миров");

  testing::WhenModalOpens("frmMap", look);
  // With no map asked for, the name box stays empty and the problem text takes the description's
  // place.
  ShowMapWindow(nullptr, ProgramRegistry(), folder.Path(), {}, "Пакет карты «x.qvm» поврежден.");
  EXPECT_EQ(name, "");
  EXPECT_EQ(description, "Пакет карты «x.qvm» поврежден.");
}

TEST(ShowMapWindow, LeavingTheWindowHandsBackNothing) {
  SaveFolder folder;
  SaveDuel(folder, "duel");
  testing::WhenModalOpens("frmMap", [](QWidget& window) { ClickButton(window, "butExit"); });

  // Leaving gives nullopt and not an empty byte array, so the caller can tell that no map was
  // chosen.
  EXPECT_EQ(ShowMapWindow(nullptr, ProgramRegistry(), folder.Path()), std::nullopt);
  EXPECT_THAT(folder.Files("maps"), ::testing::UnorderedElementsAre("duel.qvm", "duel.qvo"));
}

}  // namespace
}  // namespace quorvane
