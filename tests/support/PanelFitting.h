#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <string>

#include "texts/PanelTextPainting.h"
#include "ui/PicturePanel.h"

namespace quorvane::testing {

// The figures of a text, in order.
inline QStringList Figures(const QString& text) {
  QStringList figures;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
    figures << match.captured();
  return figures;
}

// The text as the panel draws it lies inside the panel, keeps every figure whole and, of a
// text with a name, the words around the name.
inline void ExpectFitsItsPanel(const PicturePanel& panel, const PanelText& text, const std::string& where) {
  const FittedPanelText fitted = FitPanelText(panel, text);
  SCOPED_TRACE(where + ": " + fitted.text.toStdString());
  EXPECT_GE(fitted.at.x(), 0);
  EXPECT_LE(fitted.at.x() + panel.TextWidth(fitted.text), panel.width());
  EXPECT_EQ(Figures(fitted.text), Figures(text.prefix + text.suffix));
  if (!text.name.isEmpty()) {
    EXPECT_TRUE(fitted.text.startsWith(text.prefix) && fitted.text.endsWith(text.suffix));
  }
}

}  // namespace quorvane::testing
