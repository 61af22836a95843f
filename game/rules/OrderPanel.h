#pragma once

#include <string>
#include <string_view>

#include "GameView.h"

namespace quorvane {

// Fills the order panel: the title, the planet line ("Планета: " or "Куда: " with the name), the
// amount and the last line (term or travel time).
void DrawOrderPanel(GameView& view, std::string_view title, std::string_view planetLine, int amount,
                    std::string_view lastLine);

// A name with its leading and trailing blanks removed, as the order panel prints it.
std::string_view TrimmedName(std::string_view name);

}  // namespace quorvane
