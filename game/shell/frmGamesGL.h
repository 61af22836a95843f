#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "MainMenuLayout.h"
#include "ui/FocusRing.h"
#include "ui/HighlightItem.h"

namespace quorvane {

// The main menu: five picture items that light up under the pointer. The keyboard lights them
// too: the arrows and Tab move, Enter or Space runs the lit item, and an item's first letter runs
// it at once. Each showing is a fresh window, deleted when it closes.
class frmGamesGL final : public QWidget {
  Q_OBJECT

 public:
  // run carries out a clicked item's command; the menu is passed for the commands that close it or
  // own a window over it.
  using Commands = std::function<void(MenuCommand command, frmGamesGL& menu)>;

  frmGamesGL(const QString& programFolder, Commands run);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Lights item (none for nullptr) and turns every other item to its normal look.
  void Highlight(const HighlightItem* item);
  void Run(HighlightItem* item, MenuCommand command);

  Commands run_;
  std::array<HighlightItem*, kMenuItems.size()> items_{};
  FocusRing* ring_ = nullptr;
};

}  // namespace quorvane
