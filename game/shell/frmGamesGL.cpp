/*
 * Builds the fixed-size menu window from the kMenuItems table and keeps one highlight shared by
 * pointer and keyboard. Hovering an item makes it the ring's current one and lights it, while a
 * move within the ring reports back through Highlight. A click, the ring's own activation and a
 * matching first letter all end in Run, which passes the item's command to the callback given at
 * construction.
 */
#include "frmGamesGL.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

namespace quorvane {

frmGamesGL::frmGamesGL(const QString& programFolder, Commands run)
    : QWidget(nullptr, Qt::FramelessWindowHint), run_(std::move(run)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Quorvane"));
  setFont(WindowFont());
  setFixedSize(kMenuSize);
  CentreOnScreen(*this);

  auto* frame = new MenuFrame(this, programFolder, kMenuPictures, kMenuArtwork, kMenuLines,
                              [this] { Highlight(nullptr); });
  ring_ = new FocusRing(this, FocusRing::Arrows::UpDown);
  // The lit item is the keyboard's mark.
  ring_->SetOwnMark(false);
  // The downcast holds because the loop below adds nothing but HighlightItem widgets to the ring.
  // A null current puts every item out.
  ring_->SetOnCurrent([this](QWidget* current) { Highlight(static_cast<const HighlightItem*>(current)); });

  for (std::size_t index = 0; index < kMenuItems.size(); ++index) {
    const MenuItemElement& element = kMenuItems[index];
    const QString name = QString::fromLatin1(element.name);
    // The "-0" picture is loaded now, the "-1" picture through a function the item can call later.
    // That function captures the folder and name by value, because both are gone once the
    // constructor returns.
    auto* item = new HighlightItem(
        frame, element.place, LoadWindowPicture(programFolder, kMenuPictures, name + "-0"),
        [programFolder, name] { return LoadWindowPicture(programFolder, kMenuPictures, name + "-1"); });
    item->setObjectName(name);
    item->setAccessibleName(QCoreApplication::translate("WindowPictures", element.caption));
    items_[index] = item;
    connect(item, &HighlightItem::Hovered, this, [this, item] {
      ring_->SetCurrent(item);
      Highlight(item);
    });
    connect(item, &HighlightItem::Clicked, this,
            [this, item, command = element.command] { Run(item, command); });
    ring_->Add(item, [this, item, command = element.command] { Run(item, command); });
  }
  Highlight(nullptr);
}

void frmGamesGL::Run(HighlightItem* item, MenuCommand command) {
  // Put out first, because the command receives the menu and may close it; nothing here touches
  // the item or the window afterwards.
  item->SetLit(false);
  if (run_) run_(command, *this);
}

void frmGamesGL::keyPressEvent(QKeyEvent* event) {
  const QString letter = event->text().toUpper();
  // Shift and the keypad flag still allow a letter; Ctrl, Alt and the like, or a key that gives no
  // single character, go to the base class.
  if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier) || letter.size() != 1)
    return QWidget::keyPressEvent(event);
  // Compares with the translated caption, so the letters follow the program's language. If two
  // captions begin alike, the earlier item runs.
  for (std::size_t index = 0; index < kMenuItems.size(); ++index) {
    if (letter == QCoreApplication::translate("WindowPictures", kMenuItems[index].caption).left(1).toUpper())
      return Run(items_[index], kMenuItems[index].command);
  }
  QWidget::keyPressEvent(event);
}

void frmGamesGL::Highlight(const HighlightItem* item) {
  for (HighlightItem* each : items_) each->SetLit(each == item);
}

}  // namespace quorvane
