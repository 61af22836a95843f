#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include "PanelText.h"

namespace quorvane {

class PicturePanel;

QColor RoleColour(TextRole role);

// The text as it fits the panel from its left edge: whole when it fits, else with only the name
// shortened, ending in "…", so that the figures after it stay whole.
QString FittedText(const PicturePanel& panel, const PanelText& text);

// Draws the fitted text in its role's colour and gives what was drawn.
QString DrawPanelText(PicturePanel& panel, const PanelText& text);
// The same for the texts in order, drawn in one go.
QStringList DrawPanelTexts(PicturePanel& panel, const PanelTexts& texts);

}  // namespace quorvane
