#include "MapNames.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace quorvane {

QString MapsFolder(const QString& programFolder) {
  return programFolder + QString::fromLatin1(kMapsFolder);
}

QString PackageFile(const QString& programFolder, const QString& name) {
  return MapsFolder(programFolder) + name + QStringLiteral(".qvm");
}

QString DescriptionFile(const QString& programFolder, const QString& name) {
  return MapsFolder(programFolder) + name + QStringLiteral(".qvo");
}

QString TranslatedDescriptionFile(const QString& programFolder, const QString& name,
                                  const QString& language) {
  return MapsFolder(programFolder) + name + QLatin1Char('.') + language + QStringLiteral(".qvo");
}

bool IsTranslatedDescriptionOf(const QString& file, const QString& name) {
  const QString start = name + QLatin1Char('.');
  const QString end = QStringLiteral(".qvo");
  if (!file.startsWith(start) || !file.endsWith(end) || file.size() <= start.size() + end.size())
    return false;
  const QString language = file.mid(start.size(), file.size() - start.size() - end.size());
  return std::all_of(language.begin(), language.end(),
                     [](QChar c) { return (c >= 'a' && c <= 'z') || c == '_' || (c >= 'A' && c <= 'Z'); });
}

namespace {

// The sort is stable, so names that differ in letter case alone keep the order in which they were
// added.
void SortShown(QStringList& names) {
  // The lists keep their items sorted by what they show: the files' order differs where a name
  // was trimmed or cut at its full stop.
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// A regular file where the path leads, through links: a link to a device or to nothing is no package.
bool IsRegularFile(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

QStringList ListMapNames(const QString& mapsFolder) {
  QStringList names;
  const QDir folder(mapsFolder);
  // Hidden files are left out: on this system a name beginning with "." is not the user's file.
  const QStringList files = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& file : files) {
    // The name the list shows must lead back to this very file: "a.b.qvm" would show "a" and open
    // "a.qvm", " x .qvm" would show "x" and open "x.qvm".
    const QString name = file.section('.', 0, 0).trimmed();
    if (file != name + QStringLiteral(".qvm") || !IsLoadableMapName(name)) continue;
    if (IsRegularFile(folder.filePath(file))) names.append(name);
  }
  SortShown(names);
  return names;
}

QStringList ListMapNames(const QString& shippedFolder, const QString& playerFolder) {
  QStringList names = ListMapNames(MapsFolder(playerFolder));
  if (shippedFolder == playerFolder) return names;
  // Shipped names are compared with this copy of the player's names, not with the growing list.
  const QStringList players = names;
  for (const QString& shipped : ListMapNames(MapsFolder(shippedFolder))) {
    if (!players.contains(shipped, Qt::CaseInsensitive)) names.append(shipped);
  }
  SortShown(names);
  return names;
}

QString MapFolderOf(const QString& shippedFolder, const QString& playerFolder, const QString& name) {
  if (ListMapNames(MapsFolder(playerFolder)).contains(name, Qt::CaseInsensitive)) return playerFolder;
  if (ListMapNames(MapsFolder(shippedFolder)).contains(name, Qt::CaseInsensitive)) return shippedFolder;
  // Listed nowhere (changed since the list was made): whatever of that name the player's folder holds
  // is what a load reports on.
  const QStringList entries =
      QDir(MapsFolder(playerFolder))
          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  return entries.contains(name + QStringLiteral(".qvm"), Qt::CaseInsensitive) ? playerFolder : shippedFolder;
}

namespace {

bool HoldsNoPathPart(const QString& name) {
  for (const QChar c : name) {
    if (c == '/' || c == '\\' || c == '.' || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  }
  return true;
}

}  // namespace

MapNameCheck CheckMapName(const QString& name) {
  if (name.isEmpty()) return MapNameCheck::Empty;
  if (!HoldsNoPathPart(name)) return MapNameCheck::NotAFileName;
  // The length is tested last, so a long name that also holds a full stop is reported as
  // NotAFileName.
  if (name.size() > kMapNameLength) return MapNameCheck::TooLong;
  return MapNameCheck::Usable;
}

bool IsLoadableMapName(const QString& name) {
  return !name.isEmpty() && HoldsNoPathPart(name);
}

QString MapNameProblem(MapNameCheck check) {
  switch (check) {
    case MapNameCheck::Usable:
      return {};
    case MapNameCheck::Empty:
      return QCoreApplication::translate("MapNames", "Введите имя карты.");
    case MapNameCheck::TooLong:
      return QCoreApplication::translate("MapNames", "Имя карты длиннее 8 символов.");
    case MapNameCheck::NotAFileName:
      return QCoreApplication::translate("MapNames", "Имя карты не может содержать точку, «/» или «\\».");
  }
  return {};
}

}  // namespace quorvane
