/*
 * Copies a rectangle of pixels row by row between two 32-bit images.
 */
#include "PixelCopy.h"

#include <cstring>

namespace quorvane {

void CopyPixels(QImage& target, QPoint corner, const QImage& source, const QRect& area) {
  Q_ASSERT(target.depth() == 32 && source.depth() == 32);
  // Clipped to the source, then to the target, then shifted back so both rectangles match: a 10 x
  // 10 area at (0, 0) sent to corner (-3, 0) writes columns 0 to 6 from source columns 3 to 9.
  QRect from = area & source.rect();
  const QPoint shift = corner - area.topLeft();
  const QRect to = from.translated(shift) & target.rect();
  from = to.translated(-shift);
  if (to.isEmpty()) return;
  const qsizetype rowBytes = qsizetype{to.width()} * 4;
  const qsizetype sourceStride = source.bytesPerLine();
  const qsizetype targetStride = target.bytesPerLine();
  const uchar* in = source.constBits() + from.top() * sourceStride + qsizetype{from.left()} * 4;
  // bits() detaches a shared target first, so other copies of that image keep their pixels.
  uchar* out = target.bits() + to.top() * targetStride + qsizetype{to.left()} * 4;
  for (int row = 0; row < to.height(); ++row, in += sourceStride, out += targetStride)
    std::memcpy(out, in, rowBytes);
}

}  // namespace quorvane
