/*
 * Lays out the order panel as four text lines, 12 units apart, after clearing what it showed
 * before.
 */
#include "OrderPanel.h"

namespace quorvane {

void DrawOrderPanel(GameView& view, std::string_view title, std::string_view planetLine, int amount,
                    std::string_view lastLine) {
  view.ClearPanel(Panel::Order);
  view.DrawPanelText(Panel::Order, 20, 0, TextColour::Title, title);
  view.DrawPanelText(Panel::Order, 1, 12, TextColour::Detail, planetLine);
  view.DrawPanelText(Panel::Order, 1, 24, TextColour::Detail, "Количество: " + std::to_string(amount));
  view.DrawPanelText(Panel::Order, 1, 36, TextColour::Detail, lastLine);
}

std::string_view TrimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  // Without this test a name of blanks alone would reach substr with npos as its start, which
  // throws.
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace quorvane
