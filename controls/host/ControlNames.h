#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

namespace quorvane {

// A host addresses a control by names: its Qt properties, its signals and the keys of its stored
// description (which are not always the property names: the scroll bar stores its `value` as
// "Value"). A name the control does not have is the host's fault and is reported here, never
// passed over: by default each such report is logged once, as a warning; tests install a handler
// that fails the test.
using WrongNameHandler = std::function<void(const QString& message)>;
// Installs handler (an empty one brings back the default) and returns the one it replaces.
WrongNameHandler SetWrongNameHandler(WrongNameHandler handler);
void ReportWrongName(const QString& message);

// Writes the control's Qt property. A name it has no property of is reported and adds nothing
// (QObject::setProperty would add a dynamic property), as is a value the property cannot take.
bool SetControlProperty(QObject* control, const char* name, const QVariant& value);
// Reads the control's Qt property; a name it has no property of is reported and reads invalid.
QVariant ControlProperty(const QObject* control, const char* name);
// The index of the control's signal of that name without arguments, or -1, reported, when it has
// none.
int ControlSignalIndex(const QObject* control, const char* name);

}  // namespace quorvane
