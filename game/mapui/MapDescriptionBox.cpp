/*
 * Holds typed and pasted text to kTypedLimit: both input paths ask Room before changing anything,
 * while text set by the program bypasses them and may be longer.
 */
#include "MapDescriptionBox.h"

#include <QKeyEvent>
#include <QMimeData>

namespace quorvane {

MapDescriptionBox::MapDescriptionBox(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

// A selection counts as room because new text replaces it: 200 characters with 5 selected leave 5.
int MapDescriptionBox::Room() const {
  const QTextCursor cursor = textCursor();
  const int selected = cursor.selectionEnd() - cursor.selectionStart();
  return kTypedLimit - (static_cast<int>(toPlainText().size()) - selected);
}

void MapDescriptionBox::keyPressEvent(QKeyEvent* event) {
  const bool inserts = !isReadOnly() && !event->text().isEmpty() && event->text().front().isPrint();
  // Enter carries no printable text, so it is tested by key; Backspace passes even in a full box.
  const bool newLine = !isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
  if ((inserts || newLine) && Room() < 1) return;
  QPlainTextEdit::keyPressEvent(event);
}

void MapDescriptionBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  const int room = Room();
  if (room < 1) return;
  insertPlainText(source->text().left(room));
}

}  // namespace quorvane
