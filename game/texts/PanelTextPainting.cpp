#include "PanelTextPainting.h"

#include "ui/PicturePanel.h"
#include "ui/WindowStyle.h"

namespace quorvane {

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

QString FittedText(const PicturePanel& panel, const PanelText& text) {
  const QString whole = text.Text();
  const double room = panel.width() - text.at.x();
  if (text.name.isEmpty() || panel.TextWidth(whole) <= room) return whole;
  // The longest start of the name that fits with the ellipsis, a pixel short of the edge that the
  // last figure's smoothing would otherwise touch; none at all if even that is too long.
  const double shortRoom = room - 1;
  const QString ellipsis(QChar(0x2026));
  auto shortened = [&](qsizetype kept) {
    return text.prefix + text.name.left(kept) + ellipsis + text.suffix;
  };
  qsizetype fits = 0;
  qsizetype tooLong = text.name.size();
  while (tooLong - fits > 1) {
    const qsizetype middle = (fits + tooLong) / 2;
    (panel.TextWidth(shortened(middle)) <= shortRoom ? fits : tooLong) = middle;
  }
  return shortened(fits);
}

QString DrawPanelText(PicturePanel& panel, const PanelText& text) {
  return DrawPanelTexts(panel, {text}).front();
}

QStringList DrawPanelTexts(PicturePanel& panel, const PanelTexts& texts) {
  std::vector<PanelLine> lines;
  lines.reserve(texts.size());
  QStringList shown;
  for (const PanelText& text : texts) {
    shown.append(FittedText(panel, text));
    lines.push_back({text.at, RoleColour(text.role), shown.back()});
  }
  panel.DrawTexts(lines);
  return shown;
}

}  // namespace quorvane
