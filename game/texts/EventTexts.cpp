/*
 * Turns reports, refusals, turn phases, results and orders into positioned Russian texts and
 * leaves the drawing to the caller. The wording is picked by an enum value, and results are
 * returned by value, so no state is shared and no order of calls is needed. A planet name travels
 * in the name field between prefix and suffix, apart from the figures. A report or result with
 * nothing to say gives an empty text or list.
 */
#include "EventTexts.h"

namespace quorvane {

namespace {

// The whole text goes into prefix and name stays empty, so FittedText returns it uncut even when
// it is wider than the panel.
PanelText Plain(double x, double y, TextRole role, const QString& text) {
  return {QPointF(x, y), role, text, {}, {}};
}

// Planets is indexed only after IsSlot accepts the cell; otherwise the name is empty and the words
// around it still appear.
QString NameOf(const GameState& state, int cell) {
  return IsSlot(cell) ? QString::fromStdString(state.Planets[cell].Name) : QString();
}

// Each arg call fills the lowest-numbered place left, so losses must come before captured: 3 and 5
// give "потери: 3, захвачено: 5".
QString Figures(int losses, int captured) {
  return QStringLiteral("потери: %1, захвачено: %2").arg(losses).arg(captured);
}

QString Outcome(bool won) {
  return won ? QStringLiteral("Бой выигран") : QStringLiteral("Бой проигран");
}

}  // namespace

// The two battle kinds share one layout and the two attack kinds another; only the outcome line
// differs within a pair. AttackHeld counts as won because the player is the defender there.
PanelTexts ReportPanelTexts(const GameState& state, const TurnReport& report) {
  const QString name = NameOf(state, report.cell);
  const QString captured = QStringLiteral("Захвачено: %1").arg(report.captured);
  const QString losses = QStringLiteral("Потери: %1").arg(report.losses);
  switch (report.kind) {
    case ReportKind::BattleWon:
    case ReportKind::BattleLost:
      return {Plain(35, 1, TextRole::Title, QStringLiteral("Война")),
              Plain(1, 13, TextRole::Detail, Outcome(report.kind == ReportKind::BattleWon)),
              Plain(1, 25, TextRole::Detail, captured), Plain(1, 37, TextRole::Detail, losses)};
    case ReportKind::AttackHeld:
    case ReportKind::AttackLost:
      return {Plain(28, 1, TextRole::Title, QStringLiteral("Нападение")),
              Plain(1, 13, TextRole::Detail, Outcome(report.kind == ReportKind::AttackHeld)),
              {QPointF(1, 25), TextRole::EndOfGame, QStringLiteral("Планета: "), name, {}},
              Plain(1, 37, TextRole::Detail, captured),
              Plain(1, 49, TextRole::Detail, losses)};
    case ReportKind::ShipsBuilt:
      return {Plain(7, 1, TextRole::Title, QStringLiteral("Корабли построены")),
              {QPointF(1, 15), TextRole::Detail, QStringLiteral("Планета: "), name, {}},
              Plain(1, 27, TextRole::Detail, QStringLiteral("Количество: %1").arg(report.ships))};
    case ReportKind::None:
      break;
  }
  // Reached for None and for a value outside the enum.
  return {};
}

// Looks the kind up among the battle sentences first, then tries completed ships.
PanelText ReportLine(const GameState& state, const TurnReport& report) {
  PanelText line{QPointF(0, 0), TextRole::Detail, {}, NameOf(state, report.cell), {}};
  // The battles' lines: what stands before the name, and the outcome before the figures.
  struct BattleLine {
    ReportKind kind;
    const char* before;
    const char* outcome;
  };
  // The blanks at the ends of these pieces belong to the sentence: Text() joins prefix, name and
  // suffix with nothing between them.
  static constexpr BattleLine kBattleLines[] = {
      {ReportKind::BattleWon, "Ваши корабли вступили в бой на планете ", " и выиграли, "},
      {ReportKind::BattleLost, "Ваши корабли вступили в бой на планете ", " и проиграли, "},
      {ReportKind::AttackHeld, "На Вашу планету ", " напали. Ваши силы выстояли, "},
      {ReportKind::AttackLost, "На Вашу планету ", " напали. Ваши силы разбиты, "},
  };
  for (const BattleLine& battle : kBattleLines) {
    if (battle.kind != report.kind) continue;
    line.prefix = QString::fromUtf8(battle.before);
    // A won battle with 3 lost and 5 captured ends in " и выиграли, потери: 3, захвачено: 5".
    line.suffix = QString::fromUtf8(battle.outcome) + Figures(report.losses, report.captured);
    return line;
  }
  if (report.kind == ReportKind::ShipsBuilt) {
    line.prefix = QStringLiteral("Завершено строительство кораблей на планете ");
    line.suffix = QStringLiteral(" в количестве %1 шт.").arg(report.ships);
    return line;
  }
  // A fresh text is returned instead of line, which already carries the planet name and would show
  // it alone.
  return {QPointF(0, 0), TextRole::Detail, {}, {}, {}};
}

// The TooManyOrders sentence is split by hand into two entries 13 pixels apart, because FittedText
// neither wraps nor shortens a text without a name.
PanelTexts RefusalTexts(Refusal refusal) {
  switch (refusal) {
    case Refusal::TooManyOrders:
      return {Plain(0, 0, TextRole::Title, QStringLiteral("Вы не можете производить корабли одновременно")),
              Plain(0, 13, TextRole::Title, QStringLiteral("более чем на 99 планетах"))};
    case Refusal::AlreadyProducing:
      return {Plain(0, 0, TextRole::Title, QStringLiteral("На этой планете уже идет производство кораблей"))};
    case Refusal::GarrisonFull:
      return {Plain(0, 0, TextRole::Title, QStringLiteral("На планете не может быть более 99 кораблей"))};
    case Refusal::SlotActive:
      return {Plain(0, 1, TextRole::Title, QStringLiteral("Данная планета уже производит корабли"))};
  }
  return {};
}

// The opponent number is read only in the Opponent case; RunTurn passes 0 with the other phases.
PanelText PhaseText(TurnPhase phase, int opponent) {
  switch (phase) {
    case TurnPhase::Player:
      return Plain(11, 0, TextRole::Detail, QStringLiteral("Наши ходят..."));
    case TurnPhase::Independents:
      return Plain(7, 0, TextRole::Detail, QStringLiteral("Ход независимых"));
    case TurnPhase::Opponent:
      return Plain(9, 0, TextRole::Detail, QStringLiteral("Ход оппонента %1").arg(opponent));
    case TurnPhase::Statistics:
      return Plain(9, 0, TextRole::Detail, QStringLiteral("Сбор статистики"));
  }
  return {};
}

PanelTexts ResultTexts(GameResult result) {
  switch (result) {
    case GameResult::Won:
      return {Plain(21, 0, TextRole::EndOfGame, QStringLiteral("Вы выиграли"))};
    case GameResult::Lost:
      return {Plain(19, 0, TextRole::EndOfGame, QStringLiteral("Вы проиграли"))};
    case GameResult::None:
      break;
  }
  return {};
}

// A kind other than Production is worded as a movement, and content.last is then labelled as
// travel time instead of a term.
PanelTexts OrderPanelTexts(const GameState& state, const OrderPanelContent& content) {
  const bool production = content.kind == OrderKind::Production;
  // This view points into the state's own string, so nothing is copied until fromUtf8 below. That
  // call needs the explicit size because a trimmed view need not end at a terminator.
  const std::string_view name = IsSlot(content.cell) ? TrimmedName(state.Planets[content.cell].Name) : "";
  return {Plain(20, 0, TextRole::Title,
                production ? QStringLiteral("Производство") : QStringLiteral("Перемещение")),
          {QPointF(1, 12),
           TextRole::Detail,
           production ? QStringLiteral("Планета: ") : QStringLiteral("Куда: "),
           QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
           {}},
          Plain(1, 24, TextRole::Detail, QStringLiteral("Количество: %1").arg(content.amount)),
          Plain(1, 36, TextRole::Detail,
                (production ? QStringLiteral("Срок: %1") : QStringLiteral("Время: %1")).arg(content.last))};
}

// Only the space character is trimmed, and the result is a view that must not outlive the caller's
// string. For "  Mars " first is 2 and the last non-blank is 5, so 4 characters are kept.
std::string_view TrimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  // Empty and all-blank names end here; substr with npos as its start would throw
  // std::out_of_range.
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace quorvane
