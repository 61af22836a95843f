#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

// A map's package and description are replaced as one: both are written to temporaries beside
// them, then a small record ".<name>.commit" naming the two is written and renamed into place.
// That rename decides: before it nothing has changed, after it the new pair is the map, and the
// renames of the two files follow, with the removal of the map's descriptions in other languages
// ("<name>.en.qvo"), which told of the earlier map. A program killed after it leaves the record, and the next
// FinishMapSaves of the folder completes the renames; one killed before it leaves the earlier pair
// whole (its hidden temporaries are removed by the next save of that map). False when the pair could not
// be decided; the earlier files are then as they were.
bool ReplacePackageAndDescription(const QString& mapsFolder, const QString& name, const QByteArray& package,
                                  const QByteArray& description);

// Completes every replacement of a map's files that a killed save decided but did not finish. Run
// before the player's maps are listed or saved; a folder that takes no change is left as it is.
void FinishMapSaves(const QString& mapsFolder);

}  // namespace quorvane
