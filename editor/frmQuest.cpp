#include "frmQuest.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "ui/WindowPictures.h"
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
  picture_ = LoadWindowPicture(programFolder, QStringLiteral("quest"), QStringLiteral("imgQuest"));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());

  auto* ask = new QLabel(QStringLiteral("Карта с таким именем уже существует. Заменить ее?"), this);
  ask->setObjectName(QStringLiteral("lblAsk"));
  ask->setGeometry(kQuestAskPlace);
  ask->setFont(BoldWindowFont());
  ask->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ask->setWordWrap(true);

  WindowControls controls(registry, programFolder, QStringLiteral("quest"));
  const bool answers[] = {true, false};
  for (std::size_t i = 0; i < std::size(kQuestButtons); ++i) {
    const bool given = answers[i];
    OnControlSignal(controls.Button(this, kQuestButtons[i]), "Click", this, [this, given] {
      answer_ = given;
      done(given ? QDialog::Accepted : QDialog::Rejected);
    });
  }
}

void frmQuest::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kQuestColour);
  painter.drawPixmap(kQuestPicturePlace.topLeft(), picture_);
}

void frmQuest::keyPressEvent(QKeyEvent* event) {
  // Enter takes the safe answer, as a replace question of the desktop's file dialogs does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quorvane
