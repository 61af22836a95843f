#pragma once

#include <string>
#include <vector>

#include "texts/PanelText.h"

namespace quorvane::testing {

// "x,y Role text" for each text, the name part marked with [ ].
inline std::vector<std::string> Lines(const PanelTexts& texts) {
  static constexpr const char* kRoles[] = {"Title", "Detail", "EndOfGame"};
  std::vector<std::string> lines;
  for (const PanelText& t : texts) {
    QString text = t.prefix + (t.name.isEmpty() ? QString() : "[" + t.name + "]") + t.suffix;
    lines.push_back(QString::number(t.at.x()).toStdString() + "," + QString::number(t.at.y()).toStdString() +
                    " " + kRoles[static_cast<int>(t.role)] + " " + text.toStdString());
  }
  return lines;
}

}  // namespace quorvane::testing
