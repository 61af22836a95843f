#pragma once

#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "WindowDragArea.h"

namespace quorvane {

// A picture of the frame, pictures/<window>/<name>.png, drawn at its place and cut to its size.
struct FramePicture {
  const char* name;
  QRect place;
};

// fraGamesGL, the frame over the whole main menu and about screen: the window-frame colour, the
// frame's pictures and its lines linMenu(0..3) in the active caption's text colour. A pointer
// moving over the frame itself (not over an item on it) is reported, so that the window can put
// its items back to their normal look. A left-button drag on the frame moves the window.
class MenuFrame final : public QWidget {
 public:
  MenuFrame(QWidget* window, const QString& programFolder, const QString& pictureWindow,
            std::span<const FramePicture> pictures, std::span<const QLine> lines,
            std::function<void()> pointerMoved);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<std::pair<QRect, QPixmap>> pictures_;
  std::vector<QLine> lines_;
  std::function<void()> pointerMoved_;
  WindowMover mover_;
};

}  // namespace quorvane
