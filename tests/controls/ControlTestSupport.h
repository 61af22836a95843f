/*
 * Helpers for tests of hosted controls: some make or sample pictures, some record what a control
 * reads from or writes to a property bag, and others catch Qt warnings or signals named by text.
 * The warning list is one static shared by the process, so catchers are to be used one at a time:
 * a nested one would empty the list on its way out.
 */
#pragma once

#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

#include "host/ControlRegistry.h"
#include "host/MemoryPropertyBag.h"
#include "support/ProgramRegistry.h"

namespace quorvane {

using testing::ProgramRegistry;

inline QPixmap Solid(QColor colour, QSize size) {
  QPixmap picture(size);
  picture.fill(colour);
  return picture;
}

inline QColor ColourAt(QWidget* widget, QPoint point) {
  return widget->grab().toImage().pixelColor(point);
}

inline MemoryPropertyBag Written(QWidget* control) {
  MemoryPropertyBag bag;
  // The widget must be a HostedControl, for the cast yields null for anything else.
  qobject_cast<HostedControl*>(control)->WriteProperties(bag);
  return bag;
}

// A description that remembers which keys were read, in order.
class RecordingBag : public MemoryPropertyBag {
 public:
  using MemoryPropertyBag::MemoryPropertyBag;
  std::optional<QVariant> Find(const QString& key) const override {
    read.append(key);
    return MemoryPropertyBag::Find(key);
  }
  mutable QStringList read;
};

// Collects the warnings given while it lives.
class WarningCatcher {
 public:
  WarningCatcher() { previous_ = qInstallMessageHandler(&Collect); }
  ~WarningCatcher() {
    qInstallMessageHandler(previous_);
    // The list outlives the catcher, so it is emptied here or the next one would start with old
    // warnings.
    Messages().clear();
  }
  static QStringList& Messages() {
    static QStringList messages;
    return messages;
  }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) Messages().append(text);
  }
  QtMessageHandler previous_;
};

// Runs a function whenever a control raises the signal named as hosts name it (SIGNAL(Click())).
class SignalProbe : public QObject {
  Q_OBJECT

 public:
  SignalProbe(QObject* control, const char* signal, std::function<void()> onSignal)
      : onSignal_(std::move(onSignal)) {
    // The text form of connect looks the signal up at run time, so the probe needs no knowledge of
    // the control's class.
    connect(control, signal, this, SLOT(Fire()));
  }

 private slots:
  void Fire() { onSignal_(); }

 private:
  std::function<void()> onSignal_;
};

}  // namespace quorvane
