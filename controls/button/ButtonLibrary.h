#pragma once

#include <QObject>

#include "host/ControlLibrary.h"

namespace quorvane {

// The library Orlenbutton: holds FButton, and describes it to assistive technology while loaded.
class ButtonLibrary final : public QObject, public ControlLibrary {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.tessoral.Quorvane.ControlLibrary/1")
  Q_INTERFACES(quorvane::ControlLibrary)

 public:
  ButtonLibrary();

  QWidget* CreateControl(const QString& className, QWidget* parent) override;
};

}  // namespace quorvane
