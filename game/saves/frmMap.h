#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <functional>

#include "MapFormElements.h"
#include "host/ControlRegistry.h"
#include "ui/ProgramFolder.h"

namespace quorvane {

class GameSession;

inline constexpr int kMapWindowSize = 350;

// The layout of the map window.
inline constexpr MapFormElement kMapWindowLayout[] = {
    {"lstLoad", MapElementKind::List, QRect(11, 8, 329, 171)},
    {"lblLMName", MapElementKind::Label, QRect(11, 192, 377, 17), "Имя карты:"},
    {"txtLMName", MapElementKind::ShownNameBox, QRect(11, 208, 329, 19)},
    {"lblLMOpis", MapElementKind::Label, QRect(11, 232, 321, 17), "Описание карты:"},
    {"txtLMOpis", MapElementKind::ShownDescription, QRect(11, 248, 329, 57)},
    {"butGame", MapElementKind::Button, QRect(8, 315, 100, 25), "Начать новую игру"},
    {"butExit", MapElementKind::Button, QRect(237, 315, 100, 25), "Выход из игры"},
};

// The map window: lists the prepared maps, shows the selected one's name and description, and
// unpacks it for a game. It is accepted once butGame has unpacked a whole map, kept in MapFile; a
// map that does not unpack, or holds no whole map, or butGame with no map chosen, is reported in the
// description box and the window stays. Escape leaves like butExit, Enter starts like butGame.
class frmMap final : public QDialog {
  Q_OBJECT

 public:
  frmMap(QWidget* owner, ControlRegistry& registry, ProgramFolders folders);
  const QByteArray& MapFile() const { return mapFile_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowSelected();
  void UnpackSelected();

  ProgramFolders folders_;
  QByteArray mapFile_;
  QPixmap background_;
  QListWidget* lstLoad_ = nullptr;
  QLineEdit* txtLMName_ = nullptr;
  QPlainTextEdit* txtLMOpis_ = nullptr;
};

// Shows frmMap modally over the main menu. When the player starts a map, the window is gone
// before closeMenu runs, so closeMenu may destroy the menu; then StartGameOnMap.
void ShowMapWindow(QWidget* menu, GameSession& session, const std::function<void()>& closeMenu);

// The game on the unpacked map file: closes the menu, resets the game, reads the map and shows the
// game window. While the session is busy nothing happens.
void StartGameOnMap(GameSession& session, const QByteArray& mapFile, const std::function<void()>& closeMenu);

}  // namespace quorvane
