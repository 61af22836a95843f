#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QtGlobal>
#include <optional>

#include "files/ProgramFolder.h"
#include "host/ControlRegistry.h"
#include "mapui/MapFormElements.h"
#include "ui/WindowDragArea.h"

namespace quorvane {

inline constexpr int kMapWindowSize = 350;

// The layout of the map window.
inline constexpr MapFormElement kMapWindowLayout[] = {
    {"lstLoad", MapElementKind::List, QRect(11, 8, 329, 171)},
    {"lblLMName", MapElementKind::Label, QRect(11, 192, 377, 17),
     QT_TRANSLATE_NOOP("WindowControls", "Имя карты:")},
    {"txtLMName", MapElementKind::ShownNameBox, QRect(11, 208, 329, 19)},
    {"lblLMOpis", MapElementKind::Label, QRect(11, 232, 321, 17),
     QT_TRANSLATE_NOOP("WindowControls", "Описание карты:")},
    {"txtLMOpis", MapElementKind::ShownDescription, QRect(11, 248, 329, 57)},
    {"butGame", MapElementKind::Button, QRect(8, 315, 100, 25),
     QT_TRANSLATE_NOOP("WindowControls", "Начать новую игру")},
    {"butExit", MapElementKind::Button, QRect(237, 315, 100, 25),
     QT_TRANSLATE_NOOP("WindowControls", "Выход из игры")},
};

// The map window: lists the prepared maps, shows the selected one's name and description, and
// unpacks it for a game. It is accepted once butGame has unpacked a whole map, kept in MapFile; a
// map that does not unpack, or holds no whole map, or butGame with no map chosen, is reported in the
// description box and the window stays. Escape leaves like butExit, Enter starts like butGame; the
// list takes the arrows, Tab goes on to the buttons, where Space or Enter presses them.
class frmMap final : public QDialog {
  Q_OBJECT

 public:
  frmMap(QWidget* owner, ControlRegistry& registry, ProgramFolders folders);
  // Selects the listed map of that name (any letter case), as a click on it does.
  void Choose(const QString& name);
  // A Russian message in the description box, as a refused start shows it.
  void ShowProblem(const QString& problem);
  // The whole map file butGame unpacked; empty until then.
  const QByteArray& MapFile() const { return mapFile_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A drag on the window's own picture, outside its controls, moves it.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowSelected();
  void UnpackSelected();

  ProgramFolders folders_;
  QByteArray mapFile_;
  QListWidget* lstLoad_ = nullptr;
  QLineEdit* txtLMName_ = nullptr;
  QPlainTextEdit* txtLMOpis_ = nullptr;
  WindowMover mover_;
};

// Shows frmMap modally over the main menu, with the map of that name chosen or a problem shown
// when given. Returns the map file the player started, unpacked and checked whole, once the
// window is gone; nothing when the player left.
std::optional<QByteArray> ShowMapWindow(QWidget* menu, ControlRegistry& registry,
                                        const ProgramFolders& folders, const QString& chosen = {},
                                        const QString& problem = {});

}  // namespace quorvane
