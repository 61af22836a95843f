#include "frmHistory.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QValueAxis>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "board/BoardPainter.h"
#include "texts/StatisticsTexts.h"
#include "ui/BoardWindowChrome.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The charts' own size, stacked (width by height); side by side they share the width.
constexpr QSize kStackedSize{640, 720};
constexpr QSize kSideBySideSize{1280, 300};
// Below this a chart's axes and legend crowd each other out.
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 240;

struct Arrangement {
  Qt::Orientation charts;
  QSize least;
  QSize most;
};
constexpr Arrangement kStacked{Qt::Vertical, {kLeastWidth, 2 * kLeastHeight}, kStackedSize};
constexpr Arrangement kSideBySide{Qt::Horizontal, {2 * kLeastWidth, kLeastHeight}, kSideBySideSize};

QSize FrameSize(const QMargins& frame) {
  return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// The window at the corner of a free strip nearest the game window, at the size of the
// arrangement that gives it the larger area; none when neither holds in the strip.
std::optional<HistoryPlace> PlaceInStrip(const QRect& strip, Qt::Corner corner, const QMargins& frame) {
  if (!strip.isValid()) return std::nullopt;
  const QSize room = strip.size() - FrameSize(frame);
  std::optional<HistoryPlace> best;
  for (const Arrangement& arrangement : {kStacked, kSideBySide}) {
    if (room.width() < arrangement.least.width() || room.height() < arrangement.least.height()) continue;
    const QSize size = room.boundedTo(arrangement.most);
    if (best && best->rect.width() * best->rect.height() >= size.width() * size.height()) continue;
    QRect outer(QPoint(0, 0), size + FrameSize(frame));
    switch (corner) {
      case Qt::TopLeftCorner:
        outer.moveTopLeft(strip.topLeft());
        break;
      case Qt::TopRightCorner:
        outer.moveTopRight(strip.topRight());
        break;
      case Qt::BottomLeftCorner:
        outer.moveBottomLeft(strip.bottomLeft());
        break;
      case Qt::BottomRightCorner:
        outer.moveBottomRight(strip.bottomRight());
        break;
    }
    best = HistoryPlace{outer.marginsRemoved(frame), arrangement.charts, true};
  }
  return best;
}

// Where lines meet they must not hide one another: along a line its length is cut into one window
// of kWindowLength pixels per side in play, in turn. The first side in play (the player) draws a
// solid line over the others' thin cores; every other side draws only in its own window, so lines
// of equal figures take turns along their common path and each shows. Within its window a side
// draws a pattern of its own (px: dash, gap, dash, ...), by owner code from the independents on,
// which tells it apart where lines part: the independents' long dash from opponent 2's dots.
constexpr qreal kLineWidth = 2.5;
constexpr qreal kWindowLength = 14;
const std::array<QList<qreal>, kSideCount - 1> kWindowPatterns = {{
    {14},                   // independents
    {6, 2, 6},              // opponent 1
    {2, 2, 2, 2, 2, 2, 2},  // opponent 2
    {8, 2, 2},              // opponent 3
    {3, 2, 9},              // opponent 4
    {2, 2, 10},             // opponent 5
}};

// Under a windowed line, a thin solid core in its colour keeps it whole between its windows.
constexpr qreal kCoreWidth = 1;

QPen CorePen(Side side) {
  return QPen(SideColour(side), kCoreWidth);
}

// The pen of a side's line, the rank-th (from 0) of count sides in play.
QPen LinePen(Side side, int rank, int count) {
  QPen pen(SideColour(side), kLineWidth);
  pen.setCapStyle(Qt::FlatCap);
  if (rank == 0) return pen;
  const QList<qreal>& inWindow = kWindowPatterns[static_cast<std::size_t>(OwnerCode(side)) - 1];
  QList<qreal> pattern;
  qreal used = 0;
  for (qreal length : inWindow) {
    pattern.append(length / kLineWidth);
    used += length;
  }
  // The rest of the window and the other sides' windows.
  pattern.append((kWindowLength * count - used) / kLineWidth);
  pen.setDashPattern(pattern);
  pen.setDashOffset(kWindowLength * (count - rank) / kLineWidth);
  return pen;
}

const QColor kGridColour{52, 58, 86};
const QColor kAxisColour{112, 120, 150};

std::int16_t FigureOf(const HistoryTurn& turn, HistoryFigure figure, int side) {
  return figure == HistoryFigure::Planets ? turn.planets[side] : turn.forces[side];
}

void StyleAxis(QValueAxis& axis) {
  axis.setLabelFormat(QStringLiteral("%d"));
  axis.setLabelsFont(SmallWindowFont());
  axis.setLabelsColor(kDetailColour);
  axis.setTitleFont(WindowFont());
  axis.setTitleBrush(kTitleColour);
  axis.setGridLineColor(kGridColour);
  axis.setLinePenColor(kAxisColour);
  axis.setMinorGridLineVisible(false);
}

// A range with round ends; a short one gets a tick per whole number, never between two.
void FitAxis(QValueAxis& axis, int low, int high) {
  axis.setRange(low, high);
  axis.setTickCount(5);
  axis.applyNiceNumbers();
  const int span = qRound(axis.max() - axis.min());
  if (span < axis.tickCount() - 1) axis.setTickCount(span + 1);
}

}  // namespace

HistoryPlace PlaceHistoryWindow(const QRect& gameWindow, const QRect& screen, const QMargins& frame) {
  const struct {
    QRect strip;
    Qt::Corner corner;
  } strips[] = {
      {QRect(QPoint(gameWindow.right() + 1, screen.top()), screen.bottomRight()), Qt::TopLeftCorner},
      {QRect(QPoint(screen.left(), gameWindow.bottom() + 1), screen.bottomRight()), Qt::TopLeftCorner},
      {QRect(screen.topLeft(), QPoint(gameWindow.left() - 1, screen.bottom())), Qt::TopRightCorner},
      {QRect(screen.topLeft(), QPoint(screen.right(), gameWindow.top() - 1)), Qt::BottomLeftCorner},
  };
  for (const auto& each : strips) {
    if (const auto place = PlaceInStrip(each.strip.intersected(screen), each.corner, frame)) return *place;
  }
  const QSize size = kStacked.least.boundedTo(screen.size() - FrameSize(frame));
  QRect outer(QPoint(0, 0), size + FrameSize(frame));
  const int top = gameWindow.top() + kBoardPlace.top();
  outer.moveTopLeft(
      QPoint(screen.left(), std::clamp(top, screen.top(), screen.bottom() + 1 - outer.height())));
  return {outer.marginsRemoved(frame), kStacked.charts, false};
}

frmHistory::frmHistory(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("frmHistory"));
  setWindowTitle(tr("История партии"));
  // Shown while a game runs: the keys stay with the game window's board.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kWindowFrameColour);
  setPalette(colours);
  setAutoFillBackground(true);

  layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  charts_[0] = MakeChart(tr("Планеты"));
  charts_[1] = MakeChart(tr("Силы"));
  Arrange(kStacked.charts);
  resize(kStackedSize);
}

frmHistory::Chart frmHistory::MakeChart(const QString& title) {
  Chart made;
  made.chart = new QChart;
  made.chart->setTitle(title);
  made.chart->setTitleFont(BoldWindowFont());
  made.chart->setTitleBrush(kTitleColour);
  made.chart->setBackgroundBrush(kWindowFrameColour);
  made.chart->setBackgroundRoundness(0);
  made.chart->setMargins(QMargins(4, 2, 8, 2));
  QLegend& legend = *made.chart->legend();
  legend.setFont(WindowFont());
  legend.setLabelColor(kDetailColour);

  made.turns = new QValueAxis;
  made.turns->setTitleText(tr("Ход"));
  made.values = new QValueAxis;
  StyleAxis(*made.turns);
  StyleAxis(*made.values);
  made.chart->addAxis(made.turns, Qt::AlignBottom);
  made.chart->addAxis(made.values, Qt::AlignLeft);

  auto* view = new QChartView(made.chart, this);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFocusPolicy(Qt::NoFocus);
  view->setBackgroundBrush(kWindowFrameColour);
  // The figures of the turn under the pointer.
  view->viewport()->setMouseTracking(true);
  view->viewport()->installEventFilter(this);
  layout_->addWidget(view);
  made.view = view;
  return made;
}

void frmHistory::Arrange(Qt::Orientation charts) {
  const bool stacked = charts == Qt::Vertical;
  layout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  // A narrow column has height to spare, a low strip width.
  for (Chart& chart : charts_)
    chart.chart->legend()->setAlignment(stacked ? Qt::AlignBottom : Qt::AlignRight);
}

void frmHistory::Open(const GameHistory& history) {
  Follow(history);
  if (!isVisible() && parentWidget() != nullptr) Place();
  show();
}

QMargins frmHistory::Frame() const {
  const QWindow* window = windowHandle();
  return window != nullptr ? window->frameMargins() : QMargins();
}

void frmHistory::Place() {
  // The frame is the window system's: known once it has framed the window (at once where it
  // frames without asking, or from a showing before).
  create();
  const QMargins frame = Frame();
  frameUnknown_ = frame.isNull();
  const QWidget& owner = *parentWidget();
  const QScreen* screen = owner.screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), kStackedSize);
  const HistoryPlace place = PlaceHistoryWindow(owner.frameGeometry(), available, frame);
  Arrange(place.charts);
  setGeometry(place.rect);
}

bool frmHistory::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // A window manager frames the window after it is shown and then moves it: placed again with
  // the frame, once.
  if (frameUnknown_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
      !Frame().isNull() && parentWidget() != nullptr) {
    Place();
  }
  return handled;
}

void frmHistory::Follow(const GameHistory& history) {
  const std::vector<HistoryTurn>& turns = history.Turns();
  bool restart = history.Generation() != generation_ || turns.size() < shown_;
  for (std::size_t i = shown_; !restart && i < turns.size(); ++i) {
    for (int side = 0; side < kSideCount; ++side)
      restart = restart || (!tookPart_[side] && turns[i].planets[side] > 0);
  }
  if (restart) return Rebuild(history);
  for (std::size_t i = shown_; i < turns.size(); ++i) {
    lastTurn_ = turns[i].turn;
    for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
      Chart& chart = charts_[figure];
      for (int side = 0; side < kSideCount; ++side) {
        if (chart.lines[side] == nullptr) continue;
        const int value = FigureOf(turns[i], static_cast<HistoryFigure>(figure), side);
        chart.lines[side]->append(turns[i].turn, value);
        if (chart.cores[side] != nullptr) chart.cores[side]->append(turns[i].turn, value);
        chart.highest = std::max(chart.highest, value);
      }
    }
  }
  shown_ = turns.size();
  FitAxes(false);
}

void frmHistory::Rebuild(const GameHistory& history) {
  const std::vector<HistoryTurn>& turns = history.Turns();
  tookPart_.fill(false);
  for (const HistoryTurn& turn : turns) {
    for (int side = 0; side < kSideCount; ++side) tookPart_[side] = tookPart_[side] || turn.planets[side] > 0;
  }
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    Chart& chart = charts_[figure];
    chart.chart->removeAllSeries();
    chart.lines.fill(nullptr);
    chart.cores.fill(nullptr);
    chart.highest = 0;
    const int count = static_cast<int>(std::count(tookPart_.begin(), tookPart_.end(), true));
    std::array<QList<QPointF>, kSideCount> points;
    for (Side side : kAllSides) {
      if (!tookPart_[OwnerCode(side)]) continue;
      // All points at once: the chart lays a line out again on every change.
      QList<QPointF>& line = points[OwnerCode(side)];
      line.reserve(static_cast<qsizetype>(turns.size()));
      for (const HistoryTurn& turn : turns) {
        const int value = FigureOf(turn, static_cast<HistoryFigure>(figure), OwnerCode(side));
        line.append(QPointF(turn.turn, value));
        chart.highest = std::max(chart.highest, value);
      }
    }
    const auto add = [&](Side side, const QPen& pen) {
      auto* line = new QLineSeries;
      line->setName(SideName(side));
      line->setPen(pen);
      line->replace(points[OwnerCode(side)]);
      chart.chart->addSeries(line);
      line->attachAxis(chart.turns);
      line->attachAxis(chart.values);
      return line;
    };
    // The thin cores first, under every line, and out of the legend; the first side in play draws
    // solid and needs none.
    int rank = 0;
    for (Side side : kAllSides) {
      if (!tookPart_[OwnerCode(side)]) continue;
      if (rank++ == 0) continue;
      QLineSeries* core = add(side, CorePen(side));
      for (QLegendMarker* marker : chart.chart->legend()->markers(core)) marker->setVisible(false);
      chart.cores[OwnerCode(side)] = core;
    }
    rank = 0;
    for (Side side : kAllSides) {
      if (tookPart_[OwnerCode(side)]) chart.lines[OwnerCode(side)] = add(side, LinePen(side, rank++, count));
    }
  }
  generation_ = history.Generation();
  firstTurn_ = turns.empty() ? 0 : turns.front().turn;
  lastTurn_ = turns.empty() ? 0 : turns.back().turn;
  shown_ = turns.size();
  FitAxes(true);
}

void frmHistory::FitAxes(bool anew) {
  const int lastTurn = std::max(lastTurn_, firstTurn_ + 1);
  for (Chart& chart : charts_) {
    // A change of range lays every line out again: only when the figures leave the range.
    if (anew || lastTurn > chart.turns->max()) FitAxis(*chart.turns, firstTurn_, lastTurn);
    // Room above the highest figure: a line along the plot's edge would show only half its width.
    if (anew || chart.highest >= chart.values->max()) FitAxis(*chart.values, 0, chart.highest + 1);
  }
}

bool frmHistory::eventFilter(QObject* watched, QEvent* event) {
  for (const Chart& chart : charts_) {
    if (chart.view == nullptr || watched != chart.view->viewport()) continue;
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const QPointF inChart = chart.chart->mapFromScene(chart.view->mapToScene(at));
      const QString text = chart.chart->plotArea().contains(inChart)
                               ? Readout(chart, qRound(chart.chart->mapToValue(inChart).x()))
                               : QString();
      if (text.isEmpty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(chart.view->viewport()->mapToGlobal(at), text, chart.view->viewport());
      }
    } else if (event->type() == QEvent::Leave) {
      QToolTip::hideText();
    }
  }
  return QWidget::eventFilter(watched, event);
}

QString frmHistory::Readout(const Chart& chart, int turn) const {
  QStringList lines;
  for (Side side : kAllSides) {
    const QLineSeries* line = chart.lines[OwnerCode(side)];
    if (line == nullptr) continue;
    const QList<QPointF> points = line->points();
    const auto found = std::lower_bound(points.begin(), points.end(), turn,
                                        [](const QPointF& point, int t) { return point.x() < t; });
    if (found == points.end() || qRound(found->x()) != turn) return {};
    lines.append(tr("%1: %2").arg(SideName(side)).arg(qRound(found->y())));
  }
  if (lines.isEmpty()) return {};
  lines.prepend(tr("Ход %1").arg(turn));
  return lines.join(QLatin1Char('\n'));
}

const QLineSeries* frmHistory::Line(HistoryFigure figure, Side side) const {
  return charts_[static_cast<std::size_t>(figure)].lines[OwnerCode(side)];
}

QChartView* frmHistory::View(HistoryFigure figure) const {
  return charts_[static_cast<std::size_t>(figure)].view;
}

}  // namespace quorvane
