#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvane {

// Where the picture generator puts a window's pictures, relative to the program folder:
// "pictures/<window>/<element>.png". Buttons have "<element>-flat", "-up" and "-down"; menu items
// "<element>-0" (normal) and "<element>-1" (highlighted).
QString WindowPictureFile(const QString& window, const QString& element);
// The picture of the set for the program's screens (ScreenPictureRatio), or of the set for `ratio`,
// carrying its device pixel ratio so that it paints at its laid-out size; the laid-out picture where
// that set has none. Captions drawn into pictures speak the language the texts are shown in
// (TextLanguage): its pictures lie in "pictures/<language>/<window>/", and every picture it has
// none of is the Russian one. A null pixmap when no file is there or readable.
QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element);
QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element,
                          int ratio);

// The program's window icon ("quorvane" or "qvedit") from the desktop icons it ships: a small one
// for task bars and the large one for docks.
QIcon ProgramIcon(const QString& programFolder, const QString& program);

}  // namespace quorvane
