#include "MapListView.h"

#include "maps/MapDescription.h"
#include "maps/MapNames.h"

namespace quorvane {

void FillMapList(QListWidget& list, const QString& programFolder) {
  list.clear();
  list.addItems(ListMapNames(MapsFolder(programFolder)));
}

QString SelectedMapName(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  return item != nullptr && item->isSelected() ? item->text() : QString();
}

void ShowMapDescription(const QListWidget& list, QLineEdit& name, QPlainTextEdit& description,
                        const QString& programFolder) {
  description.clear();
  const QString selected = SelectedMapName(list);
  name.setText(selected);
  if (IsLoadableMapName(selected))
    description.setPlainText(
        ShownDescription(ReadDescriptionLines(DescriptionFile(programFolder, selected))));
}

}  // namespace quorvane
