#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>

#include "files/ProgramFolder.h"

namespace quorvane {

// Fills the list with the names of the sample maps and the player's.
void FillMapList(QListWidget& list, const ProgramFolders& folders);

// Shows the map selected in the list: its name in the name box, its description (as the map
// windows show it) in the description box; both empty when nothing is selected.
void ShowMapDescription(const QListWidget& list, QLineEdit& name, QPlainTextEdit& description,
                        const ProgramFolders& folders);
// The program folder the map of that name is read from, the player's or the samples'.
QString MapFolder(const ProgramFolders& folders, const QString& name);

// The name of the map selected in the list, empty when none.
QString SelectedMapName(const QListWidget& list);

}  // namespace quorvane
