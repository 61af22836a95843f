#pragma once

#include <QString>
#include <string_view>

#include "PanelText.h"
#include "rules/GameState.h"

namespace quorvane {

// The battle panel for a battle or an attack on the player, the production panel for completed
// ships; the planet is the report's cell in the state.
PanelTexts ReportPanelTexts(const GameState& state, const TurnReport& report);
// The report's line in the turn report, at (0, 0) of the report line.
PanelText ReportLine(const GameState& state, const TurnReport& report);

// The refusal's lines on the message line.
PanelTexts RefusalTexts(Refusal refusal);
// Who is acting, on the status line; opponent is 1..5 for TurnPhase::Opponent.
PanelText PhaseText(TurnPhase phase, int opponent);
// "Вы выиграли" or "Вы проиграли" on the status line; empty while the game goes on.
PanelTexts ResultTexts(GameResult result);

// The order panel: the title, the planet or target line, the amount and the term or travel time.
PanelTexts OrderPanelTexts(const GameState& state, const OrderPanelContent& content);

// A name with its leading and trailing blanks removed, as the order panel prints it.
std::string_view TrimmedName(std::string_view name);

}  // namespace quorvane
