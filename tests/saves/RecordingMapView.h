#pragma once

#include <functional>
#include <utility>

#include "saves/MapFileView.h"

namespace quorvane::testing {

// Counts what the map file's reader and writer ask of the editor's window.
class RecordingMapView final : public MapFileView {
 public:
  int processedEvents = 0;
  int loadForms = 0;
  // Input that arrives while the reader or writer lets the event loop run, delivered once.
  std::function<void()> meanwhile;
  void ProcessEvents() override {
    ++processedEvents;
    if (auto input = std::exchange(meanwhile, nullptr)) input();
  }
  void LoadForm() override { ++loadForms; }
};

}  // namespace quorvane::testing
