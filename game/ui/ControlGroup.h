#pragma once

#include <QWidget>

namespace quorvane {

// Controls that are only ever shown and hidden together. Qt asks the window system where the
// pointer is, a round trip, for every widget shown on its own in a window the pointer is in: shown
// as one group, they cost one. The group covers its parent without a picture of its own, and its
// mask is its shown controls' places, so everywhere else the pointer reaches what lies beneath.
// It starts hidden; build the controls with it as their parent, at places in its parent's
// coordinates.
class ControlGroup final : public QWidget {
 public:
  explicit ControlGroup(QWidget* parent);

  // Every control of the group, and the group with them.
  void SetShown(bool shown);
};

}  // namespace quorvane
