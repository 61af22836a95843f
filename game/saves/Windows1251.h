#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <string>
#include <string_view>

namespace quorvane {

// The file's single-byte Windows-1251 text to and from the UTF-8 held in memory. A character
// that Windows-1251 has no byte for is written as the substitute byte 0x1A.
class Windows1251 {
 public:
  Windows1251();

  std::string ToUtf8(std::string_view bytes);
  std::string FromUtf8(std::string_view text);
  // Whether every character of text has a byte of its own (the text comes back unchanged).
  bool Holds(std::string_view text);

 private:
  QStringDecoder decoder_;
  QStringEncoder encoder_;
};

// text without the characters Windows-1251 has no byte for, which a file would only hold as a
// substitute: what a text box of a map file takes.
QString KeptInWindows1251(const QString& text);

}  // namespace quorvane
