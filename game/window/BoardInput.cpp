#include "BoardInput.h"

#include <algorithm>

#include "rules/Fleets.h"
#include "rules/Production.h"

namespace quorvane {

BoardInput::BoardInput(Game& game, OrderControls& controls, QObject* parent)
    : QObject(parent), game_(game), controls_(controls) {
  blink_.setInterval(kBlinkMilliseconds);
  preview_.setInterval(kPreviewMilliseconds);
  connect(&blink_, &QTimer::timeout, this, &BoardInput::BlinkStep);
  connect(&preview_, &QTimer::timeout, this, &BoardInput::PreviewStep);
}

bool BoardInput::IsPlayersPlanet(int cell) const {
  if (!IsBoardCell(cell)) return false;
  const Planet& planet = game_.state.Planets[cell];
  return planet.Present && planet.Owner == OwnerCode(Side::Player);
}

void BoardInput::ClickCell(int cell) {
  if (!IsBoardCell(cell)) return;
  Selection& s = selection_;
  game_.state.MoveTime = 0;
  game_.view.ClearPanel(Panel::Order);
  controls_.ShowOrderControls(false);
  CancelPreview();

  const Planet& planet = game_.state.Planets[cell];
  if (!planet.Present) {
    s.OwnSelected = false;
    s.LastClicked = cell;
    if (s.Blinking) StopBlinking();
    s.MovePending = false;
    s.ProductionPending = false;
    EndOfClick();
    return;
  }
  if (planet.Owner != OwnerCode(Side::Player)) {
    game_.view.ClearPanel(Panel::Production);
    game_.view.ClearPanel(Panel::Message);
    s.OwnSelected = false;
    s.LastClicked = cell;
    Target(cell);
    return;
  }
  if (!s.OwnSelected || cell == s.LastClicked) {
    Select(cell);
    return;
  }
  s.OwnSelected = false;
  s.LastClicked = cell;
  if (planet.Ships >= kMaxGarrison) {
    ShowRefusal(game_, Refusal::GarrisonFull);
    EndOfClick();
    return;
  }
  Target(cell);
}

void BoardInput::Select(int cell) {
  Selection& s = selection_;
  // At most one planet blinks: another one that still does stops first, with its overlay.
  if (s.Blinking && s.SourceCell != cell) StopBlinking();
  s.LastClicked = cell;
  s.MovePending = false;
  s.ProductionPending = true;
  s.OrderCell = cell;
  s.OwnSelected = true;
  if (const auto limit = OpenProductionOrder(game_, cell)) {
    s.PanelInUse = true;
    SetUpPanel(*limit);
  }
  s.SourceCell = cell;
  StartBlinking();
}

void BoardInput::Target(int cell) {
  Selection& s = selection_;
  if (!s.Blinking) {
    EndOfClick();
    return;
  }
  StopBlinking();
  s.TargetCell = cell;
  s.MovePending = true;
  s.ProductionPending = false;
  // The source may have been lost in a turn while it blinked.
  if (!IsPlayersPlanet(s.SourceCell) || game_.state.Planets[s.SourceCell].Ships < 1) {
    EndOfClick();
    return;
  }
  SetUpPanel(OpenMoveOrder(game_, s.SourceCell, cell));
  StartPreview();
}

void BoardInput::SetUpPanel(int limit) {
  panelLimit_ = std::max(limit, 1);
  // The bar reports each write; the panel the rules just drew already shows amount 1.
  settingUp_ = true;
  controls_.SetUpAmount(panelLimit_);
  settingUp_ = false;
  controls_.ShowOrderControls(true);
}

int BoardInput::Amount() const {
  return std::clamp(controls_.AmountValue(), 1, panelLimit_);
}

void BoardInput::AmountChanged() {
  if (settingUp_) return;
  Selection& s = selection_;
  if (s.ProductionPending) {
    s.PanelInUse = true;
    ShowProductionPreview(game_, s.OrderCell, Amount());
  }
  if (s.MovePending) ShowMovePanel(game_, s.TargetCell, Amount());
}

void BoardInput::Confirm() {
  Selection& s = selection_;
  game_.view.ClearPanel(Panel::Production);
  game_.view.ClearPanel(Panel::Order);
  controls_.ShowOrderControls(false);
  s.PanelInUse = false;
  if (s.MovePending) {
    // A click in the middle of a turn can open the panel before the source is lost or attacked.
    if (IsPlayersPlanet(s.SourceCell) && game_.state.Planets[s.SourceCell].Ships >= 1) {
      DispatchFleet(game_, std::min<int>(Amount(), game_.state.Planets[s.SourceCell].Ships));
    } else {
      CancelMoveOrder(game_);
    }
    PreviewStopped();
    s.MovePending = false;
    s.OwnSelected = false;
  }
  if (s.ProductionPending) {
    if (IsPlayersPlanet(s.OrderCell)) PlaceProductionOrder(game_, s.OrderCell, Amount());
    if (s.Blinking) StopBlinking();
    s.ProductionPending = false;
    s.OwnSelected = false;
  }
}

void BoardInput::Cancel() {
  Selection& s = selection_;
  controls_.ShowOrderControls(false);
  game_.view.ClearPanel(Panel::Order);
  s.PanelInUse = false;
  if (s.MovePending) {
    CancelPreview();
    s.MovePending = false;
  }
  if (s.ProductionPending) {
    if (s.Blinking) StopBlinking();
    s.ProductionPending = false;
  }
  // Back to idle: the next click on a planet of the player selects it.
  s.OwnSelected = false;
}

void BoardInput::ClearSelection() {
  blink_.stop();
  preview_.stop();
  game_.state.PlanOf(Side::Player).Animating = false;
  const bool clickWaits = endWhenBlinkStops_ || endWhenPreviewStops_;
  endWhenBlinkStops_ = false;
  endWhenPreviewStops_ = false;
  const bool turnRunning = selection_.TurnRunning;
  selection_ = Selection{};
  selection_.TurnRunning = turnRunning;
  frame_ = 0;
  lastBlinkChange_.invalidate();
  if (clickWaits) EndOfClick();
}

void BoardInput::DropPendingOrder() {
  selection_.MovePending = false;
  selection_.ProductionPending = false;
  selection_.PanelInUse = false;
}

void BoardInput::EndTurn() {
  selection_.OwnSelected = false;
  selection_.LastClicked = -1;
  controls_.ShowOrderControls(false);
}

void BoardInput::StartBlinking() {
  selection_.Blinking = true;
  endWhenBlinkStops_ = true;
  if (blink_.isActive()) return;
  // The first change comes as soon as half a second has passed since the last one: at once on a
  // planet selected a while after the last blink.
  const qint64 since = lastBlinkChange_.isValid() ? lastBlinkChange_.elapsed() : kBlinkMilliseconds;
  if (since >= kBlinkMilliseconds) {
    blink_.start(kBlinkMilliseconds);
    BlinkStep();
  } else {
    blink_.start(static_cast<int>(kBlinkMilliseconds - since));
  }
}

void BoardInput::BlinkStep() {
  Selection& s = selection_;
  if (!s.Blinking) return;
  // A planet taken in a turn while it blinked is shown as its new owner's.
  if (!IsPlayersPlanet(s.SourceCell)) {
    StopBlinking();
    return;
  }
  game_.board.DrawPlayerPlanet(s.SourceCell, s.BlinkPhase);
  s.BlinkPhase = !s.BlinkPhase;
  lastBlinkChange_.start();
  if (blink_.isActive() && blink_.interval() != kBlinkMilliseconds) blink_.start(kBlinkMilliseconds);
}

void BoardInput::StopBlinking() {
  Selection& s = selection_;
  s.Blinking = false;
  blink_.stop();
  if (IsPlayersPlanet(s.SourceCell)) {
    game_.board.DrawPlayerPlanet(s.SourceCell, true);
  } else if (IsBoardCell(s.SourceCell) && game_.state.Planets[s.SourceCell].Present) {
    // Taken in this turn: the new owner's look with the mark of the battle, as its capture drew it.
    if (const auto owner = SideOfOwner(game_.state.Planets[s.SourceCell].Owner)) {
      game_.board.RedrawPlanetKeepingEvent(*owner, s.SourceCell);
      game_.board.CopyBoard();
    }
  }
  if (endWhenBlinkStops_) {
    endWhenBlinkStops_ = false;
    EndOfClick();
  }
}

void BoardInput::StartPreview() {
  endWhenPreviewStops_ = true;
  frame_ = 0;
  DrawRoutePreview(game_, frame_);
  preview_.start();
}

void BoardInput::PreviewStep() {
  if (!game_.state.PlanOf(Side::Player).Animating) {
    PreviewStopped();
    return;
  }
  frame_ = (frame_ + 1) % kRouteFrames;
  DrawRoutePreview(game_, frame_);
}

void BoardInput::CancelPreview() {
  CancelMoveOrder(game_);
  PreviewStopped();
}

void BoardInput::PreviewStopped() {
  preview_.stop();
  if (endWhenPreviewStops_) {
    endWhenPreviewStops_ = false;
    EndOfClick();
  }
}

void BoardInput::EndOfClick() {
  game_.view.ClearPanel(Panel::Order);
  game_.view.ClearPanel(Panel::Message);
  controls_.ShowOrderControls(false);
}

}  // namespace quorvane
