#pragma once

#include <QString>
#include <QWidget>

#include "host/ControlRegistry.h"

namespace quorvane {

enum class SaveAnswer { Save, Discard, Cancel };

// Asks in the program's own question window whether the work that would be lost is saved first:
// Да (save, then go on), Нет (go on without saving), Отмена (stay; also Escape, the close box and
// Enter until a key moves on). pictures names the window whose pictures it shows ("ask" for the
// game, "quest" for the editor); question ends with "сохранить?".
SaveAnswer AskToSave(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                     const QString& pictures, const QString& title, const QString& question);

}  // namespace quorvane
