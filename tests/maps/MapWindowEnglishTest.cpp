/*
 * Checks the English texts of the map window and of the question windows. An EnglishTranslation
 * object is made first in each test and lives until its end, so the windows are built while it is
 * in force. Visible texts are read from the widgets and control names through the accessibility
 * interface. The Russian texts in the save question test are lookup keys for the translation, not
 * expected results.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "MapWindowSupport.h"
#include "mapui/ReplaceQuestion.h"
#include "saves/SaveFolder.h"
#include "shell/frmMap.h"
#include "support/EnglishTranslation.h"
#include "ui/SaveQuestion.h"

namespace quorvane {
namespace {

// A missing control yields a text such as "<no butGame>", so the comparison fails with a readable
// message instead of following a null pointer.
QString Name(const QWidget& window, const char* control) {
  QWidget* widget = window.findChild<QWidget*>(control);
  return widget != nullptr ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name)
                           : QStringLiteral("<no %1>").arg(control);
}

struct NamedControl {
  const char* control;
  const char* name;
};

void ExpectNames(const QWidget& window, std::initializer_list<NamedControl> controls) {
  for (const NamedControl& c : controls)
    EXPECT_EQ(Name(window, c.control), QString::fromUtf8(c.name)) << c.control;
}

// The map window with the built English translation: its title, its controls' names, and what it
// says when nothing is chosen.
TEST(MapWindowInEnglish, TitleNamesAndTheMessageOfNoChoice) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  testing::SaveFolder folder;
  frmMap window(nullptr, testing::ProgramRegistry(), folder.Path());
  window.show();
  EXPECT_EQ(window.windowTitle(), "Choose a Map");
  ExpectNames(window, {{"lstLoad", "Maps"},
                       {"txtLMName", "Map name:"},
                       {"txtLMOpis", "Map description:"},
                       {"butGame", "Start a New Game"},
                       {"butExit", "Back to the Menu"}});
  QScrollBar* scroll = window.findChild<QPlainTextEdit*>("txtLMOpis")->verticalScrollBar();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(scroll)->text(QAccessible::Name),
            "Scroll the map description");
  // Nothing has been chosen in the list yet, so the click must put the message into the
  // description box, where a chosen map's description would stand.
  testing::ClickButton(window, "butGame");
  EXPECT_EQ(window.findChild<QPlainTextEdit*>("txtLMOpis")->toPlainText(), "First choose a map in the list.");
}

// Both programs' save questions and the replace question, in English: title, question, answers.
TEST(QuestionWindowsInEnglish, TitlesQuestionsAndAnswers) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  testing::SaveFolder folder;
  // The context and the Russian text together form the key, and both must match the translation
  // exactly. QCoreApplication::translate returns the source text when it finds no entry, so a
  // changed key shows up here as Russian text in the English window.
  const struct {
    const char* context;
    const char* title;
    const char* question;
    const char* englishTitle;
    const char* englishQuestion;
  } programs[] = {
      {"quorvane::frmStars", "Quorvane — вопрос", "Игра не сохранена. Хотите ее сохранить?",
       "Quorvane — Question", "The game has not been saved. Do you want to save it?"},
      {"quorvane::editor::EditorBoardWindow", "QVEdit — вопрос", "Карта не сохранена. Хотите ее сохранить?",
       "QVEdit — Question", "The map has not been saved. Do you want to save it?"},
  };
  for (const auto& p : programs) {
    SCOPED_TRACE(p.englishTitle);
    // The expectations inside the callback run only if the window opens; this flag makes the test
    // fail when it never does.
    bool asked = false;
    testing::WhenModalOpens("frmSaveQuestion", [&](QWidget& question) {
      asked = true;
      EXPECT_EQ(question.windowTitle(), QString::fromUtf8(p.englishTitle));
      EXPECT_EQ(question.findChild<QLabel*>("lblAsk")->text(), QString::fromUtf8(p.englishQuestion));
      ExpectNames(question, {{"btnYes", "Save"}, {"btnNo", "Don't Save"}, {"btnCancel", "Cancel"}});
      question.close();
    });
    AskToSave(nullptr, testing::ProgramRegistry(), folder.Path(), "ask",
              QCoreApplication::translate(p.context, p.title),
              QCoreApplication::translate(p.context, p.question));
    EXPECT_TRUE(asked);
  }

  // This window is built but neither shown nor run, so its texts can be read directly without a
  // callback to close it.
  QuestionWindow replace(nullptr, testing::ProgramRegistry(), folder.Path(), ReplaceMapQuestion("QVEdit"));
  EXPECT_EQ(replace.findChild<QLabel*>("lblAsk")->text(), "A map with this name already exists. Replace it?");
  ExpectNames(replace, {{"btnYes", "Replace the Map"}, {"btnNo", "Keep the Old Map"}});
}

}  // namespace
}  // namespace quorvane
