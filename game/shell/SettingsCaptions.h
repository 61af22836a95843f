#pragma once

#include <QPointF>
#include <QString>

namespace quorvane {

// The settings window's caption texts for a scroll bar value.
QString DifficultyCaption(int difficulty);
QString OpponentsCaption(int opponents);
QString PlanetsCaption(int planets);

// Where a caption's text goes in its 201-pixel box: y = 20 and x = 1507.5 - 52 per character, in
// units of 1/15 pixel, which roughly centres it.
QPointF CaptionPosition(const QString& text);

}  // namespace quorvane
