#pragma once

#include <QDialog>
#include <QStringList>
#include <QtGlobal>

#include "host/ControlRegistry.h"
#include "ui/WindowControls.h"

namespace quorvane {

// The layout of the notice.
inline constexpr QSize kNoticeSize{350, 96};
inline constexpr QRect kNoticeTextPlace{12, 12, 326, 40};
inline constexpr ButtonElement kNoticeButton{"butClose", QRect(125, 60, 100, 25),
                                             QT_TRANSLATE_NOOP("WindowControls", "Закрыть")};

// A message over the window that raised it, in the look of the game's windows: its lines centred
// in the title colour on the frame colour within a line of the menu's, and butClose below. Closed
// by butClose, Escape, Enter or the window system.
class frmNotice final : public QDialog {
  Q_OBJECT

 public:
  frmNotice(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
            const QStringList& lines);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the notice modally, centred over owner, until the player closes it.
void ShowNotice(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                const QStringList& lines);

}  // namespace quorvane
