#pragma once

#include <string>

#include "rules/SilentViews.h"

namespace quorvane::sim {

// The simulator shows nothing; it keeps only the end-of-game text the game would show.
class SimView final : public SilentView {
 public:
  // The last win or loss text shown on the status line, if any.
  std::string endText;

  void DrawPanelText(Panel panel, int, int, TextColour colour, std::string_view text) override {
    if (panel == Panel::Status && colour == TextColour::EndOfGame) endText = std::string(text);
  }
};

}  // namespace quorvane::sim
