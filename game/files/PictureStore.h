#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace quorvane {

// The pictures of a program folder by name ("menu/imgName", "board/picPl-3"), each decoded only
// when a window asks for it. Byte-identical pictures are stored once: the name table
// pictures/shared.txt (written at build time, lines "<name>.png <stored>.png") sends a name to
// the file that holds its pixels; a name not in it is its own file.
class PictureStore {
 public:
  explicit PictureStore(const QString& programFolder);

  // The store of a program folder, made on first use and kept for the program's life.
  static PictureStore& Of(const QString& programFolder);

  // The picture, decoded now; a null image when its file is missing or unreadable.
  QImage Read(const QString& name);
  // The file, relative to the program folder, that holds the pixels of the named picture.
  QString StoredFile(const QString& name) const;
  // The names decoded so far, in the order they were first decoded.
  const QStringList& Decoded() const { return decoded_; }

 private:
  QString folder_;
  QHash<QString, QString> shared_;
  QStringList decoded_;
};

}  // namespace quorvane
