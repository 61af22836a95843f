#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

#include "Selection.h"
#include "StarsPanel.h"
#include "rules/Game.h"

namespace quorvane {

// The amount scroll bar and the confirm and cancel buttons of the order panel, and the window's
// text panels that a click clears.
class OrderControls {
 public:
  virtual ~OrderControls() = default;
  virtual void ClearPanel(Panel panel) = 0;
  virtual void ShowOrderControls(bool shown) = 0;
  // Writes Max = n, then Min = 1, then value = 1 without raising the bar's change events (the
  // panel the rules just drew shows amount 1). The bar ignores a maximum that is not above its
  // minimum, so for n = 1 it keeps its previous maximum.
  virtual void SetUpAmount(int n) = 0;
  virtual int AmountValue() const = 0;
};

// The board's clicks and the order panel: selecting a planet of the player (it blinks and its
// production panel opens), turning the selection into a move order (the route preview runs and
// the move panel opens), confirming and cancelling. A click lasts as long as the blink or the
// preview it started: when that stops, the click ends by clearing the order panel and hiding the
// order controls. What the message line shows (a refusal) stays until the next click, on the board
// or on the panel's buttons, or the next turn: a click that refuses at once still shows why.
class BoardInput final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBlinkMilliseconds = 500;
  static constexpr int kPreviewMilliseconds = 100;
  static constexpr int kRouteFrames = 11;

  BoardInput(Game& game, OrderControls& controls, QObject* parent = nullptr);

  const Selection& State() const { return selection_; }
  // The blinking planet, if one blinks.
  std::optional<int> BlinkingPlanet() const { return blink_.planet; }
  bool Previewing() const { return preview_.isActive(); }
  // The production panel was opened or its amount changed: hovering over a cell without
  // production leaves the production panel alone meanwhile.
  bool PanelInUse() const { return panelInUse_; }

  void ClickCell(int cell);
  // The amount scroll bar changed or scrolled.
  void AmountChanged();
  // True when it gave an order (a fleet sent, a production placed).
  bool Confirm();
  void Cancel();
  // The selected planet whose selection makes a click on another planet of the player a target.
  std::optional<int> PickingTarget() const;
  // The largest amount the pending order's panel offers (1 with none pending).
  int OpenOrderLimit() const;

  // The game is cleared or replaced: nothing selected, no blink, no preview, no pending order.
  void ClearSelection();
  // A turn starts: the pending order is dropped; a blink or preview goes on, and until the turn
  // ends the selected planet still makes a click on another planet of the player a target.
  void DropPendingOrder();
  // A turn ended: the next click on a planet of the player selects it; the order controls hidden.
  void EndTurn();

  // One change of the blink and one frame of the route preview, as their timers run them.
  void BlinkStep();
  void PreviewStep();

 private:
  void Select(int cell);
  void Target(int cell);
  // A click spent the selection: the next click on a planet of the player selects it.
  void StopPickingTarget();
  // Shows the amount controls for a panel of amounts 1..limit and gives the limit it keeps.
  int SetUpPanel(int limit);
  // The amount of the open panel: the bar's value, at most the panel's limit.
  int Amount(int limit) const;
  void StartBlinking(int cell);
  void StopBlinking();
  void StartPreview();
  void CancelPreview();
  void PreviewStopped();
  void EndOfClick();
  void ClearMessage();

  Game& game_;
  OrderControls& controls_;
  Selection selection_;
  bool panelInUse_ = false;
  Blink blink_;
  QTimer blinkTimer_;
  // When the blink last changed the picture: a new blink changes it once half a second has passed.
  QElapsedTimer lastBlinkChange_;
  QTimer preview_;
  int frame_ = 0;
};

}  // namespace quorvane
