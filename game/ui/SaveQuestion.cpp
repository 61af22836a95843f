/*
 * Decides whether an action that would lose unsaved work may go on. AskToSave shows the question
 * window and returns the answer; MayDropWork receives asking and saving as functions, so its
 * decision does not depend on that window.
 */
#include "SaveQuestion.h"

#include <QtGlobal>

#include "QuestionWindow.h"

namespace quorvane {

namespace {

constexpr QuestionAnswer kSaveAnswers[] = {
    {{"btnYes", QRect(80, 48, 60, 20), QT_TRANSLATE_NOOP("WindowControls", "Сохранить")},
     static_cast<int>(SaveAnswer::Save)},
    {{"btnNo", QRect(172, 48, 60, 20), QT_TRANSLATE_NOOP("WindowControls", "Не сохранять")},
     static_cast<int>(SaveAnswer::Discard)},
    {{"btnCancel", QRect(264, 48, 60, 20), QT_TRANSLATE_NOOP("WindowControls", "Отмена")},
     static_cast<int>(SaveAnswer::Cancel)},
};

}  // namespace

SaveAnswer AskToSave(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                     const QString& pictures, const QString& title, const QString& question) {
  QuestionWindow window(
      owner, registry, programFolder,
      {"frmSaveQuestion", title, pictures, question, kSaveAnswers, static_cast<int>(SaveAnswer::Cancel)});
  return static_cast<SaveAnswer>(window.Ask());
}

bool MayDropWork(bool unsaved, const std::function<SaveAnswer(QWidget* owner)>& ask, QWidget* owner,
                 const std::function<bool()>& save) {
  // Without an ask function there is no way to put the question, so even unsaved work may go, and
  // save is not called.
  if (!unsaved || !ask) return true;
  switch (ask(owner)) {
    case SaveAnswer::Save:
      // A save that returns false keeps the work, just as Cancel does.
      return save();
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      return false;
  }
  return false;
}

}  // namespace quorvane
