/*
 * Shows a short message in a frameless dialog that paints its own background and border. The
 * constructor joins the lines into one centred, word-wrapped label and ties the close button to
 * accept(). ShowNotice builds the dialog on the stack, places it and blocks until it ends.
 */
#include "frmNotice.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

namespace quorvane {

frmNotice::frmNotice(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                     const QStringList& lines)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmNotice"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setFont(WindowFont());
  setFixedSize(kNoticeSize);
  const QString text = lines.join(QLatin1Char('\n'));
  // The window and its label both carry the full message as accessible name.
  setAccessibleName(text);

  auto* label = new QLabel(text, this);
  label->setObjectName(QStringLiteral("lblNotice"));
  label->setGeometry(kNoticeTextPlace);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setAccessibleName(text);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, kTitleColour);
  label->setPalette(colours);

  WindowControls controls(registry, programFolder, QStringLiteral("notice"));
  QWidget* close = controls.Button(this, kNoticeButton);
  // The caption its pictures show, by the pictures' own translation.
  if (close != nullptr) close->setAccessibleName(QCoreApplication::translate("WindowPictures", "Закрыть"));
  OnControlSignal(close, "Click", this, [this] { accept(); });
}

void frmNotice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kWindowFrameColour);
  painter.setPen(kActiveCaptionTextColour);
  // A one-pixel outline from drawRect reaches one pixel past the rectangle's width and height.
  // Shrunk from 350 by 96 to 349 by 95, its right and bottom edges fall on the last visible column
  // and row.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmNotice::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return accept();
  QDialog::keyPressEvent(event);
}

void ShowNotice(QWidget* owner, ControlRegistry& registry, const QString& programFolder,
                const QStringList& lines) {
  frmNotice notice(owner, registry, programFolder, lines);
  // Placed before exec() shows it; without an owner the position is left to the defaults.
  if (owner != nullptr) CentreOver(notice, owner->frameGeometry());
  notice.exec();
}

}  // namespace quorvane
