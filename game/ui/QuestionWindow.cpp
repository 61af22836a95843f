/*
 * Builds a modal question from a description and turns the way it is closed into an answer code.
 * The constructor lays out picture, text and buttons, and gives each button and its place in the
 * focus ring the same action, which stores the code and accepts. Refusing stores the safe code
 * instead, so a code is there to return however the window closes.
 */
#include "QuestionWindow.h"

#include <QLabel>

#include "FocusRing.h"
#include "WindowPictures.h"
#include "WindowPlacement.h"
#include "WindowSkin.h"
#include "WindowStyle.h"

namespace quorvane {

namespace {
const QColor kQuestionColour{211, 211, 211};
}

QuestionWindow::QuestionWindow(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                               const Question& question)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      answer_(question.safeCode),
      safe_(question.safeCode) {
  setObjectName(QString::fromLatin1(question.objectName));
  setWindowTitle(question.title);
  setFixedSize(kQuestionSize);
  setFont(WindowFont());
  new WindowSkin(this, LoadWindowPicture(programFolder, question.pictures, QStringLiteral("imgQuest")),
                 kQuestionColour, kQuestionPicturePlace.topLeft());
  CentreOnScreen(*this);

  auto* ask = new QLabel(question.text, this);
  ask->setObjectName(QStringLiteral("lblAsk"));
  ask->setGeometry(kQuestionTextPlace);
  ask->setFont(BoldWindowFont());
  ask->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ask->setWordWrap(true);

  auto* ring = new FocusRing(this, FocusRing::Arrows::LeftRight);
  WindowControls controls(registry, programFolder, question.pictures);
  for (const QuestionAnswer& answer : question.answers) {
    QWidget* button = controls.Button(this, answer.button);
    // The code is copied into the action, which runs long after the loop and may outlive the
    // caller's answers.
    const auto give = [this, code = answer.code] {
      answer_ = code;
      accept();
    };
    OnControlSignal(button, "Click", this, give);
    ring->Add(button, give);
    if (answer.code == question.safeCode) {
      ring->SetCurrent(button);
      // A screen reader names the answer that Enter gives; no mark until a key is used.
      if (button != nullptr) button->setFocus(Qt::OtherFocusReason);
    }
  }
}

void QuestionWindow::reject() {
  // Escape and the close box.
  answer_ = safe_;
  QDialog::reject();
}

int QuestionWindow::Ask() {
  // The result of exec tells only accepted from rejected, so the answer is read from the member.
  exec();
  return answer_;
}

}  // namespace quorvane
