/*
 * Builds the widgets of the map windows from element descriptions. Make chooses and sets up the
 * widget for the element's kind, then BuildMapFormElement gives it the name, font and place common
 * to all kinds but buttons. Each widget made here gets the given parent, which deletes it as Qt
 * parents do.
 */
#include "MapFormElements.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "MapDescriptionBox.h"
#include "MapNames.h"
#include "MapStatusStrip.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The boxes of the map windows share the panel colour and the window font.
void StyleBox(QWidget* box) {
  // Works on a copy of the box's own palette, so the colour roles not set here stay as they were.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, kPanelColour);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
}

QWidget* Make(QWidget* parent, const MapFormElement& element, WindowControls& controls) {
  switch (element.kind) {
    case MapElementKind::List: {
      auto* list = new QListWidget(parent);
      StyleBox(list);
      return list;
    }
    case MapElementKind::Label: {
      auto* label = new QLabel(QString::fromUtf8(element.text), parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case MapElementKind::NameBox:
    case MapElementKind::ShownNameBox: {
      auto* box = new QLineEdit(parent);
      StyleBox(box);
      box->setTextMargins(1, 0, 1, 0);
      // The two name boxes differ only here: the editable one limits typing to kMapNameLength,
      // while the shown one takes no typing.
      if (element.kind == MapElementKind::NameBox) {
        box->setMaxLength(kMapNameLength);
      } else {
        box->setReadOnly(true);
      }
      return box;
    }
    case MapElementKind::DescriptionBox:
    case MapElementKind::ShownDescription: {
      auto* box = new MapDescriptionBox(parent);
      StyleBox(box);
      box->setReadOnly(element.kind == MapElementKind::ShownDescription);
      return box;
    }
    case MapElementKind::StatusStrip:
      return new MapStatusStrip(parent);
    case MapElementKind::Button:
      // The button's name, place and text go to WindowControls together, which is why the common
      // setup is skipped for it.
      return controls.Button(parent, {element.name, element.place, element.text});
  }
  // Reached only by a kind outside the cases above; the caller passes the null on before touching
  // the widget.
  return nullptr;
}

}  // namespace

QWidget* BuildMapFormElement(QWidget* parent, const MapFormElement& element, WindowControls& controls) {
  QWidget* widget = Make(parent, element, controls);
  if (widget == nullptr || element.kind == MapElementKind::Button) return widget;
  widget->setObjectName(QString::fromUtf8(element.name));
  widget->setFont(WindowFont());
  widget->setGeometry(element.place);
  return widget;
}

}  // namespace quorvane
