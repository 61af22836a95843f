#pragma once

#include <QAccessibleWidget>

namespace quorvane {

class PicturePanel;

// What assistive technology sees of a picture panel: a static text that reads what the panel
// shows, unless the window gives it a name of its own; its tooltip is its description.
class PanelAccessible final : public QAccessibleWidget {
 public:
  explicit PanelAccessible(PicturePanel* panel);

  QString text(QAccessible::Text kind) const override;
};

// A PanelAccessible for every PicturePanel.
QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object);

}  // namespace quorvane
