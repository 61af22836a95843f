/*
 * Resolves the names a host uses for a control's properties and signals through Qt's meta-object,
 * and reports those that do not fit. Writing and reading share one property lookup, the signal
 * lookup has its own, and failures end in ReportWrongName, which calls the one handler held for
 * the whole program. A null control is the exception: it gives false, an invalid value or -1
 * without a report.
 */
#include "host/ControlNames.h"

#include <QDebug>
#include <QMetaProperty>
#include <QSet>
#include <QStringList>

namespace quorvane {
namespace {

void LogOnce(const QString& message) {
  static QSet<QString> logged;
  if (logged.contains(message)) return;
  logged.insert(message);
  qWarning().noquote() << message;
}

WrongNameHandler& Handler() {
  static WrongNameHandler handler = LogOnce;
  return handler;
}

// The name among names that differs from wanted in case only, as "value" from "Value".
QString CaseOnlyDifference(const QStringList& names, const QString& wanted) {
  // For FButton, "tooltiptext" gives " (it has ToolTipText)"; with no such match the empty text
  // leaves the report without a hint.
  for (const QString& name : names)
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return QStringLiteral(" (it has %1)").arg(name);
  return {};
}

// The control's class as its library names it, without our namespace.
QString ClassName(const QMetaObject& meta) {
  const QString name = QString::fromLatin1(meta.className());
  // "quorvane::FButton" is cut after its last colon to "FButton"; without a colon lastIndexOf
  // gives -1 and the whole name stays.
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QStringList PropertyNames(const QMetaObject& meta) {
  QStringList names;
  for (int i = 0; i < meta.propertyCount(); ++i) names.append(QString::fromLatin1(meta.property(i).name()));
  return names;
}

QStringList SignalNames(const QMetaObject& meta) {
  QStringList names;
  for (int i = 0; i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.methodType() == QMetaMethod::Signal) names.append(QString::fromLatin1(method.name()));
  }
  return names;
}

// The property, or -1 after reporting that the control has none of that name.
int PropertyIndex(const QObject& control, const char* name) {
  const QMetaObject& meta = *control.metaObject();
  const int index = meta.indexOfProperty(name);
  if (index < 0) {
    const QString wanted = QString::fromLatin1(name);
    ReportWrongName(QStringLiteral("%1 has no property %2%3")
                        .arg(ClassName(meta), wanted, CaseOnlyDifference(PropertyNames(meta), wanted)));
  }
  return index;
}

}  // namespace

WrongNameHandler SetWrongNameHandler(WrongNameHandler handler) {
  WrongNameHandler previous = std::move(Handler());
  // The slot must be filled again before the next report, as the move took its content. LogOnce
  // stands in for an empty handler, since calling an empty std::function throws.
  Handler() = handler ? std::move(handler) : WrongNameHandler(LogOnce);
  return previous;
}

void ReportWrongName(const QString& message) {
  Handler()(message);
}

bool SetControlProperty(QObject* control, const char* name, const QVariant& value) {
  if (control == nullptr) return false;
  const int index = PropertyIndex(*control, name);
  if (index < 0) return false;
  // Qt converts the value to the property's type where it can; false means that it could not write
  // it.
  if (control->metaObject()->property(index).write(control, value)) return true;
  ReportWrongName(QStringLiteral("%1 cannot take %2 for its property %3")
                      .arg(ClassName(*control->metaObject()), QString::fromLatin1(value.typeName()),
                           QString::fromLatin1(name)));
  return false;
}

QVariant ControlProperty(const QObject* control, const char* name) {
  if (control == nullptr) return {};
  const int index = PropertyIndex(*control, name);
  return index < 0 ? QVariant() : control->metaObject()->property(index).read(control);
}

int ControlSignalIndex(const QObject* control, const char* name) {
  if (control == nullptr) return -1;
  const QMetaObject& meta = *control->metaObject();
  // "Click" is looked up as "Click()", so a signal that takes arguments, such as PropertyChanged,
  // is not found by its name. The index counts among all methods, inherited ones included.
  const int index =
      meta.indexOfSignal(QMetaObject::normalizedSignature((QByteArray(name) + "()").constData()));
  if (index < 0) {
    const QString wanted = QString::fromLatin1(name);
    ReportWrongName(QStringLiteral("%1 has no signal %2()%3")
                        .arg(ClassName(meta), wanted, CaseOnlyDifference(SignalNames(meta), wanted)));
  }
  return index;
}

}  // namespace quorvane
