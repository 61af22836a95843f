/*
 * Reduces a run's kept planet counts to curves, paints them, and writes the picture out as a PNG.
 * WriteBalanceChart has Draw build the image: Curves first turns the games into a mean and two
 * quantiles for each starting side and turn, then Draw picks round axis steps and paints grid,
 * labels, bands, means and key in that order. The records must come from a run with keepPlanets
 * set, because the curves index into each record's planets.
 */
#include "BalanceChart.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "BalanceTable.h"
#include "files/FileReplacement.h"
#include "files/ProgramFolder.h"
#include "texts/SideColours.h"

namespace quorvane::sim {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr QRect kPlot(60, 40, 720, 440);
constexpr QRgb kBackground = qRgb(12, 12, 22);
constexpr QRgb kGrid = qRgb(60, 60, 80);
constexpr QRgb kText = qRgb(238, 238, 221);

struct Curve {
  Side side;
  std::vector<double> mean, low, high;  // by turn
};

// A game that ended keeps its last counts for the turns after its end.
std::int16_t PlanetsAt(const GameRecord& record, std::size_t turn, int code) {
  // Needs at least one kept turn, as size() - 1 would wrap on an empty vector. A game that kept
  // turns 0 to 3 answers a question about turn 10 with its entry 3.
  return record.planets[std::min(turn, record.planets.size() - 1)][code];
}

// The first record's start decides which sides get a curve, so the records must share one starting
// position. `turns` counts entries, turn 0 included.
std::vector<Curve> Curves(const std::vector<GameRecord>& records, std::size_t turns) {
  std::vector<Curve> curves;
  const PlanetCounts& start = records.front().start;
  // Reused for every turn and side. Quantile sorts its own copy, so the order by game here stays
  // intact.
  std::vector<std::optional<int>> values(records.size());
  for (Side side : kAllSides) {
    const int code = OwnerCode(side);
    if (start[code] == 0) continue;
    Curve curve{side, {}, {}, {}};
    for (std::size_t turn = 0; turn < turns; ++turn) {
      double sum = 0;
      for (std::size_t g = 0; g < records.size(); ++g) {
        values[g] = PlanetsAt(records[g], turn, code);
        sum += *values[g];
      }
      curve.mean.push_back(sum / static_cast<double>(records.size()));
      // Dereferencing is fine because every value was just set and there is at least one record.
      // With 10 games, low is the smallest count and high the ninth.
      curve.low.push_back(*Quantile(values, 0.1));
      curve.high.push_back(*Quantile(values, 0.9));
    }
    curves.push_back(std::move(curve));
  }
  return curves;
}

// A round step for about `count` grid lines over 0..top.
double GridStep(double top, int count) {
  // Both arguments must be positive for the logarithm. For a top of 100 and 8 lines, raw is 12.5
  // and power 10; 10 is too small, so the step is 20. A raw step of 60 passes all three factors
  // and gives 100.
  const double raw = top / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10 * power;
}

// The labels' font: the one shipped beside the program, else any the system has.
bool UseLabelFont(QPainter& painter) {
  // A font that fails to load yields an empty family list, which leads to the system's default
  // font. With no font at all the result is false, and Draw leaves out all text.
  const int id =
      QFontDatabase::addApplicationFont(ProgramFolder().shipped + QStringLiteral("fonts/DejaVuSans.ttf"));
  const QStringList shipped = QFontDatabase::applicationFontFamilies(id);
  if (shipped.isEmpty() && QFontDatabase::families().isEmpty()) return false;
  QFont font = shipped.isEmpty() ? QFont() : QFont(shipped.front());
  font.setPixelSize(12);
  painter.setFont(font);
  return true;
}

QImage Draw(const std::vector<GameRecord>& records) {
  std::size_t turns = 0;
  for (const GameRecord& record : records) turns = std::max(turns, record.planets.size());
  const std::vector<Curve> curves = Curves(records, turns);
  // Starting at 1 keeps the scale from dividing by zero when every count is zero.
  double top = 1;
  for (const Curve& curve : curves)
    top = std::max(top, *std::max_element(curve.high.begin(), curve.high.end()));
  // A run of 0 turns has one entry; the minimum of 1 avoids a division by zero in `at`.
  const double lastTurn = std::max<double>(1, static_cast<double>(turns - 1));
  const double yStep = GridStep(top, 8);
  const double xStep = GridStep(lastTurn, 10);
  // Raises the axis to a whole number of steps, so the topmost grid line is its end: 95 with a
  // step of 20 becomes 100.
  top = std::ceil(top / yStep) * yStep;
  // Maps a turn and a planet count to pixels. Planets are subtracted from the bottom because the
  // image's y grows downwards.
  auto at = [&](double turn, double planets) {
    return QPointF(kPlot.left() + turn / lastTurn * kPlot.width(),
                   kPlot.bottom() - planets / top * kPlot.height());
  };

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool labels = UseLabelFont(painter);
  painter.setPen(QColor(kGrid));
  // Steps can be fractions such as 0.2, whose sum may land just past the end; the small slack
  // keeps the last line.
  for (double y = 0; y <= top + 1e-9; y += yStep) painter.drawLine(at(0, y), at(lastTurn, y));
  for (double x = 0; x <= lastTurn + 1e-9; x += xStep) painter.drawLine(at(x, 0), at(x, top));
  if (labels) {
    painter.setPen(QColor(kText));
    for (double y = 0; y <= top + 1e-9; y += yStep) {
      painter.drawText(QRectF(0, at(0, y).y() - 8, kPlot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(y));
    }
    for (double x = 0; x <= lastTurn + 1e-9; x += xStep) {
      painter.drawText(QRectF(at(x, 0).x() - 30, kPlot.bottom() + 4, 60, 16), Qt::AlignHCenter,
                       QString::number(x));
    }
    painter.drawText(QRectF(kPlot.left(), kPlot.bottom() + 22, kPlot.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("turn"));
    painter.drawText(QRectF(kPlot.left(), 10, kPlot.width(), 20), Qt::AlignLeft,
                     QStringLiteral("planets by turn: mean of %1 games, band from the 10 % to the 90 % game")
                         .arg(records.size()));
  }
  // Every band first, so that no band hides another side's mean.
  for (const Curve& curve : curves) {
    QColor colour = QColor::fromRgba(kSideColours[OwnerCode(curve.side)]);
    colour.setAlpha(40);
    // The outline runs forward along the high values and back along the low ones, so closing it
    // encloses the band.
    QPainterPath band(at(0, curve.high[0]));
    for (std::size_t t = 1; t < turns; ++t) band.lineTo(at(static_cast<double>(t), curve.high[t]));
    for (std::size_t t = turns; t-- > 0;) band.lineTo(at(static_cast<double>(t), curve.low[t]));
    band.closeSubpath();
    painter.fillPath(band, colour);
  }
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const Curve& curve = curves[c];
    const QColor colour = QColor::fromRgba(kSideColours[OwnerCode(curve.side)]);
    QPainterPath mean(at(0, curve.mean[0]));
    for (std::size_t t = 1; t < turns; ++t) mean.lineTo(at(static_cast<double>(t), curve.mean[t]));
    painter.strokePath(mean, QPen(colour, 2));
    // One key row for each curve, 22 pixels apart, to the right of the plot and in the order of
    // the curves.
    const QPointF key(kPlot.right() + 20, kPlot.top() + 10 + 22 * static_cast<double>(c));
    painter.fillRect(QRectF(key, QSizeF(18, 10)), colour);
    if (labels) {
      painter.setPen(QColor(kText));
      painter.drawText(key + QPointF(26, 10), QString::fromStdString(SideName(curve.side)));
    }
  }
  return image;
}

}  // namespace

bool WriteBalanceChart(const std::vector<GameRecord>& records, const QString& path) {
  if (records.empty()) return false;
  const QImage image = Draw(records);
  QByteArray png;
  // The PNG is encoded in memory first, so ReplaceFile is reached only with a complete image.
  QBuffer buffer(&png);
  return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") && ReplaceFile(path, png);
}

}  // namespace quorvane::sim
