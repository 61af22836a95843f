#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace quorvane {

// Which of the windows' text colours a text takes.
enum class TextRole { Title, Detail, EndOfGame };

// One text of a panel: its top-left corner in pixels of the panel, its colour role and the text,
// split around the planet name it holds (if any) so that a window short of room shortens the name
// and never the figures.
struct PanelText {
  QPointF at;
  TextRole role = TextRole::Detail;
  QString prefix;
  QString name;
  QString suffix;
  // The Russian original whose length the place was chosen for, at `at`; the window centres the
  // text on that original's centre, measured in its font. Empty: `at` is the text's own corner.
  QString tunedFor;

  QString Text() const { return prefix + name + suffix; }
  bool operator==(const PanelText&) const = default;
};
using PanelTexts = std::vector<PanelText>;

// A text at its own top-left corner.
PanelText PlainText(QPointF at, TextRole role, const QString& text);

// A text whose "%1" is a planet's name, split there so that a window short of room shortens the
// name alone; a text without "%1" is all prefix. Its other placeholders are filled before.
PanelText NamedText(QPointF at, TextRole role, const QString& text, const QString& name);

// A text placed by hand for its Russian original at `at`: in every language it is centred where
// the original's centre lies, so the original keeps its place exactly.
PanelText TunedText(QPointF at, TextRole role, const QString& text, const QString& original);

// The left edge that roughly centres a text, counted in the windows' unit of 1/15 pixel:
// (width - perCharacter x characters) / 15 pixels, where width and perCharacter are in that unit.
double CentredLeft(double width, double perCharacter, const QString& text);

}  // namespace quorvane
