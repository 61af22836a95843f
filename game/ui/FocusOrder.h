#pragma once

#include <QWidget>
#include <span>

namespace quorvane {

// Makes Tab go through the window's children of those object names in that order (reading order);
// names the window lacks are left out.
void SetFocusOrder(QWidget& window, std::span<const char* const> names);

}  // namespace quorvane
