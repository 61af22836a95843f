#include "PictureStore.h"

#include <QFile>
#include <map>
#include <memory>

#include "PictureFileReading.h"
#include "RegularFile.h"

namespace quorvane {

namespace {

constexpr qint64 kMostTableBytes = 1024 * 1024;

// A name as the table writes it: below pictures/, with "/" and no way out of the folder.
bool PlainName(const QString& name) {
  return !name.isEmpty() && !name.startsWith(u'/') && !name.contains(u'\\') &&
         !name.split(u'/').contains(QStringLiteral("..")) && name.endsWith(QStringLiteral(".png"));
}

}  // namespace

PictureStore::PictureStore(const QString& programFolder) : folder_(programFolder) {
  QFile table;
  if (OpenRegularFile(table, folder_ + QStringLiteral("pictures/shared.txt"), kMostTableBytes) !=
      RegularFileOpen::Opened)
    return;
  for (const QByteArray& line : table.readAll().split('\n')) {
    const QList<QByteArray> names = line.trimmed().split(' ');
    if (names.size() != 2) continue;
    const QString name = QString::fromUtf8(names[0]), stored = QString::fromUtf8(names[1]);
    if (PlainName(name) && PlainName(stored)) shared_.insert(name, stored);
  }
}

PictureStore& PictureStore::Of(const QString& programFolder) {
  static std::map<QString, std::unique_ptr<PictureStore>> stores;
  auto& store = stores[programFolder];
  if (!store) store = std::make_unique<PictureStore>(programFolder);
  return *store;
}

QString PictureStore::StoredFile(const QString& name) const {
  const QString file = name + QStringLiteral(".png");
  return QStringLiteral("pictures/") + shared_.value(file, file);
}

QImage PictureStore::Read(const QString& name) {
  QImage picture = ReadPictureFile(folder_ + StoredFile(name));
  // A name without a file (a caption's language set, a sharp set) decodes nothing.
  if (!picture.isNull() && !decoded_.contains(name)) decoded_.append(name);
  return picture;
}

}  // namespace quorvane
