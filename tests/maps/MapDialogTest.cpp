/*
 * Drives the map dialog through its real widgets in save and load mode and checks the files, the
 * map and the status text that come out, then does the same for the replace question, the save
 * question, the status strip and the builder of form elements. Most dialog tests prepare a
 * SaveFolder, build an Editor on it and open a Dialog on that editor, so the editor must outlive
 * each dialog. The editor's map, view and kept answer are shared through the context, which is how
 * a test sees what a command changed. Where a click opens a modal question, its handler has to be
 * registered with WhenModalOpens before the click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWindow>

#include "MapWindowSupport.h"
#include "editor/frmFile.h"
#include "editor/frmQuest.h"
#include "maps/MapDescription.h"
#include "maps/MapSave.h"
#include "mapui/MapFormElements.h"
#include "mapui/MapStatusStrip.h"
#include "saves/RecordingMapView.h"
#include "saves/SaveFolder.h"
#include "saves/Windows1251.h"
#include "support/EnglishTranslation.h"
#include "support/RecordingViews.h"
#include "ui/SaveQuestion.h"

namespace quorvane {
namespace {

using testing::ClickButton;
using testing::ClickEntry;
using testing::ProgramRegistry;
using testing::RecordingMapView;
using testing::SaveFolder;

// Passed to the dialog as finished text, not worked out from DuelMap, so a change to the map's
// sides, difficulty or planet count has to be repeated here by hand.
const QString kSummary = "Оппонентов: 2, уровень: нормальный, планет: 3.\r\n";

// Both players' planets get the given ship count, which serves as the mark of a map: an editor
// starts with 40, the earlier "duel" is stored with 10, and a test reads the planet at (2, 10) to
// learn which one it has. The independents keep 15 whatever is passed.
std::unique_ptr<GameState> DuelMap(std::int16_t ships = 40) {
  auto map = std::make_unique<GameState>();
  map->ActiveSides = 2;
  map->Difficulty = 2;
  map->PlanetCount = 3;
  testing::PutPlanet(*map, 2, 10, Side::Player, ships, "Гея");
  testing::PutPlanet(*map, 22, 10, Side::Opponent1, ships, "Марр");
  testing::PutPlanet(*map, 12, 10, Side::Independents, 15, "Центр");
  return map;
}

// The editor's side of the dialog: its map, its window and its kept answer.
struct Editor {
  // A true answer stands for a yes given to an earlier question in the same editor run.
  explicit Editor(const SaveFolder& folder, bool answer = false)
      : replaceAnswer(answer), context{ProgramRegistry(), folder.Path(), *map, view, replaceAnswer} {}
  // An installed editor: the shipped maps in one folder, the player's in another.
  Editor(const SaveFolder& shipped, const SaveFolder& player)
      : replaceAnswer(false),
        context{ProgramRegistry(), ProgramFolders(shipped.Path(), player.Path(), shipped.Path()), *map, view,
                replaceAnswer} {}

  // Members are initialised in the order they are declared, and the context is built from *map,
  // view and replaceAnswer, so it has to stay last.
  std::unique_ptr<GameState> map = DuelMap();
  RecordingMapView view;
  // The replace question changes this through the context; tests read it back after the click.
  bool replaceAnswer;
  MapDialogContext context;
};

// The window is opened with show(), not run modally, so a test keeps control while the dialog is
// on screen and can look at it again after it has closed.
struct Dialog {
  Dialog(Editor& editor, FileDialogMode mode) : window(nullptr, mode, kSummary, editor.context) {
    window.show();
  }

  // Both the object name and the type must match: asking for QWidget accepts any kind of widget of
  // that name, asking for QLineEdit only that class or one derived from it.
  template <typename T>
  T& Find(const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  QString Text(const char* box) { return Find<QPlainTextEdit>(box).toPlainText(); }
  QString Status(const char* strip) { return Find<MapStatusStrip>(strip).Text(); }
  // Goes in as single key presses, so the box's limit on typing applies: "twelveletter" ends as
  // "twelvele". A name picked from the list does not pass through here and can be longer.
  void TypeName(const QString& name) {
    QLineEdit& box = Find<QLineEdit>("txtSFlName");
    box.clear();
    QTest::keyClicks(&box, name);
  }
  // Clicks Save and answers Да to the question whether to replace the map; false when none came.
  bool SaveReplacing() {
    // Set by the handler while the click is still being carried out, and read only after the click
    // returns. A save that went through without a question therefore gives false.
    bool asked = false;
    testing::WhenModalOpens("frmQuest", [&](QWidget& question) {
      asked = true;
      ClickButton(question, "btnYes");
    });
    ClickButton(window, "butSave");
    return asked;
  }

  frmFile window;
};

// An earlier map "duel" with a stored description.
void SaveEarlierDuel(const SaveFolder& folder) {
  RecordingMapView view;
  // Everything stored here differs from what an editor holds: 10 ships against 40, and a
  // description saying "легкий" against the "нормальный" of kSummary. A failed ASSERT leaves only
  // this helper; the calling test records the failure but runs on. The local view keeps this save
  // out of the editor's own view counts.
  ASSERT_TRUE(SaveMap(*DuelMap(10), view, folder.Path(), "duel",
                      "Оппонентов: 2, уровень: легкий, планет: 3.\nСтарая дуэль")
                  .done);
}

// The map window and the map dialog build every element of their tables through this one builder.
TEST(MapFormElements, EachKindIsBuiltUnderItsNameAtItsPlace) {
  SaveFolder folder;
  WindowControls controls(ProgramRegistry(), folder.Path(), "file");
  QWidget window;
  // Checks what holds for every kind, namely parent, object name and geometry, and returns the
  // widget so that the caller can check its class by qobject_cast.
  const auto built = [&](const MapFormElement& element) {
    QWidget* widget = BuildMapFormElement(&window, element, controls);
    EXPECT_NE(widget, nullptr) << element.name;
    // EXPECT_NE records the failure and goes on, so the return keeps the checks below from using a
    // null widget. The caller's cast of null gives null and fails its own check.
    if (widget == nullptr) return widget;
    EXPECT_EQ(widget->parentWidget(), &window) << element.name;
    EXPECT_EQ(widget->objectName(), element.name);
    EXPECT_EQ(widget->geometry(), element.place) << element.name;
    return widget;
  };
  EXPECT_NE(qobject_cast<QListWidget*>(built({"lstLoad", MapElementKind::List, QRect(11, 8, 329, 171)})),
            nullptr);
  const auto* label = qobject_cast<QLabel*>(
      built({"lblLMName", MapElementKind::Label, QRect(11, 192, 377, 17), "Имя карты:"}));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Имя карты:");
  const auto* name =
      qobject_cast<QLineEdit*>(built({"txtSFlName", MapElementKind::NameBox, QRect(8, 184, 377, 19)}));
  // The box for entering and the box for showing are both a QLineEdit and differ here in being
  // read-only; the two description boxes further down form the same kind of pair.
  const auto* shownName =
      qobject_cast<QLineEdit*>(built({"txtLMName", MapElementKind::ShownNameBox, QRect(11, 208, 329, 19)}));
  ASSERT_TRUE(name && shownName);
  EXPECT_FALSE(name->isReadOnly());
  EXPECT_TRUE(shownName->isReadOnly());
  const auto* description = qobject_cast<QPlainTextEdit*>(
      built({"txtSOpis", MapElementKind::DescriptionBox, QRect(8, 224, 377, 57)}));
  const auto* shownDescription = qobject_cast<QPlainTextEdit*>(
      built({"txtLMOpis", MapElementKind::ShownDescription, QRect(11, 248, 329, 57)}));
  ASSERT_TRUE(description && shownDescription);
  EXPECT_FALSE(description->isReadOnly());
  EXPECT_TRUE(shownDescription->isReadOnly());
  EXPECT_NE(
      qobject_cast<MapStatusStrip*>(built({"dzsStat", MapElementKind::StatusStrip, QRect(8, 283, 377, 17)})),
      nullptr);
  const QWidget* button =
      built({"butGame", MapElementKind::Button, QRect(8, 315, 100, 25), "Начать новую игру"});
  ASSERT_NE(button, nullptr);
  // For a button the caption of the element arrives as the dynamic property ToolTipText, not as a
  // label's text would.
  EXPECT_EQ(button->property("ToolTipText").toString(), "Начать новую игру");
}

TEST(frmFile, HasTwoPanelsOverTheWholeDialogOneShown) {
  SaveFolder folder;
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);
  EXPECT_EQ(dialog.window.size(), QSize(394, 341));
  // Both panels cover the same rectangle, so only their visibility decides which one the user sees
  // and can click.
  for (const char* panel : {"fraSave", "fraLoad"})
    EXPECT_EQ(dialog.window.findChild<QWidget*>(panel)->geometry(), QRect(0, 0, 393, 337)) << panel;
  EXPECT_FALSE(dialog.window.findChild<QWidget*>("fraSave")->isHidden());
  EXPECT_TRUE(dialog.window.findChild<QWidget*>("fraLoad")->isHidden());
}

TEST(frmFile, SaveModeShowsTheSummaryAndListsTheMaps) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  folder.Write("maps/notes.txt", "x");
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);

  EXPECT_TRUE(dialog.Find<QWidget>("fraSave").isVisible());
  EXPECT_FALSE(dialog.Find<QWidget>("fraLoad").isVisible());
  // The text edit keeps lines as blocks and gives them back joined by "\n", so the "\r\n" that
  // ends kSummary reads back as a single "\n".
  EXPECT_EQ(dialog.Text("txtSOpis"), "Оппонентов: 2, уровень: нормальный, планет: 3.\n");
  // Only packages are maps: the notes are no name to ask about.
  QListWidget& list = dialog.Find<QListWidget>("lstFile");
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "duel");
}

// The first line of the stored description, with "легкий", belongs to the old map and gives way to
// the summary of the map being saved. The player's own words after it, "Старая дуэль", are kept.
TEST(frmFile, ChoosingAStoredMapPutsTheEditedMapsSummaryInPlaceOfItsOwn) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);

  ClickEntry(dialog.Find<QListWidget>("lstFile"), "duel");

  EXPECT_EQ(dialog.Find<QLineEdit>("txtSFlName").text(), "duel");
  EXPECT_EQ(dialog.Text("txtSOpis"), "Оппонентов: 2, уровень: нормальный, планет: 3.\nСтарая дуэль");
}

// The listed name has 12 characters and the limit is 8. Cutting it would save under "verylong", a
// map the player never named, so the name stays whole in the box and the save is refused with the
// dialog left open.
TEST(frmFile, ALongerListedNameIsShownWholeAndRefusedNotSavedCut) {
  SaveFolder folder;
  folder.Write("maps/verylongname.qvm", "x");
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);

  ClickEntry(dialog.Find<QListWidget>("lstFile"), "verylongname");
  ClickButton(dialog.window, "butSave");

  EXPECT_EQ(dialog.Find<QLineEdit>("txtSFlName").text(), "verylongname");
  EXPECT_TRUE(dialog.window.isVisible());
  EXPECT_EQ(dialog.Status("dzsStat"), "Имя карты длиннее 8 символов.");
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("verylongname.qvm"));
}

TEST(frmFile, SavesANewMapAndCloses) {
  SaveFolder folder;
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);
  dialog.TypeName("ring");
  // The summary ends with a line break, so the box already has an empty last line, and
  // appendPlainText adds a new paragraph after it. That is where the blank line before "Кольцо" in
  // the expected file comes from.
  dialog.Find<QPlainTextEdit>("txtSOpis").appendPlainText("Кольцо");

  ClickButton(dialog.window, "butSave");

  EXPECT_EQ(dialog.window.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.window.isVisible());
  // A map is a pair of files: the package .qvm and the description .qvo.
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("ring.qvm", "ring.qvo"));
  EXPECT_EQ(folder.Read("maps/ring.qvo"),
            DescriptionFileBytes("Оппонентов: 2, уровень: нормальный, планет: 3.\n\nКольцо").toStdString());
}

// One way to deal with the replace question, together with the state it starts from and the
// outcome expected.
struct ReplaceCase {
  const char* what;
  // Put into the editor's replaceAnswer before the dialog opens; with true, an answer left over
  // from before would show up as an unwanted replacement.
  bool earlierAnswer;
  std::function<void(QWidget&)> answer;
  // Expected of the kept answer, of the dialog closing and of the package changing, all three at
  // once.
  bool replaced;
};

// The stored map is "duel" and the typed name "Duel". Only a click on Да replaces it: closing the
// box, Escape and Enter all count as no, even when the earlier answer was yes.
TEST(frmFile, TakenNameAsksWhetherToReplaceInAnyLetterCase) {
  const ReplaceCase cases[] = {
      {"yes", false, [](QWidget& q) { ClickButton(q, "btnYes"); }, true},
      {"no", false, [](QWidget& q) { ClickButton(q, "btnNo"); }, false},
      {"no after an earlier yes", true, [](QWidget& q) { ClickButton(q, "btnNo"); }, false},
      {"close box at the first question", false, [](QWidget& q) { q.close(); }, false},
      {"close box after an earlier yes", true, [](QWidget& q) { q.close(); }, false},
      {"Escape after an earlier yes", true, [](QWidget& q) { QTest::keyClick(&q, Qt::Key_Escape); }, false},
      {"Enter after an earlier yes", true, [](QWidget& q) { QTest::keyClick(&q, Qt::Key_Return); }, false},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder and editor for each case, as a case that replaces the map would otherwise
    // change the starting point of the next.
    SaveFolder folder;
    SaveEarlierDuel(folder);
    const std::string earlierPackage = folder.Read("maps/duel.qvm");
    Editor editor(folder, c.earlierAnswer);
    Dialog dialog(editor, FileDialogMode::Save);
    dialog.TypeName("Duel");
    bool asked = false;
    testing::WhenModalOpens("frmQuest", [&](QWidget& question) {
      asked = true;
      c.answer(question);
    });

    ClickButton(dialog.window, "butSave");

    EXPECT_TRUE(asked);
    EXPECT_EQ(editor.replaceAnswer, c.replaced);
    EXPECT_EQ(dialog.window.isVisible(), !c.replaced);
    // The stored package has 10 ships and the editor's map 40, so a replacement must change the
    // bytes and a refusal must leave them equal.
    EXPECT_EQ(folder.Read("maps/duel.qvm") == earlierPackage, !c.replaced);
    // The map replaced keeps its spelling; no second map appears.
    EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  }
}

TEST(frmFile, SavingOverAShippedMapAsksAndWritesThePlayersOwnMapOnly) {
  SaveFolder shipped;
  SaveFolder player;
  SaveEarlierDuel(shipped);
  // Both files are read before the save, so that the shipped map can be compared byte for byte
  // afterwards.
  const std::string shippedPackage = shipped.Read("maps/duel.qvm");
  const std::string shippedDescription = shipped.Read("maps/duel.qvo");
  Editor editor(shipped, player);
  {
    Dialog dialog(editor, FileDialogMode::Save);
    // The player's folder is still empty here, so this one entry comes from the shipped maps.
    EXPECT_EQ(dialog.Find<QListWidget>("lstFile").count(), 1);
    dialog.TypeName("duel");
    EXPECT_TRUE(dialog.SaveReplacing());
    EXPECT_FALSE(dialog.window.isVisible());
  }
  EXPECT_EQ(shipped.Read("maps/duel.qvm"), shippedPackage);
  EXPECT_EQ(shipped.Read("maps/duel.qvo"), shippedDescription);
  EXPECT_THAT(player.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));

  // The load list shows the name once, and loading it reads the player's map.
  *editor.map = GameState{};
  Dialog load(editor, FileDialogMode::Load);
  QListWidget& list = load.Find<QListWidget>("lstLoad");
  ASSERT_EQ(list.count(), 1);
  list.setCurrentRow(0);
  ClickButton(load.window, "butLoad");
  EXPECT_FALSE(load.window.isVisible());
  // The editor's map was emptied before loading, so the count can only come from a file: 40 is the
  // player's copy just saved, while the shipped map would give 10.
  EXPECT_EQ(editor.map->Planets[CellAt(2, 10)].Ships, 40);
}

// A portable copy keeps its sample maps in samples/maps/, apart from the player's maps/: saving over
// a sample's name asks, writes the player's own map and leaves the sample as it shipped. A map the
// player saved in maps/ of an older portable folder stays listed and loadable.
TEST(frmFile, APortableCopySavesOverASampleMapWithoutReplacingIt) {
  SaveFolder folder;
  RecordingMapView view;
  // Three ship counts keep the maps apart: 10 for the sample, 25 for the player's older map and 40
  // for the editor's map that is saved below.
  ASSERT_TRUE(SaveMap(*DuelMap(10), view, folder.Path() + kPortableSamplesFolder, "duel", "Образец").done);
  ASSERT_TRUE(SaveMap(*DuelMap(25), view, folder.Path(), "mine", "Старая карта").done);
  const std::string sample = folder.Read("samples/maps/duel.qvm");
  const std::string sampleDescription = folder.Read("samples/maps/duel.qvo");
  Editor editor(folder);
  {
    Dialog dialog(editor, FileDialogMode::Save);
    QListWidget& list = dialog.Find<QListWidget>("lstFile");
    // One list is made of both places: "duel" from samples/maps/ and "mine" from maps/.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "duel");
    EXPECT_EQ(list.item(1)->text(), "mine");
    dialog.TypeName("Duel");
    EXPECT_TRUE(dialog.SaveReplacing());
  }
  EXPECT_EQ(folder.Read("samples/maps/duel.qvm"), sample);
  EXPECT_EQ(folder.Read("samples/maps/duel.qvo"), sampleDescription);
  // The player's map takes the sample's spelling, as a replaced map does.
  EXPECT_THAT(folder.Files("maps"),
              ::testing::UnorderedElementsAre("duel.qvm", "duel.qvo", "mine.qvm", "mine.qvo"));

  // "duel" has to give 40, the map just saved, and not the sample's 10. The editor's map is
  // emptied before each load, so a load that did nothing could not pass on the ships of the round
  // before.
  const std::pair<const char*, std::int16_t> loads[] = {{"duel", 40}, {"mine", 25}};
  for (const auto& [name, ships] : loads) {
    *editor.map = GameState{};
    Dialog load(editor, FileDialogMode::Load);
    QListWidget& list = load.Find<QListWidget>("lstLoad");
    ASSERT_EQ(list.count(), 2);
    ClickEntry(list, name);
    ClickButton(load.window, "butLoad");
    EXPECT_EQ(editor.map->Planets[CellAt(2, 10)].Ships, ships) << name;
  }
}

// The load panel shows a sample's English description in English; saving over the sample's name in
// the same folder leaves no English text of the earlier map behind.
TEST(frmFile, TheLoadPanelShowsTheEnglishDescriptionThatASaveOfThatNameRemoves) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  // The file holds its text in quotes and ends with a line break; the panel is expected to show
  // neither.
  folder.Write("maps/duel.en.qvo", "\"An old duel\"\r\n");
  // Declared ahead of the dialogs and kept to the end of the test, so that each of them opens with
  // the English translation present.
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  Editor editor(folder);
  {
    Dialog load(editor, FileDialogMode::Load);
    ClickEntry(load.Find<QListWidget>("lstLoad"), "duel");
    EXPECT_EQ(load.Text("txtLMOpis"), "An old duel");
  }
  {
    Dialog save(editor, FileDialogMode::Save);
    // The name is typed and not picked from the list, so "Старая дуэль" is not taken over and the
    // new description holds the summary alone.
    save.TypeName("duel");
    EXPECT_TRUE(save.SaveReplacing());
  }
  // The list is exact, so a remaining duel.en.qvo would fail here; with it, the load panel could
  // go on showing "An old duel" for a different map.
  EXPECT_THAT(folder.Files("maps"), ::testing::ElementsAre("duel.qvm", "duel.qvo"));
  Dialog load(editor, FileDialogMode::Load);
  ClickEntry(load.Find<QListWidget>("lstLoad"), "duel");
  // The stored Russian summary, in English words.
  EXPECT_EQ(load.Text("txtLMOpis"), "Opponents: 2, difficulty: normal, planets: 3.");
}

// One editor run saves over "duel" again and again: no answer carries over to the next question.
TEST(frmFile, AQuestionLeftWithoutAnAnswerNeverReplacesWhateverCameBefore) {
  const std::pair<const char*, std::function<void(QWidget&)>> answers[] = {
      {"yes", [](QWidget& q) { ClickButton(q, "btnYes"); }},
      {"close", [](QWidget& q) { q.close(); }},
      {"escape", [](QWidget& q) { QTest::keyClick(&q, Qt::Key_Escape); }},
      {"no", [](QWidget& q) { ClickButton(q, "btnNo"); }},
  };
  // Looks up the action for a word of the order below. An unknown word would give an empty
  // function, so a word added to the order needs its entry in the answers as well.
  const auto answer = [&](const std::string& name) {
    for (const auto& [given, act] : answers)
      if (name == given) return act;
    return std::function<void(QWidget&)>();
  };
  // Puts an unanswered question both directly after a yes and after other answers: close follows
  // yes at step 1 and no at step 6, escape follows close at step 2 and yes at step 4.
  const char* order[] = {"yes", "close", "escape", "yes", "escape", "no", "close", "yes", "no", "yes"};
  SaveFolder folder;
  SaveEarlierDuel(folder);
  // One editor for the whole loop, unlike the dialogs, so its kept answer passes from step to step
  // as it does within one run.
  Editor editor(folder);
  for (int step = 0; step < static_cast<int>(std::size(order)); ++step) {
    const std::string given = order[step];
    SCOPED_TRACE(std::to_string(step) + " " + given);
    // Read anew at each step, because every yes changes the file: step 0 writes "Шаг 0", steps 1
    // and 2 must leave that, and step 3 writes "Шаг 3".
    const std::string before = folder.Read("maps/duel.qvo");
    Dialog dialog(editor, FileDialogMode::Save);
    dialog.TypeName("duel");
    // The step number makes each description unique, so a write at a step that should not write
    // cannot look like the text already there.
    const QString description = QStringLiteral("Шаг %1").arg(step);
    dialog.Find<QPlainTextEdit>("txtSOpis").setPlainText(description);
    testing::WhenModalOpens("frmQuest", answer(given));

    ClickButton(dialog.window, "butSave");

    const bool replaced = given == "yes";
    EXPECT_EQ(dialog.window.isVisible(), !replaced);
    EXPECT_EQ(folder.Read("maps/duel.qvo"),
              replaced ? DescriptionFileBytes(description).toStdString() : before);
  }
}

// Names of spaces alone count as empty. The separator and the dot are refused because the name
// becomes part of a file path, where "a/b" or ".." would lead to another folder.
TEST(frmFile, ARefusedNameIsReportedInTheStatusStrip) {
  const std::pair<QString, QString> cases[] = {
      {"", "Введите имя карты."},
      {"   ", "Введите имя карты."},
      {"a/b", "Имя карты не может содержать точку, «/» или «\\»."},
      {"..", "Имя карты не может содержать точку, «/» или «\\»."},
  };
  for (const auto& [name, problem] : cases) {
    SCOPED_TRACE(name.toStdString());
    SaveFolder folder;
    Editor editor(folder);
    Dialog dialog(editor, FileDialogMode::Save);
    dialog.TypeName(name);
    ClickButton(dialog.window, "butSave");
    EXPECT_TRUE(dialog.window.isVisible());
    EXPECT_EQ(dialog.Status("dzsStat"), problem);
    EXPECT_THAT(folder.Files("maps"), ::testing::IsEmpty());
  }
}

TEST(frmFile, TypingStopsAtTheBoxesLimits) {
  SaveFolder folder;
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);
  dialog.TypeName("twelveletter");
  EXPECT_EQ(dialog.Find<QLineEdit>("txtSFlName").text(), "twelvele");
  QPlainTextEdit& description = dialog.Find<QPlainTextEdit>("txtSOpis");
  // The box opens with the summary in it, which would take up part of the 200 characters.
  description.clear();
  QTest::keyClicks(&description, QString(250, 'x'));
  EXPECT_EQ(description.toPlainText().size(), 200);
}

// Characters the description file cannot hold never reach it as "?": keys of them do nothing, and
// pasted or composed text arrives without them.
TEST(frmFile, TheDescriptionTakesOnlyWhatItsFileCanHold) {
  SaveFolder folder;
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Save);
  dialog.TypeName("zoe");
  QPlainTextEdit& description = dialog.Find<QPlainTextEdit>("txtSOpis");
  description.clear();
  // As a keyboard layout sends them: one key press with its text per character.
  for (const char* key : {"Z", "o", "ë", " ", "c", "a", "f", "é", " ", "😀", " ", "Ω", " ", "Ё", "ж"}) {
    // Each character travels as the text of one key press with no key code of its own. The emoji
    // takes two UTF-16 units in the QString but still arrives in a single event.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(key));
    QCoreApplication::sendEvent(&description, &press);
  }
  // "ë", "é", "😀" and "Ω" are dropped while the spaces around them stay, which leaves three spaces
  // in a row before "Ёж". The Cyrillic "Ё" is kept, although it looks like the Latin letter
  // refused earlier.
  EXPECT_EQ(description.toPlainText(), "Zo caf   Ёж");
  QApplication::clipboard()->setText("\n«ё» 😀Ω—№");
  description.paste();
  // Pasting filters character by character and does not refuse the whole text: the line break, the
  // quotation marks, the dash and "№" come through, the emoji and "Ω" do not.
  EXPECT_EQ(description.toPlainText(), "Zo caf   Ёж\n«ё» —№");
  QInputMethodEvent composed;
  // An input method delivers its text without key presses, so this path needs the filter too: "ü"
  // and the emoji go, "й" stays.
  composed.setCommitString("ü😀й");
  QCoreApplication::sendEvent(&description, &composed);
  EXPECT_EQ(description.toPlainText(), "Zo caf   Ёж\n«ё» —№й");

  ClickButton(dialog.window, "butSave");
  const std::string file = folder.Read("maps/zoe.qvo");
  // In the file the text stands in quotes, its line break becomes "\r\n", another "\r\n" ends it,
  // and the bytes are Windows-1251.
  EXPECT_EQ(file, Windows1251().FromUtf8("\"Zo caf   Ёж\r\n«ё» —№й\"\r\n"));
  // The text typed here has no question mark, so one in the file would mean that a character was
  // lost in the conversion.
  EXPECT_EQ(file.find_first_of("?\x1a"), std::string::npos);
}

TEST(frmFile, LoadReadsTheChosenMapAndCloses) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Load);
  EXPECT_FALSE(dialog.Find<QWidget>("fraSave").isVisible());

  ClickEntry(dialog.Find<QListWidget>("lstLoad"), "duel");
  EXPECT_EQ(dialog.Find<QLineEdit>("txtLMName").text(), "duel");
  // The load panel shows the stored description as it is; only the save panel puts the summary of
  // the edited map in its place.
  EXPECT_EQ(dialog.Text("txtLMOpis"), "Оппонентов: 2, уровень: легкий, планет: 3.\nСтарая дуэль");
  ClickButton(dialog.window, "butLoad");

  EXPECT_EQ(dialog.window.result(), QDialog::Accepted);
  EXPECT_EQ(editor.view.loadForms, 1);
  // The editor began with 40 ships here, so 10 shows that the stored map has replaced its own.
  EXPECT_EQ(editor.map->Planets[CellAt(2, 10)].Ships, 10);
  EXPECT_FALSE(QFile::exists(folder.Path() + "maps/maps.sav"));
}

// The view's hook clicks buttons while a command is still at work. A second load would raise
// loadForms to 2, and a cancel that got through would end the dialog a second time or turn its
// result into Rejected.
TEST(frmFile, CommandsArrivingWhileOneRunsAreIgnored) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  Editor editor(folder);
  {
    Dialog dialog(editor, FileDialogMode::Load);
    ClickEntry(dialog.Find<QListWidget>("lstLoad"), "duel");
    int finished = 0;
    QObject::connect(&dialog.window, &QDialog::finished, [&] { ++finished; });
    editor.view.meanwhile = [&] {
      ClickButton(dialog.window, "butLoad");
      ClickButton(dialog.window, "butLCancel");
    };
    ClickButton(dialog.window, "butLoad");
    EXPECT_EQ(editor.view.loadForms, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dialog.window.result(), QDialog::Accepted);
  }
  {
    Dialog dialog(editor, FileDialogMode::Save);
    dialog.TypeName("ring");
    int finished = 0;
    QObject::connect(&dialog.window, &QDialog::finished, [&] { ++finished; });
    // Takes the place of the hook from the first part, which refers to a dialog that no longer
    // exists.
    editor.view.meanwhile = [&] { ClickButton(dialog.window, "butCancel"); };
    ClickButton(dialog.window, "butSave");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dialog.window.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(folder.Path() + "maps/ring.qvm"));
  }
}

// With no entry selected the load button acts as a cancel: the result is Rejected, the view is not
// called and the editor's map keeps its 40 ships.
TEST(frmFile, LoadWithNothingChosenClosesReadingNothing) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Load);
  ClickButton(dialog.window, "butLoad");
  EXPECT_FALSE(dialog.window.isVisible());
  EXPECT_EQ(dialog.window.result(), QDialog::Rejected);
  EXPECT_EQ(editor.view.loadForms, 0);
  EXPECT_EQ(editor.map->Planets[CellAt(2, 10)].Ships, 40);
}

TEST(frmFile, IsTitledInRussianByItsModeAndBelongsToTheEditor) {
  SaveFolder folder;
  Editor editor(folder);
  QWidget owner;
  owner.show();
  const std::pair<FileDialogMode, const char*> titles[] = {{FileDialogMode::Save, "Сохранение карты"},
                                                           {FileDialogMode::Load, "Загрузка карты"}};
  for (const auto& [mode, title] : titles) {
    // Built directly, since the Dialog helper passes no parent and the parent is what is tested
    // here.
    frmFile dialog(&owner, mode, kSummary, editor.context);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), title);
    // A widget gets its native window when it is shown, so the owner and the dialog are both shown
    // before their handles are compared.
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());
  }
}

TEST(frmFile, EscapeCancelsAndEnterRunsThePanelsCommand) {
  SaveFolder folder;
  SaveEarlierDuel(folder);
  Editor editor(folder);
  for (FileDialogMode mode : {FileDialogMode::Save, FileDialogMode::Load}) {
    Dialog dialog(editor, mode);
    // Sent to the window itself; further down Enter goes to the name box, the description and the
    // list in turn, as its effect depends on where the focus is.
    QTest::keyClick(&dialog.window, Qt::Key_Escape);
    EXPECT_EQ(dialog.window.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.window.isVisible());
  }
  {
    Dialog dialog(editor, FileDialogMode::Save);
    dialog.TypeName("ring");
    QTest::keyClick(&dialog.Find<QLineEdit>("txtSFlName"), Qt::Key_Return);
    EXPECT_EQ(dialog.window.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(folder.Path() + "maps/ring.qvm"));
  }
  {
    // Enter in the description box starts a new line there; the dialog stays.
    Dialog dialog(editor, FileDialogMode::Save);
    dialog.TypeName("five");
    QPlainTextEdit& description = dialog.Find<QPlainTextEdit>("txtSOpis");
    QTest::keyClick(&description, Qt::Key_Return);
    EXPECT_TRUE(dialog.window.isVisible());
    EXPECT_TRUE(description.toPlainText().endsWith('\n'));
    EXPECT_FALSE(QFile::exists(folder.Path() + "maps/five.qvm"));
  }
  {
    Dialog dialog(editor, FileDialogMode::Load);
    QListWidget& list = dialog.Find<QListWidget>("lstLoad");
    ClickEntry(list, "duel");
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(dialog.window.result(), QDialog::Accepted);
    // The count covers the whole test, so it also shows that the dialogs left by Escape and the
    // save loaded nothing.
    EXPECT_EQ(editor.view.loadForms, 1);
  }
}

TEST(frmFile, TabGoesFromTheListToTheNameTheDescriptionAndTheButtons) {
  SaveFolder folder;
  Editor editor(folder);
  // Each chain ends with the name it starts with, so the last Tab checks that the focus comes
  // round again.
  const std::pair<FileDialogMode, std::vector<const char*>> chains[] = {
      {FileDialogMode::Save, {"lstFile", "txtSFlName", "txtSOpis", "butSave", "butCancel", "lstFile"}},
      {FileDialogMode::Load, {"lstLoad", "txtLMName", "txtLMOpis", "butLoad", "butLCancel", "lstLoad"}},
  };
  for (const auto& [mode, chain] : chains) {
    Dialog dialog(editor, mode);
    dialog.window.activateWindow();
    // Keyboard focus is given only within an active window; without this wait focusWidget() could
    // be null or belong elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog.window));
    dialog.Find<QWidget>(chain.front()).setFocus();
    for (std::size_t i = 1; i < chain.size(); ++i) {
      // The key goes to whichever widget has the focus now, so each step depends on the one
      // before. The description box has to pass Tab on as well, where a text edit by default would
      // insert a tab character.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), chain[i]);
    }
  }
}

// A listed name says nothing about the content, so the damage shows only on loading. It has to be
// found before the editor's map or the view is touched, hence the 40 ships and the zero count.
TEST(frmFile, AMapThatDoesNotUnpackIsReportedAndTheEditorsMapStays) {
  SaveFolder folder;
  folder.Write("maps/broken.qvm", "PK\x05\x06 not really");
  Editor editor(folder);
  Dialog dialog(editor, FileDialogMode::Load);
  ClickEntry(dialog.Find<QListWidget>("lstLoad"), "broken");
  ClickButton(dialog.window, "butLoad");
  EXPECT_TRUE(dialog.window.isVisible());
  EXPECT_EQ(dialog.Status("dzsLStat"), "Пакет карты «broken.qvm» поврежден.");
  EXPECT_EQ(editor.map->Planets[CellAt(2, 10)].Ships, 40);
  EXPECT_EQ(editor.view.loadForms, 0);
}

// One editor and one folder serve both modes, so the checks after the loop cover the two cancels
// together.
TEST(frmFile, CancelWritesAndReadsNothing) {
  SaveFolder folder;
  Editor editor(folder);
  for (auto [mode, button] :
       {std::pair{FileDialogMode::Save, "butCancel"}, {FileDialogMode::Load, "butLCancel"}}) {
    Dialog dialog(editor, mode);
    ClickButton(dialog.window, button);
    EXPECT_EQ(dialog.window.result(), QDialog::Rejected);
  }
  EXPECT_THAT(folder.Files("maps"), ::testing::IsEmpty());
  EXPECT_EQ(editor.view.loadForms, 0);
}

TEST(frmQuest, AsksAboveTheOtherWindows) {
  SaveFolder folder;
  bool answer = false;
  // The question is never shown, so its title, size, flags and positions are checked without a
  // modal loop waiting for an answer.
  frmQuest question(nullptr, ProgramRegistry(), folder.Path(), answer);
  EXPECT_EQ(question.windowTitle(), "Quorvane Editor...");
  EXPECT_EQ(question.size(), QSize(353, 73));
  EXPECT_TRUE(question.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(question.findChild<QLabel*>("lblAsk")->text(),
            "Карта с таким именем уже существует. Заменить ее?");
  EXPECT_EQ(question.findChild<QWidget*>("btnYes")->pos(), QPoint(80, 48));
  EXPECT_EQ(question.findChild<QWidget*>("btnNo")->pos(), QPoint(264, 48));
}

// The save question of both programs: the safe answer until a key moves on, each answer by its key.
TEST(SaveQuestion, EachAnswerByKeysAndClicks) {
  struct AnswerCase {
    const char* what;
    std::function<void(QWidget&)> act;
    SaveAnswer answer;
  };
  // Keys go where the window system sends them: to the control with the focus, if any.
  const auto keys = [](std::vector<Qt::Key> pressed) {
    // The keys are copied into the returned function, because it runs long after the call that
    // made it has ended.
    return [pressed](QWidget& q) {
      for (Qt::Key key : pressed) {
        // Looked up again before every key, since an arrow or Tab may have moved the focus. When
        // no control inside the question has it, the key goes to the question itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && q.isAncestorOf(focus) ? focus : &q, key);
      }
    };
  };
  // The question starts on Отмена, and the first arrow or Tab only makes the mark visible there.
  // From then on the order is Да, Нет, Отмена in a ring: a second Left reaches Нет, a second Right
  // goes round to Да, and the third Tab arrives at Нет by way of Да.
  const AnswerCase cases[] = {
      {"Enter at once", keys({Qt::Key_Return}), SaveAnswer::Cancel},
      {"Escape", keys({Qt::Key_Escape}), SaveAnswer::Cancel},
      {"Space at once", keys({Qt::Key_Space}), SaveAnswer::Cancel},
      {"the first arrow only shows the mark", keys({Qt::Key_Left, Qt::Key_Return}), SaveAnswer::Cancel},
      {"left to Нет", keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}), SaveAnswer::Discard},
      {"right round to Да", keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}), SaveAnswer::Save},
      {"tab twice round to Нет", keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}),
       SaveAnswer::Discard},
      {"Да clicked", [](QWidget& q) { ClickButton(q, "btnYes"); }, SaveAnswer::Save},
      {"Нет clicked", [](QWidget& q) { ClickButton(q, "btnNo"); }, SaveAnswer::Discard},
      {"Отмена clicked", [](QWidget& q) { ClickButton(q, "btnCancel"); }, SaveAnswer::Cancel},
      {"the close box", [](QWidget& q) { q.close(); }, SaveAnswer::Cancel},
  };
  SaveFolder folder;
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Registered again for each case. The label is read before the action, since the action closes
    // the question.
    testing::WhenModalOpens("frmSaveQuestion", [&](QWidget& question) {
      EXPECT_EQ(question.findChild<QLabel*>("lblAsk")->text(), "Карта не сохранена. Хотите ее сохранить?");
      c.act(question);
    });
    // Returns only once the question has been dealt with, so the action set up above has already
    // run when the answer is compared.
    EXPECT_EQ(AskToSave(nullptr, ProgramRegistry(), folder.Path(), "quest", "QVEdit",
                        "Карта не сохранена. Хотите ее сохранить?"),
              c.answer);
  }
}

// Each call replaces both values: a later 0 with an empty text clears the strip and does not leave
// the earlier message standing.
TEST(MapStatusStrip, ShowsTheLastNumberAndText) {
  QWidget window;
  MapStatusStrip strip(&window);
  strip.Show(40, "Загрузка карты: duel.qvm");
  EXPECT_EQ(strip.Number(), 40);
  EXPECT_EQ(strip.Text(), "Загрузка карты: duel.qvm");
  strip.Show(0, "");
  EXPECT_EQ(strip.Number(), 0);
  EXPECT_EQ(strip.Text(), "");
}

}  // namespace
}  // namespace quorvane
