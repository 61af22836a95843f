#include "PicturePanel.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "AccessibleFactories.h"
#include "PictureRatio.h"
#include "PixelCopy.h"

namespace quorvane {

size_t qHash(const PicturePanel::PatchKey& key, size_t seed) {
  return qHashMulti(seed, key.text, key.topLeft.x(), key.topLeft.y(), quint64(key.colour));
}

namespace {

// The smallest rectangle of the place holding every pixel where the picture differs from what it
// was there before.
QRect Changed(const QImage& before, const QImage& picture, const QRect& place) {
  QRect changed;
  const int width = place.width();
  for (int y = 0; y < place.height(); ++y) {
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* is = reinterpret_cast<const QRgb*>(picture.constScanLine(place.y() + y)) + place.x();
    if (std::memcmp(was, is, std::size_t(width) * sizeof(QRgb)) == 0) continue;
    int left = 0;
    while (was[left] == is[left]) ++left;
    int right = width - 1;
    while (was[right] == is[right]) --right;
    changed |= QRect(place.x() + left, place.y() + y, right - left + 1, 1);
  }
  return changed;
}

}  // namespace

PicturePanel::PicturePanel(QWidget* parent, const QRect& place, const QPixmap& background,
                           const QColor& colour, const QFont& font)
    : QWidget(parent), ratio_(ScreenPictureRatio()), cleared_(place.size() * ratio_, QImage::Format_RGB32) {
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
  cleared_.setDevicePixelRatio(ratio_);
  cleared_.fill(colour);
  if (!background.isNull()) {
    QPainter painter(&cleared_);
    painter.drawPixmap(0, 0, background);
  }
  picture_ = cleared_.copy();
  SetPanelFont(font);
  InstallAccessibleFactories();
}

void PicturePanel::Clear() {
  // Only what was drawn over differs from the cleared picture.
  QRect changed;
  for (const QRect& place : drawn_) {
    CopyPixels(picture_, place.topLeft(), cleared_, place);
    changed |= place;
  }
  drawn_.clear();
  shownTexts_.clear();
  TextsChanged();
  update(ToPanel(changed));
}

void PicturePanel::DrawText(QPointF topLeft, const QColor& colour, const QString& text) {
  DrawTexts({{topLeft, colour, text}});
}

void PicturePanel::DrawTexts(const std::vector<PanelLine>& lines) {
  std::optional<QPainter> painter;
  // One repaint of all the texts: each update of a widget costs more than copying a text in.
  QRect changed;
  for (const PanelLine& line : lines) {
    shownTexts_.append(line.text);
    PatchKey key{line.text, line.topLeft, line.colour.rgba64()};
    if (const Patch* patch = KeptPatch(key); patch != nullptr && Untouched(patch->place)) {
      CopyPixels(picture_, patch->place.topLeft(), patch->pixels, patch->pixels.rect());
      drawn_.push_back(patch->place);
      changed |= patch->place;
      continue;
    }
    if (!painter) {
      painter.emplace(&picture_);
      painter->setRenderHint(QPainter::TextAntialiasing);
      painter->setFont(font_);
    }
    const QPointF baseline(line.topLeft.x(), line.topLeft.y() + ascent_);
    painter->setPen(line.colour);
    if (!keepPatches_) {
      painter->drawText(baseline, line.text);
      drawn_.push_back(picture_.rect());
      changed = picture_.rect();
      continue;
    }
    // The text is kept to its reach so that every pixel it changed is found there.
    const QRect panelReach = Reach(line.topLeft);
    const QRect reach = ToDevice(panelReach);
    const QImage before = picture_.copy(reach);
    painter->setClipRect(panelReach);
    painter->drawText(baseline, line.text);
    const QRect ink = Changed(before, picture_, reach);
    if (ink.isEmpty()) continue;
    if (Untouched(ink)) Keep(std::move(key), {ink, picture_.copy(ink)});
    drawn_.push_back(ink);
    changed |= ink;
  }
  TextsChanged();
  update(ToPanel(changed));
}

QString PicturePanel::ShownText() const {
  QStringList texts = shownTexts_;
  texts.removeAll(QString());
  return texts.join(QLatin1Char(' '));
}

void PicturePanel::TextsChanged() {
  if (announcing_ || !QAccessible::isActive()) return;
  announcing_ = true;
  QTimer::singleShot(0, this, [this] {
    announcing_ = false;
    const QString text = ShownText();
    if (text == announcedText_) return;
    announcedText_ = text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  });
}

void PicturePanel::SetPanelFont(const QFont& font) {
  if (font == font_ && lineHeight_ > 0) return;
  font_ = font;
  const QFontMetricsF metrics(font_);
  ascent_ = metrics.ascent();
  lineHeight_ = int(std::ceil(metrics.height()));
  patches_.clear();
  olderPatches_.clear();
  widths_.clear();
}

void PicturePanel::KeepPatches(bool kept) {
  keepPatches_ = kept;
  patches_.clear();
  olderPatches_.clear();
}

bool PicturePanel::Untouched(const QRect& place) const {
  // A pixel further out, where the faint edge of a text that left the cleared picture as it was
  // may still tint a pixel drawn over.
  const QRect edged = place.adjusted(-ratio_, -ratio_, ratio_, ratio_);
  return std::none_of(drawn_.begin(), drawn_.end(),
                      [&](const QRect& drawn) { return drawn.intersects(edged); });
}

const PicturePanel::Patch* PicturePanel::KeptPatch(const PatchKey& key) {
  if (auto found = patches_.constFind(key); found != patches_.constEnd()) return &found.value();
  auto older = olderPatches_.find(key);
  if (older == olderPatches_.end()) return nullptr;
  // Used again: it moves to the generation in use.
  Patch patch = std::move(older.value());
  olderPatches_.erase(older);
  Keep(key, std::move(patch));
  return &patches_.constFind(key).value();
}

void PicturePanel::Keep(PatchKey key, Patch patch) {
  // Bounded: a full generation becomes the older one, and patches not used again through a whole
  // generation go.
  if (patches_.size() >= kMostKeptPatches) olderPatches_ = std::exchange(patches_, {});
  patches_.insert(std::move(key), std::move(patch));
}

QRect PicturePanel::Reach(QPointF topLeft) const {
  // A line's height above and below its own, and a line's height to its left: far more than any
  // glyph's overhang and smoothing.
  const int left = int(std::floor(topLeft.x())) - lineHeight_;
  const int top = int(std::floor(topLeft.y())) - lineHeight_;
  const QRect panel(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
  return QRect(left, top, panel.width() - left, 3 * lineHeight_ + 1) & panel;
}

QRect PicturePanel::ToDevice(const QRect& area) const {
  return QRect(area.topLeft() * ratio_, area.size() * ratio_);
}

QRect PicturePanel::ToPanel(const QRect& deviceArea) const {
  if (deviceArea.isEmpty()) return {};
  const int left = deviceArea.left() / ratio_, top = deviceArea.top() / ratio_;
  const int right = (deviceArea.right() + ratio_) / ratio_, bottom = (deviceArea.bottom() + ratio_) / ratio_;
  return QRect(left, top, right - left, bottom - top);
}

double PicturePanel::TextWidth(const QString& text) const {
  if (auto found = widths_.constFind(text); found != widths_.cend()) return *found;
  if (widths_.size() >= kMostKeptWidths) widths_.clear();
  return *widths_.insert(text, QFontMetricsF(font_).horizontalAdvance(text));
}

void PicturePanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  SmoothWhereScaled(painter, ratio_);
  painter.drawImage(QRectF(event->rect()), picture_, QRectF(ToDevice(event->rect())));
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
  emit Pressed();
  event->accept();
}

}  // namespace quorvane
