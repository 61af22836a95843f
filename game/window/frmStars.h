#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

#include "BoardInput.h"
#include "GameStart.h"
#include "board/BoardPainter.h"
#include "files/ProgramFolder.h"
#include "host/ControlRegistry.h"
#include "rules/Game.h"
#include "rules/SettingsStore.h"
#include "texts/PanelText.h"
#include "ui/SaveQuestion.h"

namespace quorvane {

class BoardWidget;
class ControlGroup;
class PicturePanel;
class HistoryChart;

// The game window: the board in the middle, the information panels on the left, the commands and
// the order panel on the right, the turn report along the bottom. It shows what the rules draw
// (GameView) and turns the player's input into calls of the rules; its controls and panels are
// named after their layout names.
class frmStars final : public QWidget, public GameView, public OrderControls {
  Q_OBJECT

 public:
  static constexpr int kClosingPauseMilliseconds = 300;

  frmStars(GameState& state, BoardPainter& painter, RandomSource& random, ControlRegistry& registry,
           SettingsStore& preferences, ProgramFolders folders);
  ~frmStars() override;

  Game& Rules() { return game_; }
  BoardInput& Input() { return *input_; }
  BoardWidget& Board() { return *board_; }
  PicturePanel* PanelNamed(const QString& name) const;
  QWidget* Control(const QString& name) const;
  // The texts a panel shows, in the order they were drawn since it was last cleared.
  QStringList TextsOf(const QString& panelName) const;

  // A turn, a load, a save or a new game is running: commands that would replace, save or leave
  // the game are ignored meanwhile.
  bool Busy() const;

  // Shows the window at the screen's top-left corner with the focus on the board.
  void ShowWindow();
  void SetOnExit(std::function<void()> onExit) { onExit_ = std::move(onExit); }
  void SetOnHelp(std::function<void(QWidget*)> onHelp) { onHelp_ = std::move(onHelp); }
  // Asks whether unsaved turns and orders are saved before they would be lost (the question window
  // by default; tests answer for it).
  void SetAskToSave(std::function<SaveAnswer(QWidget* owner)> ask) { askToSave_ = std::move(ask); }
  // Turns or orders since the game was last saved, loaded or started.
  bool Unsaved() const { return unsaved_; }
  // How long the end of a turn pauses with the event loop running (0 for none).
  void SetClosingPause(int milliseconds) { closingPause_ = milliseconds; }

  // The commands of the window's buttons and keys.
  void NextTurn();
  void NewGame();
  void SaveGame();
  void LoadGame();
  void Help();
  void Exit();
  // Escape: an open order panel or a blinking selection is cancelled, else the window is left.
  void Back();
  void StepReport(int step);
  // The chart window of the game's history, beside this window (a click on the statistics).
  void ShowHistory();
  // The chart window once it was opened, else none.
  HistoryChart* HistoryWindow() const { return history_; }
  // Every road into a game from a file: the window's load, the menu's load and the map window. A
  // missing or damaged file, or a busy window, touches nothing; from the menu the start calls
  // closeMenu first and ends with the window shown. A file read only in part is reported on the
  // message line.
  GameStart StartGameFromFile(const GameFile& file, StartedFrom from,
                              const std::function<void()>& closeMenu = {});

  // The pointer over the board and a press on it, in pixels of the board.
  void HoverAt(QPointF point);
  void PressAt(QPointF point);
  void FocusBoard();
  // The keyboard's cursor on the board: it shows what hovering shows, Space clicks the cell, and
  // Enter confirms the open order panel, picks the cell under the cursor while a target is being
  // chosen, or runs the next turn.
  void CursorAt(int cell);
  void ChooseCell(int cell);
  void BoardEnter();
  // The order panel is open (its amount bar and buttons are shown).
  bool OrderPanelOpen() const;

  // GameView
  void ShowProgress(ProgressKind kind) override;
  void CloseProgress() override;
  void ProcessEvents() override;
  void ClearSelection() override;
  void PrepareWindow() override;
  void ShowTurnNumber(std::int32_t turn) override;
  void ShowReport(const TurnReport& report) override;
  void ShowRefusal(Refusal refusal) override;
  void ShowPhase(TurnPhase phase, int opponent) override;
  void ShowSideCounts(const SideCounts& counts, int activeSides) override;
  void ShowResult(GameResult result) override;
  void ShowOrderPanel(const OrderPanelContent& content) override;
  void BeginTurn() override;
  void ClosingPause() override;
  void EndTurn(bool gameOver) override;

  // OrderControls
  void ClearPanel(Panel panel) override;
  void ShowOrderControls(bool shown) override;
  void SetUpAmount(int n) override;
  int AmountValue() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildPanels(ControlRegistry& registry);
  void BuildControls(ControlRegistry& registry);
  void BuildShortcuts();
  void ShowCellInfo(int cell);
  // The amount keys of the open order panel; false for any other key.
  bool AmountKey(const QKeyEvent& key);
  void SetAmount(int amount);
  // Saves the game; false (with the reason on the message line) when it could not be written.
  bool Save();
  // Nothing unsaved would be lost, or the player let it go or saved it.
  bool MayDropGame();
  // Puts the board's cursor on the player's first planet, as a new or loaded game begins.
  void PlaceCursorHome();
  PicturePanel& PanelOf(Panel panel) const;
  PicturePanel& PanelByName(const char* name) const;
  // Every panel is cleared and written through these; each panel keeps what it shows (TextsOf).
  void Wipe(PicturePanel& panel);
  void Put(PicturePanel& panel, QPointF topLeft, const QColor& colour, const QString& text);
  // Panel texts, placed and shortened where the panel is too narrow for them (FitPanelText).
  void Draw(PicturePanel& panel, const PanelTexts& texts);
  // Wipes the panel, then draws the texts.
  void Redraw(Panel panel, const PanelTexts& texts);
  void Clear(std::initializer_list<Panel> panels);
  void Show(std::initializer_list<const char*> names, bool shown);
  void ShowMessage(const QStringList& lines);
  void ShowReportLine(int position);
  // Runs a command that replaces or writes the game, with the commands shut meanwhile.
  template <typename Command>
  void RunCommand(Command command);
  // Board input (and the panel's controls) is shut while a load, save or reset runs.
  bool InputShut() const;
  // An open chart window takes the record's new turns; a turn that ended the game opens it, once
  // a record.
  void FollowHistory(bool gameEnded);

  Game game_;
  SettingsStore& preferences_;
  ControlRegistry& registry_;
  const ProgramFolders folders_;
  BoardWidget* board_ = nullptr;
  // The amount bar with the confirm and cancel buttons.
  ControlGroup* orderControls_ = nullptr;
  QHash<QString, PicturePanel*> panels_;
  QHash<QString, QWidget*> controls_;
  std::unique_ptr<BoardInput> input_;
  int reportPosition_ = 0;
  int progressDepth_ = 0;
  bool commandRunning_ = false;
  bool turnRunning_ = false;
  bool unsaved_ = false;
  std::function<SaveAnswer(QWidget*)> askToSave_;
  int closingPause_ = kClosingPauseMilliseconds;
  std::function<void()> onExit_;
  std::function<void(QWidget*)> onHelp_;
  HistoryChart* history_ = nullptr;
  // The record (its generation) whose game's end opened the chart window.
  std::uint32_t historyOpenedAtEnd_ = 0;
};

}  // namespace quorvane
