#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "PanelText.h"

namespace quorvane {

class PicturePanel;

QColor RoleColour(TextRole role);

// A panel text as the panel draws it: where, and what of it.
struct FittedPanelText {
  QPointF at;
  QString text;
  bool operator==(const FittedPanelText&) const = default;
};

// The text placed and fitted in the panel's font. A text tuned for its Russian original is centred
// on that original's centre. A text without a name that would pass the right edge moves left to
// meet it, but never further left than the panel's edge or its own place. What is still too long
// is shortened: a name alone, ending in "…", so the figures after it stay whole; a text without a
// name loses letters of its words, never a figure.
FittedPanelText FitPanelText(const PicturePanel& panel, const PanelText& text);

// Draws the fitted text in its role's colour and gives what was drawn.
QString DrawPanelText(PicturePanel& panel, const PanelText& text);
// The same for the texts in order, drawn in one go.
QStringList DrawPanelTexts(PicturePanel& panel, const PanelTexts& texts);

}  // namespace quorvane
