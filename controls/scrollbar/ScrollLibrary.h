#pragma once

#include <QObject>

#include "host/ControlLibrary.h"

namespace quorvane {

// The library Orlenscroll: holds gsbScrollBar, and describes it to assistive technology while loaded.
class ScrollLibrary final : public QObject, public ControlLibrary {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.tessoral.Quorvane.ControlLibrary/1")
  Q_INTERFACES(quorvane::ControlLibrary)

 public:
  ScrollLibrary();

  QWidget* CreateControl(const QString& className, QWidget* parent) override;
};

}  // namespace quorvane
