#include "MapFormElements.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QValidator>

#include "MapDescriptionBox.h"
#include "MapStatusStrip.h"
#include "maps/MapNames.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The boxes of the map windows share the panel colour and the window font.
void StyleBox(QWidget* box) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, kPanelColour);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
}

// Typing stops at the limit; a longer name put into the box by the program (a listed map's) is
// shown whole, so a save refuses it rather than saving under a cut name.
class TypedLengthValidator final : public QValidator {
 public:
  TypedLengthValidator(QLineEdit* box, int limit) : QValidator(box), limit_(limit) {
    connect(box, &QLineEdit::textChanged, this,
            [this](const QString& text) { shownLength_ = static_cast<int>(text.size()); });
  }

  State validate(QString& input, int&) const override {
    return input.size() > limit_ && input.size() > shownLength_ ? Invalid : Acceptable;
  }

 private:
  int limit_;
  // The box's text before the change being validated.
  int shownLength_ = 0;
};

QWidget* Make(QWidget* parent, const MapFormElement& element, WindowControls& controls) {
  switch (element.kind) {
    case MapElementKind::List: {
      auto* list = new QListWidget(parent);
      StyleBox(list);
      // No label shows above the list.
      list->setAccessibleName(QCoreApplication::translate("MapFormElements", "Карты"));
      return list;
    }
    case MapElementKind::Label: {
      auto* label = new QLabel(QCoreApplication::translate("WindowControls", element.text), parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case MapElementKind::NameBox:
    case MapElementKind::ShownNameBox: {
      auto* box = new QLineEdit(parent);
      StyleBox(box);
      box->setTextMargins(1, 0, 1, 0);
      if (element.kind == MapElementKind::NameBox) {
        box->setValidator(new TypedLengthValidator(box, kMapNameLength));
      } else {
        box->setReadOnly(true);
      }
      return box;
    }
    case MapElementKind::DescriptionBox:
    case MapElementKind::ShownDescription: {
      auto* box = new MapDescriptionBox(parent);
      StyleBox(box);
      box->verticalScrollBar()->setAccessibleName(
          QCoreApplication::translate("MapFormElements", "Прокрутка описания карты"));
      box->setReadOnly(element.kind == MapElementKind::ShownDescription);
      return box;
    }
    case MapElementKind::StatusStrip:
      return new MapStatusStrip(parent);
    case MapElementKind::Button:
      return controls.Button(parent, {element.name, element.place, element.text});
  }
  return nullptr;
}

}  // namespace

QWidget* BuildMapFormElement(QWidget* parent, const MapFormElement& element, WindowControls& controls) {
  // A label names the element built right after it, for assistive technology.
  auto* label = parent->children().isEmpty() ? nullptr : qobject_cast<QLabel*>(parent->children().last());
  QWidget* widget = Make(parent, element, controls);
  if (label != nullptr && widget != nullptr && label->buddy() == nullptr && !qobject_cast<QLabel*>(widget))
    label->setBuddy(widget);
  if (widget == nullptr || element.kind == MapElementKind::Button) return widget;
  widget->setObjectName(QString::fromUtf8(element.name));
  widget->setFont(WindowFont());
  widget->setGeometry(element.place);
  return widget;
}

}  // namespace quorvane
