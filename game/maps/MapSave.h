#pragma once

#include <QString>

#include "MapPackage.h"
#include "rules/GameState.h"
#include "saves/MapFileView.h"

namespace quorvane {

// How a map command of the editor ended: done, or refused with the Russian reason.
struct MapCommandResult {
  bool done = false;
  QString problem;
};

// The editor's save command: the map file, packed into "maps/<name>.qvm" of programFolder (the
// editor gives the player's), with the description in "maps/<name>.qvo". Both files are replaced as one
// (see ReplacePackageAndDescription), only when the new package and description are complete, so a failed
// step or a kill keeps an earlier map whole or gives the new one whole. A missing "maps/" folder is created.
MapCommandResult SaveMap(const GameState& map, MapFileView& view, const QString& programFolder,
                         const QString& name, const QString& description,
                         const PackageProgress& progress = {});

// Packs mapFile into "maps/<name>.qvm" of programFolder with the description in "maps/<name>.qvo",
// replacing both files as one and only when both are complete, after completing what a killed save
// of the folder decided.
MapCommandResult ReplaceMapFiles(const QByteArray& mapFile, const QString& programFolder, const QString& name,
                                 const QString& description, const PackageProgress& progress = {});

// The editor's load command: unpacks the package of packageFolder (the shipped program folder or
// the player's) and reads its map file into the editor's map. A package that does not unpack
// leaves the map as it was.
MapCommandResult LoadMap(GameState& map, MapFileView& view, const QString& packageFolder, const QString& name,
                         const PackageProgress& progress = {});

}  // namespace quorvane
