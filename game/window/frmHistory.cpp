/*
 * Charts each side's planets and forces over the turns of a game, in a window placed beside or
 * below the game window where the screen has room. Open brings the charts up to date through
 * Follow, then places the window if it was hidden. Follow appends the turns not yet drawn, or
 * calls Rebuild when the existing lines cannot simply grow; both finish in FitAxes. The lines,
 * tookPart_, generation_, shown_ and the first and last turn together describe what is drawn, so
 * they must change together.
 */
#include "frmHistory.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScreen>
#include <QValueAxis>
#include <algorithm>

#include "board/BoardPainter.h"
#include "texts/StatisticsTexts.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The charts' own size, stacked (width by height); side by side they share the width.
constexpr QSize kStackedSize{640, 720};
constexpr QSize kSideBySideSize{1280, 300};
// Below this the axes' labels crowd each other out.
constexpr int kLeastWidth = 420;
constexpr int kLeastHeight = 240;

const QColor kGridColour{52, 58, 86};
const QColor kAxisColour{112, 120, 150};

// side is an owner code, the index of the per-side arrays.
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
  // For a range of 0 to 2, five ticks would fall on halves, which the whole-number labels cannot
  // show; span + 1 = 3 ticks give 0, 1 and 2.
  if (span < axis.tickCount() - 1) axis.setTickCount(span + 1);
}

}  // namespace

HistoryPlace PlaceHistoryWindow(const QRect& gameWindow, const QRect& screen) {
  // right() is the last column inside a rectangle, so the difference counts the free columns. A
  // screen ending at 1919 and a game window ending at 1023 leave 896; the charts take 640 of them,
  // from column 1024.
  const int rightWidth = screen.right() - gameWindow.right();
  if (rightWidth >= kLeastWidth) {
    const QSize size(std::min(rightWidth, kStackedSize.width()),
                     std::min(screen.height(), kStackedSize.height()));
    return {QRect(QPoint(gameWindow.right() + 1, screen.top()), size), Qt::Vertical};
  }
  const int belowHeight = screen.bottom() - gameWindow.bottom();
  if (belowHeight >= kLeastHeight) {
    const QSize size(std::min(screen.width(), kSideBySideSize.width()),
                     std::min(belowHeight, kSideBySideSize.height()));
    return {QRect(QPoint(screen.left(), gameWindow.bottom() + 1), size), Qt::Horizontal};
  }
  // Too little room on either side: the window goes into the screen's bottom-right corner, where
  // it may cover the game, and shrinks if the screen is smaller. The - 1 is there because
  // bottomRight() is itself the last pixel inside.
  const QSize size = kStackedSize.boundedTo(screen.size());
  return {QRect(screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size), Qt::Vertical};
}

frmHistory::frmHistory(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("frmHistory"));
  setWindowTitle(QStringLiteral("История партии"));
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
  charts_[0] = MakeChart(QStringLiteral("Планеты"));
  charts_[1] = MakeChart(QStringLiteral("Силы"));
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
  legend.setAlignment(Qt::AlignRight);
  legend.setFont(WindowFont());
  legend.setLabelColor(kDetailColour);

  made.turns = new QValueAxis;
  made.turns->setTitleText(QStringLiteral("Ход"));
  made.values = new QValueAxis;
  StyleAxis(*made.turns);
  StyleAxis(*made.values);
  made.chart->addAxis(made.turns, Qt::AlignBottom);
  made.chart->addAxis(made.values, Qt::AlignLeft);

  // The view takes ownership of the chart, the chart owns its axes, and this window owns the view,
  // so the pointers kept in made are not to be deleted.
  auto* view = new QChartView(made.chart, this);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFocusPolicy(Qt::NoFocus);
  view->setBackgroundBrush(kWindowFrameColour);
  layout_->addWidget(view);
  return made;
}

void frmHistory::Arrange(Qt::Orientation charts) {
  layout_->setDirection(charts == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void frmHistory::Open(const GameHistory& history) {
  Follow(history);
  // A window already open stays where it is; a hidden one is placed anew from the game window's
  // current frame.
  if (!isVisible() && parentWidget() != nullptr) {
    const QWidget& owner = *parentWidget();
    const QScreen* screen = owner.screen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), kStackedSize);
    const HistoryPlace place = PlaceHistoryWindow(owner.frameGeometry(), available);
    Arrange(place.charts);
    // A window's move places its frame: a title bar the window system adds stays off the game.
    move(place.rect.topLeft());
    resize(place.rect.size());
  }
  show();
}

void frmHistory::Follow(const GameHistory& history) {
  const std::vector<HistoryTurn>& turns = history.Turns();
  // Appending works only while the same history grows. Another generation or fewer turns than are
  // drawn forces a rebuild, and so does a side that gets its first planet in a new turn, because
  // it has no line to append to.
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
        chart.highest = std::max(chart.highest, value);
      }
    }
  }
  shown_ = turns.size();
  FitAxes(false);
}

void frmHistory::Rebuild(const GameHistory& history) {
  const std::vector<HistoryTurn>& turns = history.Turns();
  // One planet in one recorded turn is enough for a side to take part; its line then runs over
  // every recorded turn, including those without a planet.
  tookPart_.fill(false);
  for (const HistoryTurn& turn : turns) {
    for (int side = 0; side < kSideCount; ++side) tookPart_[side] = tookPart_[side] || turn.planets[side] > 0;
  }
  for (std::size_t figure = 0; figure < charts_.size(); ++figure) {
    Chart& chart = charts_[figure];
    // This deletes the old series, so the pointers in lines dangle until the fill clears them.
    chart.chart->removeAllSeries();
    chart.lines.fill(nullptr);
    chart.highest = 0;
    for (Side side : kAllSides) {
      if (!tookPart_[OwnerCode(side)]) continue;
      // All points at once: the chart lays a line out again on every change.
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(turns.size()));
      for (const HistoryTurn& turn : turns) {
        const int value = FigureOf(turn, static_cast<HistoryFigure>(figure), OwnerCode(side));
        points.append(QPointF(turn.turn, value));
        chart.highest = std::max(chart.highest, value);
      }
      auto* line = new QLineSeries;
      line->setName(SideName(side));
      line->setPen(QPen(SideColour(side), 2));
      line->replace(points);
      // The series must belong to the chart before an axis can be attached to it.
      chart.chart->addSeries(line);
      line->attachAxis(chart.turns);
      line->attachAxis(chart.values);
      chart.lines[OwnerCode(side)] = line;
    }
  }
  generation_ = history.Generation();
  firstTurn_ = turns.empty() ? 0 : turns.front().turn;
  lastTurn_ = turns.empty() ? 0 : turns.back().turn;
  shown_ = turns.size();
  FitAxes(true);
}

void frmHistory::FitAxes(bool anew) {
  // Keeps the range from being empty: a history with turn 7 alone gets an axis from 7 to 8. The
  // values axis likewise reaches at least 1 when all figures are zero.
  const int lastTurn = std::max(lastTurn_, firstTurn_ + 1);
  for (Chart& chart : charts_) {
    // A change of range lays every line out again: only when the figures leave the range.
    if (anew || lastTurn > chart.turns->max()) FitAxis(*chart.turns, firstTurn_, lastTurn);
    if (anew || chart.highest > chart.values->max()) FitAxis(*chart.values, 0, std::max(chart.highest, 1));
  }
}

// Null for a side without a line, which is one that held no planet in the turns drawn.
const QLineSeries* frmHistory::Line(HistoryFigure figure, Side side) const {
  return charts_[static_cast<std::size_t>(figure)].lines[OwnerCode(side)];
}

}  // namespace quorvane
