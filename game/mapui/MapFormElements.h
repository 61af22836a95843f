#pragma once

#include <QRect>
#include <QWidget>

#include "ui/WindowControls.h"

namespace quorvane {

enum class MapElementKind {
  List,
  Label,
  NameBox,           // one line, at most kMapNameLength characters typed; a longer listed name shown whole
  ShownNameBox,      // read-only: shows the selected map's whole name
  DescriptionBox,    // several lines, at most MapDescriptionBox::kTypedLimit characters typed
  ShownDescription,  // read-only
  StatusStrip,
  Button  // flat button through the control registry, sized to its pictures
};

// One element of a map window's layout table. text: a label's caption or a button's tooltip.
struct MapFormElement {
  const char* name;
  MapElementKind kind;
  QRect place;
  const char* text = "";
};

// Builds the element on parent, named by objectName = element name; a label built just before it
// becomes its accessible name. A button whose control
// library cannot be loaded gives null; the window then lacks it.
QWidget* BuildMapFormElement(QWidget* parent, const MapFormElement& element, WindowControls& controls);

}  // namespace quorvane
