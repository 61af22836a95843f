/*
 * Asks whether to replace a map and writes the answer into the caller's variable before the base
 * class finishes the window.
 */
#include "frmQuest.h"

namespace quorvane {

frmQuest::frmQuest(QWidget* owner, ControlRegistry& registry, const QString& programFolder, bool& answer)
    : QuestionWindow(owner, registry, programFolder,
                     ReplaceMapQuestion(QStringLiteral("Quorvane Editor..."))),
      answer_(answer) {
  answer_ = false;
}

void frmQuest::done(int result) {
  answer_ = Answer() == kReplace;
  QuestionWindow::done(result);
}

}  // namespace quorvane
