#pragma once

#include "saves/MapFileView.h"

namespace quorvane::testing {

// Counts what the map file's reader and writer ask of the editor's window.
class RecordingMapView final : public MapFileView {
 public:
  int processedEvents = 0;
  int loadForms = 0;
  void ProcessEvents() override { ++processedEvents; }
  void LoadForm() override { ++loadForms; }
};

}  // namespace quorvane::testing
