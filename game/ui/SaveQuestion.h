#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "host/ControlRegistry.h"

namespace quorvane {

enum class SaveAnswer { Save, Discard, Cancel };

// Asks in the program's own question window whether the work that would be lost is saved first:
// Да (save, then go on), Нет (go on without saving), Отмена (stay; also Escape, the close box and
// Enter until a key moves on). pictures names the window whose pictures it shows ("ask" for the
// game, "quest" for the editor); question ends with "сохранить?".
SaveAnswer AskToSave(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                     const QString& pictures, const QString& title, const QString& question);

// Whether the work may be dropped: at once when nothing is unsaved or nothing asks; otherwise ask
// puts the question in owner, and after Да the work goes only once save has succeeded.
bool MayDropWork(bool unsaved, const std::function<SaveAnswer(QWidget* owner)>& ask, QWidget* owner,
                 const std::function<bool()>& save);

}  // namespace quorvane
