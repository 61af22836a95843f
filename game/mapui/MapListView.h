#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>

namespace quorvane {

// Fills the list with the names of the maps in "maps/" of the program folder.
void FillMapList(QListWidget& list, const QString& programFolder);

// Shows the map selected in the list: its name in the name box, its description (as the map
// windows show it) in the description box; both empty when nothing is selected.
void ShowMapDescription(const QListWidget& list, QLineEdit& name, QPlainTextEdit& description,
                        const QString& programFolder);

// The name of the map selected in the list, empty when none.
QString SelectedMapName(const QListWidget& list);

}  // namespace quorvane
