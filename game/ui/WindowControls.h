#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "BoardWindowPanels.h"
#include "PicturePanel.h"
#include "host/ControlRegistry.h"

namespace quorvane {

inline constexpr const char* kButtonControl = "Orlenbutton.FButton";
inline constexpr const char* kScrollBarControl = "Orlenscroll.gsbScrollBar";

// A flat button of a window's layout table. Its pictures are the window's "<name>-flat", "-up"
// and "-down".
struct ButtonElement {
  const char* name;
  QRect place;
  const char* toolTip;  // UTF-8; empty for none
  bool autoSize = true;
};

// A scroll bar of a window's layout table. Pictures "<name>-background", "-thumb", "-left" and
// "-right" of the window are used where they exist; the others stay the control's own.
struct ScrollBarElement {
  const char* name;
  QRect place;
  int min = 0;
  int max = 100;
  int value = 0;
  int smallChange = 1;
  int largeChange = 1;
  int thumbAlignment = 3;
  std::optional<QColor> backColor;
  bool autoSize = false;
};

// Builds a window's controls by registered name from each control's new description plus what
// the element says, and its picture panels, places them and names them (objectName = element
// name).
class WindowControls {
 public:
  WindowControls(ControlRegistry& registry, QString programFolder, QString window);

  // Null when the control library cannot be loaded; the window then lacks that control.
  QWidget* Button(QWidget* parent, const ButtonElement& element);
  QWidget* ScrollBar(QWidget* parent, const ScrollBarElement& element);
  // The panel colour under the window's picture of the panel's name, in the window font (or the
  // small one where the element says).
  PicturePanel* Panel(QWidget* parent, const PanelElement& element);

 private:
  ControlRegistry& registry_;
  QString programFolder_;
  QString window_;
};

// Calls handler whenever the control raises the named signal without arguments ("Click",
// "Change", "Scroll"); the connection ends with context or the control. Safe with a null control;
// a signal the control does not have is reported as a wrong name.
void OnControlSignal(QWidget* control, const char* signal, QObject* context, std::function<void()> handler);

}  // namespace quorvane
