#pragma once

namespace quorvane {

// What the map file's reader and writer need from the editor's window.
class MapFileView {
 public:
  virtual ~MapFileView() = default;

  // Lets the window process pending events in the middle of a long operation.
  virtual void ProcessEvents() = 0;
  // The editor window's board rebuild after a map has been read.
  virtual void LoadForm() = 0;
};

}  // namespace quorvane
