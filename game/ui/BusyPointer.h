#pragma once

#include <QApplication>

namespace quorvane {

// The busy mouse pointer (arrow with hourglass) for as long as it lives.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace quorvane
