/*
 * Checks what Qt's accessibility interface, the source for screen readers, reports about the map
 * window, the status strip and the save question. The first two are asked for their names
 * directly. The save question runs its own event loop, so its test hooks in through WhenModalOpens
 * and closes it from there.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "MapWindowSupport.h"
#include "mapui/MapStatusStrip.h"
#include "saves/SaveFolder.h"
#include "shell/frmMap.h"
#include "ui/SaveQuestion.h"

namespace quorvane {
namespace {

// The name must belong to an existing child: the lookup's result is used unchecked.
QString Name(QWidget& window, const char* name) {
  return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name))->text(QAccessible::Name);
}

// Each box is named by the label above it, the buttons by their tooltips.
TEST(MapWindowAccessibility, EveryControlIsNamed) {
  testing::SaveFolder folder;
  frmMap window(nullptr, testing::ProgramRegistry(), folder.Path());
  window.show();
  const struct {
    const char* control;
    const char* name;
  } controls[] = {{"lstLoad", "Карты"},
                  {"txtLMName", "Имя карты:"},
                  {"txtLMOpis", "Описание карты:"},
                  {"butGame", "Начать новую игру"},
                  {"butExit", "Выход из игры"}};
  for (const auto& c : controls) EXPECT_EQ(Name(window, c.control), QString::fromUtf8(c.name)) << c.control;
  QScrollBar* scroll = window.findChild<QPlainTextEdit*>("txtLMOpis")->verticalScrollBar();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(scroll)->text(QAccessible::Name),
            "Прокрутка описания карты");
}

TEST(MapStatusStripAccessibility, ReadsTheTextItShows) {
  QWidget window;
  MapStatusStrip strip(&window);
  strip.Show(40, "Загрузка карты: duel.qvm");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip)->text(QAccessible::Name),
            "Загрузка карты: duel.qvm");
  // A second call with an empty text shows that the name follows the strip and does not keep the
  // earlier text.
  strip.Show(0, "");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&strip)->text(QAccessible::Name), "");
}

TEST(SaveQuestionAccessibility, OpensWithTheFocusOnTheSafeAnswer) {
  testing::SaveFolder folder;
  QString focused;
  // Set up before AskToSave, which does not return until the question closes. The focus is noted
  // before close(), and closing without pressing a button must count as Cancel.
  testing::WhenModalOpens("frmSaveQuestion", [&](QWidget& question) {
    if (QWidget* focus = QApplication::focusWidget()) focused = focus->objectName();
    question.close();
  });
  EXPECT_EQ(AskToSave(nullptr, testing::ProgramRegistry(), folder.Path(), "quest", "QVEdit",
                      "Карта не сохранена. Хотите ее сохранить?"),
            SaveAnswer::Cancel);
  EXPECT_EQ(focused, "btnCancel");
}

}  // namespace
}  // namespace quorvane
