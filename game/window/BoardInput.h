#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "Selection.h"
#include "rules/Game.h"

namespace quorvane {

// The amount scroll bar and the confirm and cancel buttons of the order panel.
class OrderControls {
 public:
  virtual ~OrderControls() = default;
  virtual void ShowOrderControls(bool shown) = 0;
  // Writes Max = n, then Min = 1, then value = 1. The bar ignores a maximum that is not above its
  // minimum, so for n = 1 it keeps its previous maximum.
  virtual void SetUpAmount(int n) = 0;
  virtual int AmountValue() const = 0;
};

// The board's clicks and the order panel: selecting a planet of the player (it blinks and its
// production panel opens), turning the selection into a move order (the route preview runs and
// the move panel opens), confirming and cancelling. A click lasts as long as the blink or the
// preview it started: when that stops, the click ends by clearing the order panel and the message
// line and hiding the order controls.
class BoardInput final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBlinkMilliseconds = 500;
  static constexpr int kPreviewMilliseconds = 100;
  static constexpr int kRouteFrames = 11;

  BoardInput(Game& game, OrderControls& controls, QObject* parent = nullptr);

  const Selection& State() const { return selection_; }
  bool& TurnRunning() { return selection_.TurnRunning; }
  bool Previewing() const { return preview_.isActive(); }

  void ClickCell(int cell);
  // The amount scroll bar changed or scrolled.
  void AmountChanged();
  void Confirm();
  void Cancel();

  // The game is cleared or replaced: nothing selected, no blink, no preview, no pending order.
  void ClearSelection();
  // A turn starts: the pending order is dropped; a blink or preview goes on.
  void DropPendingOrder();
  // A turn ended: no own planet selected, no last click, the order controls hidden.
  void EndTurn();

  // One change of the blink and one frame of the route preview, as their timers run them.
  void BlinkStep();
  void PreviewStep();

 private:
  void Select(int cell);
  void Target(int cell);
  void SetUpPanel(int limit);
  // The amount of the open panel: the bar's value, at most the panel's limit.
  int Amount() const;
  void StartBlinking();
  void StopBlinking();
  void StartPreview();
  void CancelPreview();
  void PreviewStopped();
  void EndOfClick();

  Game& game_;
  OrderControls& controls_;
  Selection selection_;
  QTimer blink_;
  // When the blink last changed the picture: a new blink changes it once half a second has passed.
  QElapsedTimer lastBlinkChange_;
  QTimer preview_;
  int frame_ = 0;
  int panelLimit_ = 1;
  bool settingUp_ = false;
  // The click that started the blink or the preview ends when it stops.
  bool endWhenBlinkStops_ = false;
  bool endWhenPreviewStops_ = false;
};

}  // namespace quorvane
