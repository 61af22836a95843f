/*
 * Filters text on three ways into the box: keys, inserted MIME data and input method commits. Each
 * override drops what Windows-1251 cannot hold and leaves the editing itself to QPlainTextEdit;
 * keys and pastes are also measured against Room.
 */
#include "MapDescriptionBox.h"

#include <QKeyEvent>
#include <QMimeData>

#include "saves/Windows1251.h"

namespace quorvane {

MapDescriptionBox::MapDescriptionBox(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

int MapDescriptionBox::Room() const {
  // Selected text counts as free because typing replaces it: 200 characters with 30 selected leave
  // 200 - (200 - 30) = 30. A longer text set by the program makes this negative, hence the
  // callers' tests for less than 1.
  const QTextCursor cursor = textCursor();
  const int selected = cursor.selectionEnd() - cursor.selectionStart();
  return kTypedLimit - (static_cast<int>(toPlainText().size()) - selected);
}

void MapDescriptionBox::keyPressEvent(QKeyEvent* event) {
  // A character beyond the first plane arrives as a surrogate pair.
  const bool inserts =
      !isReadOnly() && !event->text().isEmpty() && QChar::isPrint(event->text().toUcs4().front());
  // Enter yields a control character that isPrint rejects, so it needs its own test to count
  // against the limit.
  const bool newLine = !isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
  if ((inserts || newLine) && Room() < 1) return;
  if (inserts && KeptInWindows1251(event->text()) != event->text()) return;
  QPlainTextEdit::keyPressEvent(event);
}

void MapDescriptionBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  const int room = Room();
  if (room < 1) return;
  // Filtering before cutting keeps dropped characters from using up room.
  insertPlainText(KeptInWindows1251(source->text()).left(room));
}

void MapDescriptionBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString kept = KeptInWindows1251(event->commitString());
  if (isReadOnly() || kept == event->commitString()) return QPlainTextEdit::inputMethodEvent(event);
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&filtered);
}

}  // namespace quorvane
