/*
 * Words the game's events as positioned panel texts: turn reports, refused orders, the turn's
 * phases, the final result and the order panel. Each public function switches on a kind or picks
 * between two wordings, then builds its lines through the small helpers at the top, which differ
 * in whether a text carries a tuned position or a planet name. Coordinates are local to the panel
 * the text is meant for. Nothing here changes the game state.
 */
#include "EventTexts.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

PanelText Plain(double x, double y, TextRole role, const QString& text) {
  return PlainText(QPointF(x, y), role, text);
}

// A text whose place was tuned for its Russian original.
PanelText Tuned(double x, double y, TextRole role, const char* original) {
  // Hands over both the translation and the Russian original, the text the position was tuned for.
  // The original arrives as a variable, so callers mark their literals with QT_TRANSLATE_NOOP for
  // the translation tools to find.
  return TunedText(QPointF(x, y), role, QCoreApplication::translate("EventTexts", original),
                   QString::fromUtf8(original));
}

// The same with the figure its "%1" stands for, in the original too.
PanelText Tuned(double x, double y, TextRole role, const char* original, int figure) {
  // The figure goes into both strings, so that they differ in wording alone and not by an unfilled
  // placeholder.
  return TunedText(QPointF(x, y), role, QCoreApplication::translate("EventTexts", original).arg(figure),
                   QString::fromUtf8(original).arg(figure));
}

// The text must still hold its %1 here; the name travels beside it as a separate argument.
PanelText Named(double x, double y, TextRole role, const QString& text, const QString& name) {
  return NamedText(QPointF(x, y), role, text, name);
}

QString NameOf(const GameState& state, int cell) {
  // The slot check guards the indexing: a report whose cell is no slot gets an empty name.
  return IsSlot(cell) ? QString::fromStdString(state.Planets[cell].Name) : QString();
}

QString Outcome(bool won) {
  return won ? QCoreApplication::translate("EventTexts", "Бой выигран")
             : QCoreApplication::translate("EventTexts", "Бой проигран");
}

}  // namespace

PanelTexts ReportPanelTexts(const GameState& state, const TurnReport& report) {
  const QString name = NameOf(state, report.cell);
  const QString captured = QCoreApplication::translate("EventTexts", "Захвачено: %1").arg(report.captured);
  const QString losses = QCoreApplication::translate("EventTexts", "Потери: %1").arg(report.losses);
  // Left with its %1 open, unlike the two strings above, because Named takes the name separately.
  const QString planet = QCoreApplication::translate("EventTexts", "Планета: %1");
  switch (report.kind) {
    case ReportKind::BattleWon:
    case ReportKind::BattleLost:
      // Both outcomes of the player's own attack share this layout, and only the second line
      // differs. With 3 captured and 5 lost, the lines at 25 and 37 show those figures.
      return {Tuned(35, 1, TextRole::Title, QT_TRANSLATE_NOOP("EventTexts", "Война")),
              Plain(1, 13, TextRole::Detail, Outcome(report.kind == ReportKind::BattleWon)),
              Plain(1, 25, TextRole::Detail, captured), Plain(1, 37, TextRole::Detail, losses)};
    case ReportKind::AttackHeld:
    case ReportKind::AttackLost:
      // Holding the planet counts as a battle won. The planet's line at 25 pushes the captured and
      // lost figures down one step, to 37 and 49.
      return {Tuned(28, 1, TextRole::Title, QT_TRANSLATE_NOOP("EventTexts", "Нападение")),
              Plain(1, 13, TextRole::Detail, Outcome(report.kind == ReportKind::AttackHeld)),
              Named(1, 25, TextRole::EndOfGame, planet, name), Plain(1, 37, TextRole::Detail, captured),
              Plain(1, 49, TextRole::Detail, losses)};
    case ReportKind::ShipsBuilt:
      return {Tuned(7, 1, TextRole::Title, QT_TRANSLATE_NOOP("EventTexts", "Корабли построены")),
              Named(1, 15, TextRole::Detail, planet, name),
              Plain(1, 27, TextRole::Detail,
                    QCoreApplication::translate("EventTexts", "Количество: %1").arg(report.ships))};
    case ReportKind::None:
      break;
  }
  // An empty list means there is nothing to report. The switch has no default label, so a compiler
  // can warn when a new kind is left out.
  return {};
}

PanelText ReportLine(const GameState& state, const TurnReport& report) {
  const QString name = NameOf(state, report.cell);
  // The battles' lines: %1 is the planet, %2 the losses, %3 the ships captured.
  QString battle;
  // The four battle kinds only choose a sentence here and share the return at the end. With 4 lost
  // and 2 captured, that return puts 4 for %2 and 2 for %3 and replaces %1 with itself, so Named
  // still finds the name's place. Chained single arg() calls would fill %1 first, with a number.
  switch (report.kind) {
    case ReportKind::BattleWon:
      battle = QCoreApplication::translate(
          "EventTexts", "Ваши корабли вступили в бой на планете %1 и выиграли, потери: %2, захвачено: %3");
      break;
    case ReportKind::BattleLost:
      battle = QCoreApplication::translate(
          "EventTexts", "Ваши корабли вступили в бой на планете %1 и проиграли, потери: %2, захвачено: %3");
      break;
    case ReportKind::AttackHeld:
      battle = QCoreApplication::translate(
          "EventTexts", "На Вашу планету %1 напали. Ваши силы выстояли, потери: %2, захвачено: %3");
      break;
    case ReportKind::AttackLost:
      battle = QCoreApplication::translate(
          "EventTexts", "На Вашу планету %1 напали. Ваши силы разбиты, потери: %2, захвачено: %3");
      break;
    case ReportKind::ShipsBuilt:
      // Returns directly, since this sentence has no losses or captures. translate() fills %n with
      // the ship count in the right plural form and leaves %1 for Named.
      return Named(0, 0, TextRole::Detail,
                   QCoreApplication::translate(
                       "EventTexts", "Завершено строительство кораблей на планете %1 в количестве %n шт.",
                       nullptr, report.ships),
                   name);
    case ReportKind::None:
      return Plain(0, 0, TextRole::Detail, {});
  }
  // One pass over the placeholders: %1 stays for the name.
  return Named(
      0, 0, TextRole::Detail,
      battle.arg(QStringLiteral("%1"), QString::number(report.losses), QString::number(report.captured)),
      name);
}

PanelTexts RefusalTexts(Refusal refusal) {
  switch (refusal) {
    case Refusal::TooManyOrders:
      // One sentence split over two lines, 13 units apart, with each half translated separately.
      return {
          Plain(0, 0, TextRole::Title,
                QCoreApplication::translate("EventTexts", "Вы не можете производить корабли одновременно")),
          Plain(0, 13, TextRole::Title,
                QCoreApplication::translate("EventTexts", "более чем на 99 планетах"))};
    case Refusal::AlreadyProducing:
      return {
          Plain(0, 0, TextRole::Title,
                QCoreApplication::translate("EventTexts", "На этой планете уже идет производство кораблей"))};
    case Refusal::GarrisonFull:
      return {Plain(0, 0, TextRole::Title,
                    QCoreApplication::translate("EventTexts", "На планете не может быть более 99 кораблей"))};
    case Refusal::SlotActive:
      return {Plain(0, 1, TextRole::Title,
                    QCoreApplication::translate("EventTexts", "Данная планета уже производит корабли"))};
  }
  return {};
}

// The opponent number is used in the Opponent phase alone; the other phases ignore it.
PanelText PhaseText(TurnPhase phase, int opponent) {
  switch (phase) {
    case TurnPhase::Player:
      return Tuned(11, 0, TextRole::Detail, QT_TRANSLATE_NOOP("EventTexts", "Наши ходят..."));
    case TurnPhase::Independents:
      return Tuned(7, 0, TextRole::Detail, QT_TRANSLATE_NOOP("EventTexts", "Ход независимых"));
    case TurnPhase::Opponent:
      return Tuned(9, 0, TextRole::Detail, QT_TRANSLATE_NOOP("EventTexts", "Ход оппонента %1"), opponent);
    case TurnPhase::Statistics:
      return Tuned(9, 0, TextRole::Detail, QT_TRANSLATE_NOOP("EventTexts", "Сбор статистики"));
  }
  return {};
}

PanelTexts ResultTexts(GameResult result) {
  switch (result) {
    case GameResult::Won:
      return {Tuned(21, 0, TextRole::EndOfGame, QT_TRANSLATE_NOOP("EventTexts", "Вы выиграли"))};
    case GameResult::Lost:
      return {Tuned(19, 0, TextRole::EndOfGame, QT_TRANSLATE_NOOP("EventTexts", "Вы проиграли"))};
    case GameResult::None:
      break;
  }
  // A game still undecided gives an empty list.
  return {};
}

PanelTexts OrderPanelTexts(const GameState& state, const OrderPanelContent& content) {
  // Any kind other than Production is worded as a movement.
  const bool production = content.kind == OrderKind::Production;
  // The view points into the planet's own name inside state, so no copy is made until the QString
  // below. A cell that is no slot gives an empty name.
  const std::string_view name = IsSlot(content.cell) ? TrimmedName(state.Planets[content.cell].Name) : "";
  return {Tuned(20, 0, TextRole::Title,
                production ? QT_TRANSLATE_NOOP("EventTexts", "Производство")
                           : QT_TRANSLATE_NOOP("EventTexts", "Перемещение")),
          Named(1, 12, TextRole::Detail,
                production ? QCoreApplication::translate("EventTexts", "Планета: %1")
                           : QCoreApplication::translate("EventTexts", "Куда: %1"),
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
          Plain(1, 24, TextRole::Detail,
                QCoreApplication::translate("EventTexts", "Количество: %1").arg(content.amount)),
          Plain(1, 36, TextRole::Detail,
                (production ? QCoreApplication::translate("EventTexts", "Срок: %1")
                            : QCoreApplication::translate("EventTexts", "Время: %1"))
                    .arg(content.last))};
}

// Returns a view into the caller's characters, which must outlive it. Only spaces are cut, so tabs
// stay. For "  Ab " the first kept index is 2 and the last 3, giving a length of 3 - 2 + 1 = 2.
std::string_view TrimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  // An empty or all-space name ends here; substr would throw if given npos as its start.
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace quorvane
