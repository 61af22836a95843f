#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRgba64>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "WindowStyle.h"

namespace quorvane {

// One text of a panel: its top-left corner in pixels, its colour and the text.
struct PanelLine {
  QPointF topLeft;
  QColor colour;
  QString text;
};

// A picture panel that keeps its contents: a background colour and picture, and texts drawn at
// pixel positions (the top-left corner of the text) in a colour and font. Assistive technology
// reads the texts it shows (PanelAccessible).
class PicturePanel final : public QWidget {
  Q_OBJECT

 public:
  PicturePanel(QWidget* parent, const QRect& place, const QPixmap& background = {},
               const QColor& colour = kPanelColour, const QFont& font = WindowFont());

  // Background colour, then the background picture at (0, 0).
  void Clear();
  void DrawText(QPointF topLeft, const QColor& colour, const QString& text);
  // The texts in order, as DrawText draws them one by one.
  void DrawTexts(const std::vector<PanelLine>& lines);
  // Width in pixels of the text in the panel's font, for fitting checks.
  double TextWidth(const QString& text) const;
  void SetPanelFont(const QFont& font);
  // Without patches every text is drawn straight onto the picture, as a reference for what the
  // patches must look like.
  void KeepPatches(bool kept);

  // At the pixel ratio of the program's screens (ScreenPictureRatio), which it carries.
  const QImage& Picture() const { return picture_; }
  // The texts drawn since the last Clear, in the order they were drawn.
  const QStringList& ShownTexts() const { return shownTexts_; }
  // What the panel reads: its texts, one after the other.
  QString ShownText() const;

 signals:
  // Any mouse press on the panel (windows return the focus to the board on it).
  void Pressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The pixels a text left on the cleared picture: the same text at the same corner in the same
  // colour and font leaves them again wherever that part of the picture is still clear.
  struct Patch {
    QRect place;
    QImage pixels;
  };
  struct PatchKey {
    QString text;
    QPointF topLeft;
    QRgba64 colour;
    bool operator==(const PatchKey&) const = default;
  };
  friend size_t qHash(const PatchKey& key, size_t seed);
  using Patches = QHash<PatchKey, Patch>;
  static constexpr qsizetype kMostKeptPatches = 128;
  static constexpr qsizetype kMostKeptWidths = 256;

  // Tells assistive technology, once the drawing in hand is done, that the panel reads otherwise.
  void TextsChanged();
  bool Untouched(const QRect& place) const;
  const Patch* KeptPatch(const PatchKey& key);
  void Keep(PatchKey key, Patch patch);
  // The part of the panel a text drawn at that corner may touch, in the panel's pixels.
  QRect Reach(QPointF topLeft) const;
  // Between the panel's pixels and the picture's device pixels; a device area becomes every panel
  // pixel it touches.
  QRect ToDevice(const QRect& area) const;
  QRect ToPanel(const QRect& deviceArea) const;

  int ratio_;
  // In device pixels, as every area kept below.
  QImage picture_;
  // The picture as Clear leaves it.
  QImage cleared_;
  // What was drawn over since the last Clear: everywhere else the picture is as cleared.
  std::vector<QRect> drawn_;
  QFont font_;
  bool keepPatches_ = true;
  double ascent_ = 0;
  int lineHeight_ = 0;
  // The patches in use, and those of the previous generation that were not used again since.
  Patches patches_;
  Patches olderPatches_;
  // Widths of texts in the panel's font: fitting a name measures the same texts at every draw.
  mutable QHash<QString, double> widths_;
  QStringList shownTexts_;
  QString announcedText_;
  bool announcing_ = false;
};

}  // namespace quorvane
