#pragma once

#include <QString>

class QPainter;

namespace quorvane {

// Every picture comes in two sets: as laid out (ratio 1) and at twice the density for sharp
// screens, "name@2x.png" beside "name.png".
inline constexpr int kSharpPictureRatio = 2;

// The set for a screen of that device pixel ratio: the 2x set above 1 (Qt scales it down smoothly
// for 1.25 or 1.5), the laid-out set otherwise.
int PictureRatioFor(double devicePixelRatio);
// The set for the program's screens, by the highest device pixel ratio among them.
int ScreenPictureRatio();
// The picture file of that set.
QString PictureFileAtRatio(const QString& file, int ratio);
// A picture's name in the picture store ("menu/imgName") in that set.
QString PictureNameAtRatio(const QString& name, int ratio);

// Pictures of one ratio drawn on a screen of another (the 2x set at 1.25 or 1.5) are scaled
// smoothly; pixel for pixel they are copied as they are.
void SmoothWhereScaled(QPainter& painter, double pictureRatio);

}  // namespace quorvane
