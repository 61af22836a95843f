/*
 * Draws a captioned button's three state pictures and checks that they are opaque, of the asked
 * size and different from one another.
 */
#include "host/ButtonPictures.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ButtonPictures, ThreeDifferentOpaquePicturesOfTheAskedSize) {
  const ButtonPictures pictures = DrawButtonPictures({90, 24}, QStringLiteral("Далее"), QFont());
  const QImage flat = pictures.flat.toImage();
  const QImage up = pictures.up.toImage();
  const QImage down = pictures.down.toImage();
  for (const QImage& image : {flat, up, down}) {
    EXPECT_EQ(image.size(), QSize(90, 24));
    // In a 90 by 24 picture (89, 23) is the last pixel; rounded corners left transparent would
    // fail here.
    for (const QPoint corner : {QPoint(0, 0), QPoint(89, 23), QPoint(45, 12)})
      EXPECT_EQ(image.pixelColor(corner).alpha(), 255);
  }
  EXPECT_NE(flat, up);
  EXPECT_NE(up, down);
  EXPECT_NE(flat, down);
  // The caption is drawn.
  const QImage captionless = DrawButtonPictures({90, 24}, QString(), QFont()).flat.toImage();
  EXPECT_NE(flat, captionless);
}

}  // namespace
}  // namespace quorvane
