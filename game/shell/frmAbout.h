#pragma once

#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "shell/CreditsLoop.h"

namespace quorvane {

class CreditsBand;
class HighlightItem;
class MenuFrame;

// The about screen: the credits scrolling endlessly in their viewport and the exit item back to
// the main menu. Borderless, in the task bar while the menu is closed; it deletes itself when it
// closes.
class frmAbout final : public QWidget {
  Q_OBJECT

 public:
  // backToMenu runs once, after the screen has closed (by its exit item, Escape or the window system).
  frmAbout(const QString& programFolder, std::function<void()> backToMenu);
  ~frmAbout() override;

  // tmrShow's one tick: it stops and the scrolling starts.
  void ShowTimerTick();
  // One pass of the scrolling, as the scrolling timer runs it every kScrollIntervalMs.
  void ScrollStep();
  bool Scrolling() const { return scrollTimer_.isActive(); }

  QWidget* Viewport() const { return viewport_; }
  // rtb1(0) and rtb1(1).
  QWidget* TextBox(int index) const;
  HighlightItem* ExitItem() const { return exitItem_; }
  const QTextDocument& Credits() const { return credits_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class TextBoxView;

  void PlaceTextBoxes();
  void WriteCredits(int boxHeight);

  std::function<void()> backToMenu_;
  QTextDocument credits_;
  // The credits' left columns written once over the frame's colour under them.
  QImage written_;
  // The columns right of those: the frame's picture under the viewport, and the credits' glyphs
  // that fall there, written over it anew at every step.
  QImage underBand_;
  std::unique_ptr<CreditsBand> band_;
  MenuFrame* frame_;
  QWidget* viewport_;
  std::array<TextBoxView*, 2> boxes_{};
  HighlightItem* exitItem_ = nullptr;
  std::unique_ptr<CreditsLoop> loop_;
  QTimer showTimer_{this};
  QTimer scrollTimer_{this};
};

// Opens a fresh about screen, centred on the screen; backToMenu shows the main menu again.
frmAbout* ShowAbout(std::function<void()> backToMenu);

}  // namespace quorvane
