#pragma once

#include <QPixmap>

namespace quorvane {

// The scroll bar's own pictures, drawn at run time: graphite keys with a steel-blue bevel.
QPixmap DefaultArrow(Qt::ArrowType direction);  // 16 x 21, Qt::LeftArrow or Qt::RightArrow
QPixmap DefaultThumb();                         // 21 x 21

}  // namespace quorvane
