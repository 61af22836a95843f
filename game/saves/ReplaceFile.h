#pragma once

#include <QSaveFile>
#include <QString>
#include <functional>

#include "SaveFile.h"

namespace quorvane {

// Writes a file of the program folder as a regular file: `write` fills a temporary that replaces
// the file only once it returned true and was stored completely, so an earlier file survives any
// failure. A symbolic link standing at the name is replaced, never written through.
FileResult ReplaceProgramFile(const QString& programFolder, const QString& fileName,
                              const std::function<bool(QSaveFile& file)>& write);

}  // namespace quorvane
