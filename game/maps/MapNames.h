#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// The folder of the prepared maps, relative to the program folder.
inline constexpr const char* kMapsFolder = "maps/";
inline constexpr int kMapNameLength = 8;

// programFolder (ending in "/") followed by "maps/".
QString MapsFolder(const QString& programFolder);
// The map's package "maps/<name>.qvm" and description "maps/<name>.qvo" in the program folder.
QString PackageFile(const QString& programFolder, const QString& name);
QString DescriptionFile(const QString& programFolder, const QString& name);
// The map's description in another language beside its own (Russian) one,
// "maps/<name>.<language>.qvo" (language "en" for English). The lists never show such a file: it is
// no "<name>.qvm".
QString TranslatedDescriptionFile(const QString& programFolder, const QString& name, const QString& language);
// Whether file (a name in a maps folder) is a description of the map name in some other language.
bool IsTranslatedDescriptionOf(const QString& file, const QString& name);

// The names of the maps in a folder, sorted in any letter case: every visible package "<name>.qvm"
// that is a regular file (a link to one included) and whose name the map windows can open again:
// a name without a full stop, without blanks at its ends, that is a plain file name part. Any other
// file (descriptions, notes, "a.b.qvm", a link to a device) is not listed; a missing folder lists
// nothing.
QStringList ListMapNames(const QString& mapsFolder);
// The maps of the shipped program folder and of the player's folder in one sorted list; a player's
// map shadows a shipped one of the same name in any letter case. The same folder twice lists once.
QStringList ListMapNames(const QString& shippedFolder, const QString& playerFolder);
// The program folder a listed map is read from: the player's when they have a map of that name (in
// any letter case), else the shipped one when it has; a name listed in neither (its package went
// or changed since) is looked for where the player's folder holds an entry of that name.
QString MapFolderOf(const QString& shippedFolder, const QString& playerFolder, const QString& name);

enum class MapNameCheck {
  Usable,
  Empty,
  TooLong,      // more than kMapNameLength characters
  NotAFileName  // holds "/", "\", ".", a control character (NUL included)
};

// Whether a name can be saved as a map: only such names ever become file names in "maps/".
MapNameCheck CheckMapName(const QString& name);
// A listed name that is a plain file name part; longer names of files copied in by hand load too.
bool IsLoadableMapName(const QString& name);
// The Russian reason for a refused name, empty for a usable one.
QString MapNameProblem(MapNameCheck check);

}  // namespace quorvane
