/*
 * Links each widget found to the one found before it, so a missing name joins its neighbours
 * instead of breaking the chain.
 */
#include "FocusOrder.h"

namespace quorvane {

void SetFocusOrder(QWidget& window, std::span<const char* const> names) {
  QWidget* previous = nullptr;
  for (const char* name : names) {
    QWidget* next = window.findChild<QWidget*>(QString::fromUtf8(name));
    if (next == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace quorvane
