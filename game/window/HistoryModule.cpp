#include "HistoryModule.h"

#include <QDebug>
#include <QLibrary>

namespace quorvane {

HistoryChart* MakeHistoryChart(const QString& librariesFolder, QWidget* owner) {
  // Never unloaded: the windows it made live on after this call.
  QLibrary library(librariesFolder + QStringLiteral(QUORVANE_HISTORY_LIBRARY));
  const auto make = reinterpret_cast<HistoryChartMaker>(library.resolve(kHistoryChartMaker));
  if (make == nullptr) {
    qWarning().noquote() << "the history chart cannot be opened:" << library.errorString();
    return nullptr;
  }
  return make(owner);
}

}  // namespace quorvane
