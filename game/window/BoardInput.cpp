/*
 * Turns clicks on the board and the order panel's buttons into fleet and production orders. A
 * click on a planet of the player goes through Select, which opens its production order and starts
 * the blink; a click on a target goes through Target, which ends the blink and opens a move order
 * with its route preview. Confirm and Cancel then close whatever selection_ holds. Stopping a
 * blink or a preview ends in EndOfClick, which hides the order controls, so the old one has to
 * stop before a new panel is set up.
 */
#include "BoardInput.h"

#include <algorithm>

#include "rules/Fleets.h"
#include "rules/Production.h"

namespace quorvane {

BoardInput::BoardInput(Game& game, OrderControls& controls, QObject* parent)
    : QObject(parent), game_(game), controls_(controls) {
  blinkTimer_.setInterval(kBlinkMilliseconds);
  preview_.setInterval(kPreviewMilliseconds);
  connect(&blinkTimer_, &QTimer::timeout, this, &BoardInput::BlinkStep);
  connect(&preview_, &QTimer::timeout, this, &BoardInput::PreviewStep);
}

// A production order that no longer picks a target gives none, though it is still pending: a
// selection of cell 7 gives 7 until StopPickingTarget clears its flag.
std::optional<int> BoardInput::PickingTarget() const {
  if (const auto* build = std::get_if<ChoosingBuildAmount>(&selection_); build && build->picksTarget)
    return build->cell;
  if (const auto* choosing = std::get_if<ChoosingTarget>(&selection_)) return choosing->source;
  return std::nullopt;
}

void BoardInput::StopPickingTarget() {
  if (auto* build = std::get_if<ChoosingBuildAmount>(&selection_)) {
    // Only the flag goes: the production order stays pending and Confirm can still place it. A
    // ChoosingTarget holds nothing besides its source, so it becomes idle below.
    build->picksTarget = false;
  } else if (std::holds_alternative<ChoosingTarget>(selection_)) {
    selection_ = NothingSelected{};
  }
}

void BoardInput::ClickCell(int cell) {
  if (!IsBoardCell(cell)) return;
  game_.state.MoveTime = 0;
  controls_.ClearPanel(Panel::Order);
  ClearMessage();
  controls_.ShowOrderControls(false);
  // Comes before the branches below, since ending a running preview hides the order controls that
  // Select or Target may show.
  CancelPreview();

  const Planet& planet = game_.state.Planets[cell];
  if (!planet.Present) {
    if (blink_.planet) StopBlinking();
    selection_ = NothingSelected{};
    EndOfClick();
    return;
  }
  if (planet.Owner != OwnerCode(Side::Player)) {
    controls_.ClearPanel(Panel::Production);
    // Ends the picking but not the blink, and Target takes its source from the blink, so the
    // selected planet can still send to this one.
    StopPickingTarget();
    Target(cell);
    return;
  }
  // While cell 4 picks a target, a click on 4 selects it afresh, and a click on the player's
  // planet 9 goes on to the target check.
  if (const auto picking = PickingTarget(); !picking || *picking == cell) {
    Select(cell);
    return;
  }
  StopPickingTarget();
  if (const auto refusal = MoveTargetRefusal(game_.state, cell)) {
    ShowRefusal(game_, *refusal);
    EndOfClick();
    return;
  }
  Target(cell);
}

void BoardInput::Select(int cell) {
  // At most one planet blinks: another one that still does stops first, with its overlay.
  if (blink_.planet && *blink_.planet != cell) StopBlinking();
  ChoosingBuildAmount build{cell};
  // Without a production limit the panel stays closed and the limit stays 1, but the planet is
  // still selected and can be the source of a move.
  if (const auto limit = OpenProductionOrder(game_, cell)) {
    panelInUse_ = true;
    build.limit = SetUpPanel(*limit);
  }
  selection_ = build;
  StartBlinking(cell);
}

void BoardInput::Target(int cell) {
  // Without a blinking planet there is no source: whatever was pending stays as it is.
  if (!blink_.planet) {
    EndOfClick();
    return;
  }
  const int source = *blink_.planet;
  // The source is copied first because this resets blink_.planet.
  StopBlinking();
  selection_ = ChoosingMoveAmount{source, cell};
  // The source may have been lost in a turn while it blinked.
  if (!CanSendFrom(game_.state, source)) {
    EndOfClick();
    return;
  }
  const int limit = SetUpPanel(OpenMoveOrder(game_, source, cell));
  selection_ = ChoosingMoveAmount{source, cell, limit};
  StartPreview();
}

int BoardInput::SetUpPanel(int limit) {
  // A limit below 1 is raised to 1, because Amount clamps between 1 and this value and std::clamp
  // needs its lower bound not to exceed the upper.
  const int kept = std::max(limit, 1);
  controls_.SetUpAmount(kept);
  controls_.ShowOrderControls(true);
  return kept;
}

int BoardInput::Amount(int limit) const {
  // The bar can keep an older, larger maximum when the limit is 1, so its value is not taken as it
  // is: 5 on the bar with a limit of 1 gives 1.
  return std::clamp(controls_.AmountValue(), 1, limit);
}

void BoardInput::AmountChanged() {
  if (const auto* build = std::get_if<ChoosingBuildAmount>(&selection_)) {
    panelInUse_ = true;
    ShowProductionPreview(game_, build->cell, Amount(build->limit));
  } else if (const auto* move = std::get_if<ChoosingMoveAmount>(&selection_)) {
    ShowMovePanel(game_, move->target, Amount(move->limit));
  }
}

int BoardInput::OpenOrderLimit() const {
  if (const auto* build = std::get_if<ChoosingBuildAmount>(&selection_)) return build->limit;
  if (const auto* move = std::get_if<ChoosingMoveAmount>(&selection_)) return move->limit;
  return 1;
}

bool BoardInput::Confirm() {
  ClearMessage();
  controls_.ClearPanel(Panel::Production);
  controls_.ClearPanel(Panel::Order);
  controls_.ShowOrderControls(false);
  panelInUse_ = false;
  bool given = false;
  if (const auto* move = std::get_if<ChoosingMoveAmount>(&selection_)) {
    const ChoosingMoveAmount order = *move;
    // A click in the middle of a turn can open the panel before the source is lost or attacked.
    if (CanSendFrom(game_.state, order.source)) {
      // The panel's limit dates from when it opened, so the source's present limit is applied too:
      // with 10 chosen and 6 now allowed, 6 are sent.
      DispatchFleet(game_, std::min(Amount(order.limit), MoveAmountLimit(game_.state, order.source)));
      given = true;
    } else {
      CancelMoveOrder(game_);
    }
    // Stops only the timer and the click. CancelPreview would also call CancelMoveOrder, after the
    // order was already dispatched or cancelled above.
    PreviewStopped();
    selection_ = NothingSelected{};
  } else if (const auto* build = std::get_if<ChoosingBuildAmount>(&selection_)) {
    const ChoosingBuildAmount order = *build;
    if (IsPlayersPlanet(game_.state, order.cell))
      given = PlaceProductionOrder(game_, order.cell, Amount(order.limit));
    if (blink_.planet) StopBlinking();
    selection_ = NothingSelected{};
  }
  return given;
}

void BoardInput::Cancel() {
  ClearMessage();
  controls_.ShowOrderControls(false);
  controls_.ClearPanel(Panel::Order);
  panelInUse_ = false;
  if (std::holds_alternative<ChoosingMoveAmount>(selection_)) {
    CancelPreview();
  } else if (blink_.planet) {
    StopBlinking();
  }
  // Back to idle: the next click on a planet of the player selects it.
  selection_ = NothingSelected{};
}

void BoardInput::ClearSelection() {
  // Read before the timers and the blink are reset below, which would make it false. StopBlinking
  // is not used here, as it would redraw the planet from a game that is being cleared or replaced.
  const bool clickWaits = blink_.planet || preview_.isActive();
  blinkTimer_.stop();
  preview_.stop();
  game_.state.PlanOf(Side::Player).Animating = false;
  selection_ = NothingSelected{};
  panelInUse_ = false;
  blink_ = Blink{};
  frame_ = 0;
  // Makes the next StartBlinking change the picture at once instead of waiting out the old blink's
  // half second.
  lastBlinkChange_.invalidate();
  if (clickWaits) EndOfClick();
}

void BoardInput::DropPendingOrder() {
  panelInUse_ = false;
  if (const auto picking = PickingTarget()) {
    selection_ = ChoosingTarget{*picking};
  } else {
    selection_ = NothingSelected{};
  }
}

void BoardInput::EndTurn() {
  StopPickingTarget();
  controls_.ShowOrderControls(false);
}

void BoardInput::StartBlinking(int cell) {
  blink_.planet = cell;
  // Selecting the planet that already blinks keeps its rhythm.
  if (blinkTimer_.isActive()) return;
  // The first change comes as soon as half a second has passed since the last one: at once on a
  // planet selected a while after the last blink.
  const qint64 since = lastBlinkChange_.isValid() ? lastBlinkChange_.elapsed() : kBlinkMilliseconds;
  if (since >= kBlinkMilliseconds) {
    // Started before the step, so that a step that finds the planet lost can stop the timer again.
    blinkTimer_.start(kBlinkMilliseconds);
    BlinkStep();
  } else {
    // If the last change was 200 ms ago, the first wait is 300 ms; BlinkStep then puts the
    // interval back to 500.
    blinkTimer_.start(static_cast<int>(kBlinkMilliseconds - since));
  }
}

void BoardInput::BlinkStep() {
  if (!blink_.planet) return;
  // A planet taken in a turn while it blinked is shown as its new owner's.
  if (!IsPlayersPlanet(game_.state, *blink_.planet)) {
    StopBlinking();
    return;
  }
  game_.board.DrawPlayerPlanet(*blink_.planet, blink_.overlayNext);
  blink_.overlayNext = !blink_.overlayNext;
  lastBlinkChange_.start();
  if (blinkTimer_.isActive() && blinkTimer_.interval() != kBlinkMilliseconds)
    blinkTimer_.start(kBlinkMilliseconds);
}

// Needs a blinking planet, which each caller checks first. The blink may stop on the picture
// without the overlay, so a planet still owned by the player is drawn once more with it.
void BoardInput::StopBlinking() {
  const int cell = *blink_.planet;
  blink_.planet.reset();
  blinkTimer_.stop();
  if (IsPlayersPlanet(game_.state, cell)) {
    game_.board.DrawPlayerPlanet(cell, true);
  } else if (IsBoardCell(cell) && game_.state.Planets[cell].Present) {
    // Taken in this turn: the new owner's look with the mark of the battle, as its capture drew it.
    if (const auto owner = SideOfOwner(game_.state.Planets[cell].Owner)) {
      game_.board.RedrawPlanetKeepingEvent(*owner, cell);
      game_.board.CopyBoard();
    }
  }
  EndOfClick();
}

void BoardInput::StartPreview() {
  frame_ = 0;
  DrawRoutePreview(game_, frame_);
  preview_.start();
}

void BoardInput::PreviewStep() {
  // The flag is polled: when it is cleared elsewhere, the next tick ends the preview and its
  // click.
  if (!game_.state.PlanOf(Side::Player).Animating) {
    PreviewStopped();
    return;
  }
  // Runs through frames 0 to 10 and starts again at 0; StartPreview has already drawn frame 0.
  frame_ = (frame_ + 1) % kRouteFrames;
  DrawRoutePreview(game_, frame_);
}

void BoardInput::CancelPreview() {
  CancelMoveOrder(game_);
  PreviewStopped();
}

void BoardInput::PreviewStopped() {
  if (!preview_.isActive()) return;
  preview_.stop();
  EndOfClick();
}

void BoardInput::EndOfClick() {
  controls_.ClearPanel(Panel::Order);
  controls_.ShowOrderControls(false);
}

void BoardInput::ClearMessage() {
  controls_.ClearPanel(Panel::Message);
}

}  // namespace quorvane
