#pragma once

#include <QAccessibleInterface>

namespace quorvane {

// A window of the programs' own (a plain QWidget made a window: the menu, the settings window, the
// board windows, the about screen) is a frame named by its title, where Qt would give an unnamed
// client area. Dialogs and Qt's own windows keep Qt's interfaces.
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object);

}  // namespace quorvane
