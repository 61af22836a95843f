#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

#include <optional>

namespace quorvane {

// A window that keeps a tooltip text of its own for the controls it holds (the host's tooltip
// attribute). A flat button placed inside such a window uses that text instead of its own.
class ToolTipHost {
 public:
  virtual ~ToolTipHost() = default;

  // The host's tooltip text for the control, or nothing when it keeps none for it.
  virtual std::optional<QString> ControlToolTip(const QWidget* control) const = 0;
  virtual void SetControlToolTip(const QWidget* control, const QString& text) = 0;
};

}  // namespace quorvane

Q_DECLARE_INTERFACE(quorvane::ToolTipHost, "org.tessoral.Quorvane.ToolTipHost/1")
