#include "frmQuest.h"

namespace quorvane {

namespace {

enum ReplaceAnswer { kReplace, kKeep };

constexpr QuestionAnswer kReplaceAnswers[] = {{kQuestButtons[0], kReplace}, {kQuestButtons[1], kKeep}};

Question ReplaceQuestion() {
  return {"frmQuest",
          QStringLiteral("Quorvane Editor..."),
          QStringLiteral("quest"),
          QStringLiteral("Карта с таким именем уже существует. Заменить ее?"),
          kReplaceAnswers,
          kKeep};
}

}  // namespace

frmQuest::frmQuest(QWidget* owner, ControlRegistry& registry, const QString& programFolder, bool& answer)
    : QuestionWindow(owner, registry, programFolder, ReplaceQuestion()), answer_(answer) {
  answer_ = false;
}

void frmQuest::done(int result) {
  answer_ = Answer() == kReplace;
  QuestionWindow::done(result);
}

}  // namespace quorvane
