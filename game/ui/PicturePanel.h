#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <map>
#include <set>

#include "WindowStyle.h"

namespace quorvane {

// A picture panel that keeps its contents: a background colour and picture, and texts drawn at
// pixel positions (the top-left corner of the text) in a colour and font.
class PicturePanel final : public QWidget {
  Q_OBJECT

 public:
  PicturePanel(QWidget* parent, const QRect& place, const QPixmap& background = {},
               const QColor& colour = kPanelColour, const QFont& font = WindowFont());

  // Background colour, then the background picture at (0, 0).
  void Clear();
  void DrawText(QPointF topLeft, const QColor& colour, const QString& text);
  // Width in pixels of the text in the panel's font, for fitting checks.
  double TextWidth(const QString& text) const;
  void SetPanelFont(const QFont& font);

  const QImage& Picture() const { return picture_; }

 signals:
  // Any mouse press on the panel (windows return the focus to the board on it).
  void Pressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // A window draws the same captions and figures over and over: those are shaped once. Null for
  // a text not yet drawn before.
  const QStaticText* LaidOut(const QString& text);
  static constexpr std::size_t kMostKeptTexts = 512;

  QImage picture_;
  QPixmap background_;
  QColor colour_;
  QFont font_;
  // Texts in the panel's font.
  std::map<QString, QStaticText> laidOut_;
  std::set<QString> seenOnce_;
};

}  // namespace quorvane
