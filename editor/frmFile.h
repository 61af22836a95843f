#pragma once

#include <QString>
#include <QWidget>

#include "host/ControlRegistry.h"
#include "rules/GameState.h"
#include "saves/MapFileView.h"

namespace quorvane {

enum class FileDialogMode { Save = 0, Load = 1 };

// What the map dialog works on: the editor's map and window, and the answer of the replace
// question, which the editor keeps for its whole run (false at start, never reset).
struct MapDialogContext {
  ControlRegistry& registry;
  QString programFolder;
  GameState& map;
  MapFileView& view;
  bool& replaceAnswer;
};

// Shows frmFile modally over owner in the given mode and returns when it has been unloaded.
// mapSummary is the default description of save mode (begins with "Оппонентов: ", ends with CR LF).
void ShowMapDialog(QWidget* owner, FileDialogMode mode, const QString& mapSummary, MapDialogContext& context);

}  // namespace quorvane
