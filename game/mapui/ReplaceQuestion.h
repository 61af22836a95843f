#pragma once

#include <QString>
#include <QtGlobal>

#include "ui/QuestionWindow.h"

namespace quorvane {

inline constexpr ButtonElement kQuestButtons[] = {
    {"btnYes", QRect(80, 48, 60, 20), QT_TRANSLATE_NOOP("WindowControls", "Заменить карту")},
    {"btnNo", QRect(264, 48, 60, 20), QT_TRANSLATE_NOOP("WindowControls", "Не заменять")},
};

enum ReplaceAnswer { kReplace, kKeep };

// "Карта с таким именем уже существует. Заменить ее?" (frmQuest), asked by the editor's save and by
// the game when a map package from outside has the name of a listed map; keeping is the safe
// answer. title is the asking program's.
Question ReplaceMapQuestion(const QString& title);

}  // namespace quorvane
