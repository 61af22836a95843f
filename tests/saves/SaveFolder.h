#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::testing {

// A program folder of its own for one test, with its files as raw bytes.
class SaveFolder {
 public:
  SaveFolder() { QDir(dir_.path()).mkdir("maps"); }

  // The folder as the shell gives it: ending in "/".
  QString Path() const { return dir_.path() + '/'; }

  void Write(const QString& name, std::string_view bytes) const {
    QFile file(Path() + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Read(const QString& name) const {
    QFile file(Path() + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }
  QStringList Files(const QString& sub = {}) const {
    return QDir(Path() + sub).entryList(QDir::Files | QDir::Hidden);
  }

 private:
  QTemporaryDir dir_;
};

// Lines joined with CR LF, each one ended.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace quorvane::testing
