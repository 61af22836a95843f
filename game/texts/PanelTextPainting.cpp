#include "PanelTextPainting.h"

#include <algorithm>

#include "ui/PicturePanel.h"
#include "ui/ShortenedText.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The longest start of the name that fits with the ellipsis, a pixel short of the edge that the
// last figure's smoothing would otherwise touch; none at all if even that is too long.
QString ShortenedName(const PicturePanel& panel, const PanelText& text, double room) {
  const double shortRoom = room - 1;
  auto shortened = [&](qsizetype kept) {
    return text.prefix + text.name.left(kept) + kEllipsis + text.suffix;
  };
  return shortened(LongestFitting(
      text.name.size(), [&](qsizetype kept) { return panel.TextWidth(shortened(kept)) <= shortRoom; }));
}

}  // namespace

QColor RoleColour(TextRole role) {
  switch (role) {
    case TextRole::Title:
      return kTitleColour;
    case TextRole::Detail:
      return kDetailColour;
    case TextRole::EndOfGame:
      return kEndOfGameColour;
  }
  return kDetailColour;
}

FittedPanelText FitPanelText(const PicturePanel& panel, const PanelText& text) {
  const QString whole = text.Text();
  const double width = panel.TextWidth(whole);
  const double panelWidth = panel.width();
  double left = text.at.x();
  // The original keeps its place exactly: its width is the same measure.
  if (!text.tunedFor.isEmpty()) left += (panel.TextWidth(text.tunedFor) - width) / 2;
  if (text.name.isEmpty() && left + width > panelWidth) left = panelWidth - width;
  left = std::max(left, std::min(text.at.x(), 0.0));
  const QPointF at(left, text.at.y());
  const double room = panelWidth - left;
  if (width <= room) return {at, whole};
  if (text.name.isEmpty())
    return {at, ShortenedWords(whole, room, [&](const QString& words) { return panel.TextWidth(words); })};
  return {at, ShortenedName(panel, text, room)};
}

QString DrawPanelText(PicturePanel& panel, const PanelText& text) {
  return DrawPanelTexts(panel, {text}).front();
}

QStringList DrawPanelTexts(PicturePanel& panel, const PanelTexts& texts) {
  std::vector<PanelLine> lines;
  lines.reserve(texts.size());
  QStringList shown;
  for (const PanelText& text : texts) {
    const FittedPanelText fitted = FitPanelText(panel, text);
    shown.append(fitted.text);
    lines.push_back({fitted.at, RoleColour(text.role), fitted.text});
  }
  panel.DrawTexts(lines);
  return shown;
}

}  // namespace quorvane
