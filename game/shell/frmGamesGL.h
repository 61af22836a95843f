#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "MainMenuLayout.h"
#include "ui/HighlightItem.h"

namespace quorvane {

// The main menu: five picture items that light up under the pointer. Each showing is a fresh
// window, deleted when it closes.
class frmGamesGL final : public QWidget {
  Q_OBJECT

 public:
  // run carries out a clicked item's command; the menu is passed for the commands that close it or
  // own a window over it.
  using Commands = std::function<void(MenuCommand command, frmGamesGL& menu)>;

  frmGamesGL(const QString& programFolder, Commands run);

 private:
  // Lights item (none for nullptr) and turns every other item to its normal look.
  void Highlight(const HighlightItem* item);

  Commands run_;
  std::array<HighlightItem*, kMenuItems.size()> items_{};
};

}  // namespace quorvane
