#pragma once

#include <QDialog>
#include <QRect>

#include "host/ControlRegistry.h"
#include "ui/WindowControls.h"

namespace quorvane {

// The layout of the replace question.
inline constexpr QSize kQuestSize{353, 73};
inline constexpr QRect kQuestPicturePlace{9, 13, 50, 50};
inline constexpr QRect kQuestAskPlace{64, 16, 273, 33};
inline constexpr ButtonElement kQuestButtons[] = {
    {"btnYes", QRect(80, 48, 60, 20), "Заменить карту"},
    {"btnNo", QRect(264, 48, 60, 20), "Не заменять"},
};

// "Карта с таким именем уже существует. Заменить ее?" above all other windows. btnYes sets the
// answer to true, btnNo to false. A question left without an answer (its close box, Escape or
// Enter) is answered no, whatever an earlier question was answered: only a click on btnYes
// replaces a map.
class frmQuest final : public QDialog {
  Q_OBJECT

 public:
  frmQuest(QWidget* owner, ControlRegistry& registry, const QString& programFolder, bool& answer);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool& answer_;
};

}  // namespace quorvane
