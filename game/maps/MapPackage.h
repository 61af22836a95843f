#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace quorvane {

// No map file comes near this size (a full board is about 60 KB); a member that unpacks to
// more is refused, however small the archive or whatever size it states.
inline constexpr qint64 kMapFileLimit = 4 * 1024 * 1024;
// The only member of a package.
inline constexpr const char* kPackageMember = "maps.sav";

enum class PackageResult {
  Done,
  UnsafeName,   // the map name is no plain file name; nothing was touched
  NotFound,     // no package of that name
  Unreadable,   // a package that this user may not read
  NotAFile,     // a folder, pipe or device (or a link to one) in place of the package
  Damaged,      // not a ZIP archive, or its member does not unpack intact
  NoMap,        // no file member (empty, only folders or symbolic links)
  SeveralMaps,  // several members and not exactly one of them named maps.sav
  TooLarge,     // the member unpacks to more than kMapFileLimit bytes
  NotWritten    // a file of "maps/" could not be written; earlier files are kept as they were
};

// Progress of packing or unpacking: a percentage and the text the status strips show.
using PackageProgress = std::function<void(int percent, const QString& text)>;

// Each operation opens its own archive with its own options, so none inherits a setting from an
// earlier one: that is all the resetting of packer and unpacker settings amounts to here.

// Unpacks the member of "maps/<name>.qvm" of packageFolder (the shipped program folder or the
// player's, whichever holds the map) into mapFile, whatever name, folder or letter case the
// archive stores for it: nothing is written to disk, so no name from the archive reaches it and no
// other program's file is shared. Among several members the one named maps.sav (any case, in any
// folder) is taken when it is the only such. mapFile is set only when the whole member unpacked.
// Progress texts: "Загрузка карты: <name>.qvm".
PackageResult UnpackMap(const QString& packageFolder, const QString& name, QByteArray& mapFile,
                        const PackageProgress& progress = {});
// The same for the package file at packagePath, whatever its name (the simulator's --map).
PackageResult UnpackMapFile(const QString& packagePath, QByteArray& mapFile,
                            const PackageProgress& progress = {});

// A ZIP archive (deflated) whose one member "maps.sav" holds mapFile; nothing when the archive
// could not be built. Progress texts: "Упаковка карты: <packageName>".
std::optional<QByteArray> PackMap(const QByteArray& mapFile, const QString& packageName,
                                  const PackageProgress& progress = {});

// The Russian message for a failed operation on the package of the map name.
QString PackageProblem(PackageResult result, const QString& name);

}  // namespace quorvane
