/*
 * Fills the map list from the samples' and the player's folders and shows details of the selected
 * entry. ShowMapDescription takes the name from SelectedMapName and lets MapFolder decide which
 * folder its description is read from.
 */
#include "MapListView.h"

#include "maps/MapDescription.h"
#include "maps/MapFilesReplacement.h"
#include "maps/MapNames.h"

namespace quorvane {

void FillMapList(QListWidget& list, const ProgramFolders& folders) {
  list.clear();
  // What a killed save of the player's decided is completed before anything of it is shown.
  FinishMapSaves(MapsFolder(folders.player));
  list.addItems(ListMapNames(folders.samples, folders.player));
}

QString MapFolder(const ProgramFolders& folders, const QString& name) {
  return MapFolderOf(folders.samples, folders.player, name);
}

QString SelectedMapName(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  // Qt can keep a current item that is no longer selected, so both are tested.
  return item != nullptr && item->isSelected() ? item->text() : QString();
}

void ShowMapDescription(const QListWidget& list, QLineEdit& name, QPlainTextEdit& description,
                        const ProgramFolders& folders) {
  // Clearing first leaves no earlier map's text when nothing loadable is selected.
  description.clear();
  const QString selected = SelectedMapName(list);
  name.setText(selected);
  if (IsLoadableMapName(selected))
    description.setPlainText(ShownDescription(DescriptionLinesOf(MapFolder(folders, selected), selected)));
}

}  // namespace quorvane
