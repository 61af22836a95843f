/*
 * Builds the replace question and writes its answer straight into the caller's bool, which must
 * outlive the window. The constructor sets it to false before anything is shown and only the
 * button clicks write it afterwards, so the other ways of closing need no code to mean no.
 */
#include "frmQuest.h"

#include <QKeyEvent>
#include <QLabel>

#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {
const QColor kQuestColour{211, 211, 211};
}

frmQuest::frmQuest(QWidget* owner, ControlRegistry& registry, const QString& programFolder, bool& answer)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      answer_(answer) {
  answer_ = false;
  setObjectName(QStringLiteral("frmQuest"));
  setWindowTitle(QStringLiteral("Quorvane Editor..."));
  setFixedSize(kQuestSize);
  setFont(WindowFont());
  new WindowSkin(this, LoadWindowPicture(programFolder, QStringLiteral("quest"), QStringLiteral("imgQuest")),
                 kQuestColour, kQuestPicturePlace.topLeft());
  CentreOnScreen(*this);

  auto* ask = new QLabel(QStringLiteral("Карта с таким именем уже существует. Заменить ее?"), this);
  ask->setObjectName(QStringLiteral("lblAsk"));
  ask->setGeometry(kQuestAskPlace);
  ask->setFont(BoldWindowFont());
  ask->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ask->setWordWrap(true);

  WindowControls controls(registry, programFolder, QStringLiteral("quest"));
  // Matched to kQuestButtons by position: btnYes is entry 0 and btnNo entry 1. Reordering the
  // buttons or adding one needs the same change here.
  const bool answers[] = {true, false};
  for (std::size_t i = 0; i < std::size(kQuestButtons); ++i) {
    // Copied into the handler, because the array and the index are gone when a click arrives.
    const bool given = answers[i];
    OnControlSignal(controls.Button(this, kQuestButtons[i]), "Click", this, [this, given] {
      // Stored before done() ends exec, so the caller finds it set on return.
      answer_ = given;
      done(given ? QDialog::Accepted : QDialog::Rejected);
    });
  }
}

void frmQuest::keyPressEvent(QKeyEvent* event) {
  // Enter takes the safe answer, as a replace question of the desktop's file dialogs does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Leaves the answer at false; returning keeps QDialog from pressing a default button.
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quorvane
