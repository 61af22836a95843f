/*
 * Builds the question asked before a map of the same name is replaced.
 */
#include "ReplaceQuestion.h"

#include <QCoreApplication>

namespace quorvane {

namespace {
// Buttons are paired by index, so reordering kQuestButtons would swap the answers.
constexpr QuestionAnswer kReplaceAnswers[] = {{kQuestButtons[0], kReplace}, {kQuestButtons[1], kKeep}};
}  // namespace

Question ReplaceMapQuestion(const QString& title) {
  return {"frmQuest",
          title,
          QStringLiteral("quest"),
          QCoreApplication::translate("ReplaceQuestion", "Карта с таким именем уже существует. Заменить ее?"),
          kReplaceAnswers,
          kKeep};
}

}  // namespace quorvane
