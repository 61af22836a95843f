#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <optional>

#include "files/ProgramFolder.h"
#include "host/ControlRegistry.h"
#include "mapui/MapFormElements.h"
#include "mapui/MapStatusStrip.h"
#include "rules/GameState.h"
#include "saves/MapFileView.h"

namespace quorvane {

enum class FileDialogMode { Save = 0, Load = 1 };

// What the map dialog works on: the editor's map and window, and the answer of the replace
// question (each question starts it at no).
struct MapDialogContext {
  ControlRegistry& registry;
  ProgramFolders folders;
  GameState& map;
  MapFileView& view;
  bool& replaceAnswer;
};

// Shows frmFile modally over owner in the given mode and returns when it has been unloaded: true
// when it saved or read the map. mapSummary is the default description of save mode (begins with
// "Оппонентов: ", ends with CR LF).
bool ShowMapDialog(QWidget* owner, FileDialogMode mode, const QString& mapSummary, MapDialogContext& context);

inline constexpr QSize kMapDialogSize{394, 341};
inline constexpr QRect kMapDialogPanel{0, 0, 393, 337};

// The layouts of the two panels.
inline constexpr MapFormElement kSavePanelLayout[] = {
    {"lstFile", MapElementKind::List, QRect(8, 16, 377, 145)},
    {"lblSName", MapElementKind::Label, QRect(8, 168, 377, 17),
     QT_TRANSLATE_NOOP("WindowControls", "Имя карты:")},
    {"txtSFlName", MapElementKind::NameBox, QRect(8, 184, 377, 19)},
    {"lblSOpis", MapElementKind::Label, QRect(8, 208, 377, 17),
     QT_TRANSLATE_NOOP("WindowControls", "Описание карты:")},
    {"txtSOpis", MapElementKind::DescriptionBox, QRect(8, 224, 377, 57)},
    {"dzsStat", MapElementKind::StatusStrip, QRect(8, 283, 377, 17)},
    {"butSave", MapElementKind::Button, QRect(8, 307, 100, 25),
     QT_TRANSLATE_NOOP("WindowControls", "Сохранить карту")},
    {"butCancel", MapElementKind::Button, QRect(284, 307, 100, 25),
     QT_TRANSLATE_NOOP("WindowControls", "Отмена")},
};
inline constexpr MapFormElement kLoadPanelLayout[] = {
    {"lstLoad", MapElementKind::List, QRect(8, 16, 377, 145)},
    {"lblLMName", MapElementKind::Label, QRect(8, 168, 377, 17),
     QT_TRANSLATE_NOOP("WindowControls", "Имя карты:")},
    {"txtLMName", MapElementKind::ShownNameBox, QRect(8, 184, 377, 19)},
    {"lblLMOpis", MapElementKind::Label, QRect(8, 208, 377, 17),
     QT_TRANSLATE_NOOP("WindowControls", "Описание карты:")},
    {"txtLMOpis", MapElementKind::ShownDescription, QRect(8, 224, 377, 57)},
    {"dzsLStat", MapElementKind::StatusStrip, QRect(8, 283, 377, 17)},
    {"butLoad", MapElementKind::Button, QRect(8, 307, 100, 25),
     QT_TRANSLATE_NOOP("WindowControls", "Загрузить карту")},
    {"butLCancel", MapElementKind::Button, QRect(284, 307, 100, 25),
     QT_TRANSLATE_NOOP("WindowControls", "Отмена")},
};

// The map save and load dialog. A command that succeeds accepts it; a refused name, a refused
// replacement or a failed step leaves it open, with the reason in the panel's status strip. Load
// with no map chosen closes it, reading nothing. Escape cancels; Enter outside the description
// box runs the panel's command.
class frmFile final : public QDialog {
  Q_OBJECT

 public:
  frmFile(QWidget* owner, FileDialogMode mode, const QString& mapSummary, MapDialogContext& context);

 private:
  QWidget* BuildPanel(const char* name, const MapFormElement* begin, const MapFormElement* end);
  void ShowSaveSelection();
  void Save();
  // The name the map is saved under: the typed one, or the listed one it replaces once the
  // question has been answered yes; nothing when the replacement was refused.
  std::optional<QString> NameToSave(const QString& typed);
  void Load();
  // Cancelling, closing or a second command while one runs (the map's reading and writing let
  // the event loop run) is ignored: it would run on a half-written or half-read map.
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

  MapDialogContext& context_;
  bool running_ = false;
  QString summary_;
  QListWidget* lstFile_ = nullptr;
  QLineEdit* txtSFlName_ = nullptr;
  QPlainTextEdit* txtSOpis_ = nullptr;
  MapStatusStrip* dzsStat_ = nullptr;
  QListWidget* lstLoad_ = nullptr;
  QLineEdit* txtLMName_ = nullptr;
  QPlainTextEdit* txtLMOpis_ = nullptr;
  MapStatusStrip* dzsLStat_ = nullptr;
};

}  // namespace quorvane
