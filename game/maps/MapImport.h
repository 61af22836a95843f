#pragma once

#include <QByteArray>
#include <QString>

#include "MapSave.h"

namespace quorvane {

// A map package from outside the maps folders, as a file manager or the command line names it.
struct PackageFromOutside {
  QString name;         // the map's name: the file's name up to its first "."
  QByteArray mapFile;   // the map file it holds, checked whole
  QString description;  // the text of the description file beside it, as shown; empty without one
  QString problem;      // the Russian reason it is refused; empty when it can be used
};

// Reads the package at packagePath whole and checks its map before anything is written anywhere.
PackageFromOutside ReadPackageFromOutside(const QString& packagePath);

// Adds the map to the maps of programFolder under name (a listed spelling of the same name when
// it replaces one), replacing both files of a map of that name together.
MapCommandResult AddPackageFromOutside(const PackageFromOutside& package, const QString& programFolder,
                                       const QString& name);

}  // namespace quorvane
