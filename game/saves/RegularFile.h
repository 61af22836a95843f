#pragma once

#include <QFile>
#include <QString>

namespace quorvane {

enum class RegularFileOpen {
  Opened,
  Missing,  // nothing there, or a link to nothing
  Refused   // unreadable, larger than the limit, or no regular file (folder, pipe, device)
};

// Opens path for reading only when it is a regular file of at most sizeLimit bytes. A pipe or a
// device in its place never blocks the open: the type is checked on the opened descriptor.
RegularFileOpen OpenRegularFile(QFile& file, const QString& path, qint64 sizeLimit);

}  // namespace quorvane
