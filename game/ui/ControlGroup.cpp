#include "ControlGroup.h"

#include <QRegion>

namespace quorvane {

ControlGroup::ControlGroup(QWidget* parent) : QWidget(parent) {
  setGeometry(parent->rect());
  hide();
}

void ControlGroup::SetShown(bool shown) {
  const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (!shown) {
    // One by one while the group is still shown, so that a control under the pointer gets its
    // leave event as a lone one does.
    for (QWidget* control : controls) control->hide();
    hide();
    return;
  }
  QRegion places;
  for (QWidget* control : controls) {
    // Shown inside the hidden group: no look for the pointer yet.
    control->show();
    places += control->geometry();
  }
  setMask(places);
  show();
}

}  // namespace quorvane
