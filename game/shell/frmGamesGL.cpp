/*
 * Builds the main menu's items over a shared frame and hands clicks to the run callback. Hovering
 * lights an item through Highlight, which walks items_ and so puts out the previous one; the
 * frame's own callback puts out all of them.
 */
#include "frmGamesGL.h"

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

  for (std::size_t index = 0; index < kMenuItems.size(); ++index) {
    const MenuItemElement& element = kMenuItems[index];
    const QString name = QString::fromLatin1(element.name);
    auto* item =
        new HighlightItem(frame, element.place, LoadWindowPicture(programFolder, kMenuPictures, name + "-0"),
                          LoadWindowPicture(programFolder, kMenuPictures, name + "-1"));
    item->setObjectName(name);
    items_[index] = item;
    connect(item, &HighlightItem::Hovered, this, [this, item] { Highlight(item); });
    connect(item, &HighlightItem::Clicked, this, [this, item, command = element.command] {
      // Put out first: the command gets the menu itself and may close it.
      item->SetLit(false);
      if (run_) run_(command, *this);
    });
  }
  // Must follow the loop that fills items_, since Highlight dereferences every entry.
  Highlight(nullptr);
}

void frmGamesGL::Highlight(const HighlightItem* item) {
  for (HighlightItem* each : items_) each->SetLit(each == item);
}

}  // namespace quorvane
