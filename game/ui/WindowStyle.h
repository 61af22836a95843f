#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace quorvane {

// The colours the windows' texts and panels use.
inline const QColor kPanelColour{136, 147, 164};
inline const QColor kTitleColour{224, 214, 182};
inline const QColor kDetailColour{238, 238, 221};
inline const QColor kEndOfGameColour{234, 197, 164};
inline const QColor kAboutLineColour{204, 204, 204};
// Under the progress screen's and the map window's pictures, where a picture is missing.
inline const QColor kUnpaintedColour{16, 20, 40};
// Stand-ins for the system colours of the menu's and about screen's frame and lines (the
// window-frame colour and the active caption's text colour), chosen to match their pictures.
inline const QColor kWindowFrameColour{16, 20, 38};
inline const QColor kActiveCaptionTextColour{112, 128, 196};

// Starts reading the system's font configuration (the larger part of registering the fonts) on a
// thread of its own, so that it overlaps the application's start; LoadWindowFonts waits for it.
void PrepareWindowFonts();
// Registers the fonts shipped in fonts/ of the program folder, for the windows, the board labels and
// the picture generator alike. Only the first call registers; every call returns whether both fonts
// were registered. Call it before any text is laid out.
bool LoadWindowFonts(const QString& programFolder);
// The family of the shipped fonts; "DejaVu Sans" until they are registered.
QString WindowFontFamily();
// Verdana 8.25 pt stand-in: DejaVu Sans at 11 px.
QFont WindowFont();
QFont BoldWindowFont();
// Verdana and Small Fonts 6.75 pt stand-in: DejaVu Sans at 9 px.
QFont SmallWindowFont();

}  // namespace quorvane
