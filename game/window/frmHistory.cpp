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

#include "HistoryLine.h"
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

HistoryFigures FiguresOf(std::size_t figure) {
  return static_cast<HistoryFigure>(figure) == HistoryFigure::Planets ? &HistoryTurn::planets
                                                                      : &HistoryTurn::forces;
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
  // For a range of 0 to 2, five ticks would fall on halves, which the whole-number labels cannot
  // show; span + 1 = 3 ticks give 0, 1 and 2.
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
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    // A thinned line follows the plot's width.
    connect(charts_[figure].chart, &QChart::plotAreaChanged, this, [this, figure] {
      const double turnsPerColumn = TurnsPerColumn(charts_[figure]);
      const double shown = charts_[figure].turnsPerColumn;
      if ((turnsPerColumn > 1 || shown > 1) && turnsPerColumn != shown) ShowPoints(figure);
    });
  }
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
  // The thin cores first, under every line, and out of the legend.
  for (auto* lines : {&made.cores, &made.lines}) {
    for (Side side : kAllSides) {
      auto* line = new QLineSeries;
      line->setName(SideName(side));
      line->setPen(lines == &made.cores ? CorePen(side) : LinePen(side, 0, 1));
      line->setVisible(false);
      made.chart->addSeries(line);
      line->attachAxis(made.turns);
      line->attachAxis(made.values);
      (*lines)[OwnerCode(side)] = line;
    }
  }

  auto* view = new QChartView(made.chart, this);
  // A screen reader sees the view, not the title drawn in it.
  view->setAccessibleName(title);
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
  bool restart = history.Generation() != generation_ || turns.size() < turns_.size();
  for (std::size_t i = turns_.size(); !restart && i < turns.size(); ++i) {
    for (int side = 0; side < kSideCount; ++side)
      restart = restart || (!tookPart_[side] && turns[i].planets[side] > 0);
  }
  if (restart) return Rebuild(history);
  const std::size_t shown = turns_.size();
  turns_.insert(turns_.end(), turns.begin() + static_cast<std::ptrdiff_t>(shown), turns.end());
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    Chart& chart = charts_[figure];
    for (std::size_t i = shown; i < turns_.size(); ++i) {
      for (int side = 0; side < kSideCount; ++side) {
        if (tookPart_[side])
          chart.highest = std::max<int>(chart.highest, (turns_[i].*FiguresOf(figure))[side]);
      }
    }
  }
  FitAxes(false);
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    Chart& chart = charts_[figure];
    // A line with a point for every turn takes the new ones; a thinned one is thinned afresh.
    if (chart.turnsPerColumn > 1 || TurnsPerColumn(chart) > 1) {
      ShowPoints(figure);
      continue;
    }
    for (int side = 0; side < kSideCount; ++side) {
      if (!tookPart_[side]) continue;
      for (QLineSeries* line : {chart.lines[side], chart.cores[side]}) {
        if (!line->isVisible()) continue;
        QList<QPointF> points = line->points();
        const qsizetype before = points.size();
        for (std::size_t i = shown; i < turns_.size(); ++i)
          AppendHistoryPoint(points, QPointF(turns_[i].turn, (turns_[i].*FiguresOf(figure))[side]));
        // Only the points that changed: replacing all lays the whole line out again.
        for (qsizetype i = std::max<qsizetype>(0, before - 1); i < points.size(); ++i) {
          if (i < before) {
            if (line->at(static_cast<int>(i)) != points[i]) line->replace(static_cast<int>(i), points[i]);
          } else {
            line->append(points[i]);
          }
        }
      }
    }
  }
}

void frmHistory::Rebuild(const GameHistory& history) {
  turns_ = history.Turns();
  generation_ = history.Generation();
  tookPart_.fill(false);
  for (const HistoryTurn& turn : turns_) {
    for (int side = 0; side < kSideCount; ++side) tookPart_[side] = tookPart_[side] || turn.planets[side] > 0;
  }
  const int count = static_cast<int>(std::count(tookPart_.begin(), tookPart_.end(), true));
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    Chart& chart = charts_[figure];
    // Emptied first: a line is laid out again on every change of its pen or of the axes.
    for (auto* lines : {&chart.lines, &chart.cores}) {
      for (QLineSeries* line : *lines) {
        if (line->count() > 0) line->clear();
      }
    }
    chart.highest = 0;
    for (const HistoryTurn& turn : turns_) {
      for (int side = 0; side < kSideCount; ++side) {
        if (tookPart_[side]) chart.highest = std::max<int>(chart.highest, (turn.*FiguresOf(figure))[side]);
      }
    }
    int rank = 0;
    for (Side side : kAllSides) {
      const int code = OwnerCode(side);
      QLineSeries& line = *chart.lines[code];
      QLineSeries& core = *chart.cores[code];
      if (!tookPart_[code]) {
        line.setVisible(false);
        core.setVisible(false);
        continue;
      }
      line.setPen(LinePen(side, rank, count));
      line.setVisible(true);
      // The first side in play draws solid and needs no core.
      core.setVisible(rank > 0);
      if (rank > 0) {
        for (QLegendMarker* marker : chart.chart->legend()->markers(&core)) marker->setVisible(false);
      }
      ++rank;
    }
  }
  // The axes before the points, so that every line is laid out once, with all its points.
  FitAxes(true);
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) ShowPoints(figure);
}

double frmHistory::TurnsPerColumn(const Chart& chart) const {
  // Before the first layout the plot is as wide as the window leaves it.
  const qreal plot = chart.chart->plotArea().width();
  const qreal columns = (plot > 0 ? plot : width()) * devicePixelRatioF();
  return (chart.turns->max() - chart.turns->min()) / std::max<qreal>(1, columns);
}

void frmHistory::ShowPoints(std::size_t figure) {
  Chart& chart = charts_[figure];
  chart.turnsPerColumn = TurnsPerColumn(chart);
  for (int side = 0; side < kSideCount; ++side) {
    if (!tookPart_[side]) continue;
    const QList<QPointF> points =
        HistoryLinePoints(turns_, FiguresOf(figure), side, chart.turns->min(), chart.turnsPerColumn);
    chart.lines[side]->replace(points);
    if (chart.cores[side]->isVisible()) chart.cores[side]->replace(points);
  }
}

void frmHistory::FitAxes(bool anew) {
  const int firstTurn = turns_.empty() ? 0 : turns_.front().turn;
  const int lastTurn = std::max(turns_.empty() ? 0 : turns_.back().turn, firstTurn + 1);
  for (Chart& chart : charts_) {
    // A change of range lays every line out again: only when the figures leave the range.
    if (anew || lastTurn > chart.turns->max()) FitAxis(*chart.turns, firstTurn, lastTurn);
    // Room above the highest figure: a line along the plot's edge would show only half its width.
    if (anew || chart.highest >= chart.values->max()) FitAxis(*chart.values, 0, chart.highest + 1);
  }
}

bool frmHistory::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    const Chart& chart = charts_[figure];
    if (chart.view == nullptr || watched != chart.view->viewport()) continue;
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const QPointF inChart = chart.chart->mapFromScene(chart.view->mapToScene(at));
      const QString text =
          chart.chart->plotArea().contains(inChart)
              ? Readout(static_cast<HistoryFigure>(figure), qRound(chart.chart->mapToValue(inChart).x()))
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

QString frmHistory::Readout(HistoryFigure figure, int turn) const {
  QStringList lines;
  for (Side side : kAllSides) {
    if (const std::optional<int> value = Figure(figure, side, turn))
      lines.append(tr("%1: %2").arg(SideName(side)).arg(*value));
  }
  if (lines.isEmpty()) return {};
  lines.prepend(tr("Ход %1").arg(turn));
  return lines.join(QLatin1Char('\n'));
}

std::optional<int> frmHistory::Figure(HistoryFigure figure, Side side, int turn) const {
  if (!tookPart_[OwnerCode(side)]) return std::nullopt;
  const auto found = std::lower_bound(turns_.begin(), turns_.end(), turn,
                                      [](const HistoryTurn& each, int t) { return each.turn < t; });
  if (found == turns_.end() || found->turn != turn) return std::nullopt;
  return ((*found).*FiguresOf(static_cast<std::size_t>(figure)))[OwnerCode(side)];
}

const QLineSeries* frmHistory::Line(HistoryFigure figure, Side side) const {
  if (!tookPart_[OwnerCode(side)]) return nullptr;
  return charts_[static_cast<std::size_t>(figure)].lines[OwnerCode(side)];
}

QChartView* frmHistory::View(HistoryFigure figure) const {
  return charts_[static_cast<std::size_t>(figure)].view;
}

}  // namespace quorvane
