#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

#include "EditorLayout.h"
#include "EditorView.h"
#include "MapEditor.h"
#include "SavedMap.h"
#include "board/BoardPainter.h"
#include "board/BoardWidget.h"
#include "frmFile.h"
#include "host/ControlRegistry.h"
#include "saves/MapFileView.h"
#include "ui/PicturePanel.h"
#include "ui/SaveQuestion.h"

namespace quorvane::editor {

// Opens the map dialog over the window (ShowMapDialog in the program; a recorder in tests); true
// when the map was saved or read.
using MapDialogOpener = std::function<bool(QWidget* owner, FileDialogMode mode, const QString& mapSummary,
                                           MapDialogContext& context)>;

// The editor's board window (frmStars): the board, the statistics and info panels, the property
// panel and the map buttons. It only draws and forwards input to the editing rules.
class EditorBoardWindow final : public QWidget, public EditorView, public MapFileView {
  Q_OBJECT

 public:
  EditorBoardWindow(GameState& map, ControlRegistry& registry, ProgramFolders folders,
                    MapDialogOpener openDialog);

  // Rebuilds the whole display from the map.
  void mLoadForm();
  // Reads the map of a package from outside the maps folders (the command line) for editing, once
  // it is checked whole and unsaved changes are let go or saved (the save question); the Russian
  // reason when it is refused, the map then kept as it was.
  QString OpenMapPackage(const QString& packagePath);
  const MapEditor& Editor() const { return editor_; }
  // Asks whether changes are saved before they would be lost (the question window by default;
  // tests answer for it).
  void SetAskToSave(std::function<SaveAnswer(QWidget* owner)> ask) { askToSave_ = std::move(ask); }
  // The map differs from what it was when last saved, loaded or cleared.
  bool Unsaved() const { return saved_.ChangedIn(map_); }

  // The window's commands, shared by their buttons and keys.
  void SaveMap();
  void LoadMap();
  void NewMap();
  // Delete: removes the chosen planet, as a right press on it does.
  void RemoveChosenPlanet();
  // F1: the help pages, open at their contents, which link the editor's page.
  void ShowHelpPages();

  int BarValue(PropertyBar bar) const override;
  void SetBarValue(PropertyBar bar, int value) override;
  void ShowBarValue(PropertyBar bar, int value) override;
  void SetBarCaption(PropertyBar bar, const QString& caption) override;
  QString NameText() const override;
  void SetNameText(const QString& text) override;
  void ShowPropertyPanel(bool visible) override;
  void SetDifficultyValue(int value) override;
  int DifficultyValue() const override;
  void SetDifficultyCaption(const QString& caption) override;
  void ClearPanel(EditorPanel panel) override;
  void DrawPanelText(EditorPanel panel, const PanelText& text) override;
  void ProcessEvents() override;
  void LoadForm() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  QLabel* AddLabel(const LabelElement& element);
  PicturePanel* Panel(EditorPanel panel) const;
  void BuildShortcuts();
  bool OpenMapDialog(FileDialogMode mode, const QString& summary);
  // Opens the save dialog; true once the map is saved.
  bool Save();
  // Nothing unsaved would be lost, or the user let it go or saved it.
  bool MayDropMap();
  void FocusBoard();

  GameState& map_;
  ControlRegistry& registry_;
  ProgramFolders folders_;
  MapDialogOpener openDialog_;
  BoardPainter painter_;
  BoardWidget* board_ = nullptr;
  PicturePanel* statistics_ = nullptr;
  PicturePanel* info_ = nullptr;
  std::array<QWidget*, kPropertyBarCount> bars_{};
  std::array<QLabel*, kPropertyBarCount> barLabels_{};
  QLabel* nameLabel_ = nullptr;
  QLineEdit* nameBox_ = nullptr;
  QWidget* levelBar_ = nullptr;
  QLabel* levelLabel_ = nullptr;
  MapEditor editor_;
  // The map dialog's answer to its last replace question; each question starts it at no.
  bool replaceAnswer_ = false;
  SavedMap saved_;
  std::function<SaveAnswer(QWidget*)> askToSave_;
};

}  // namespace quorvane::editor
