/*
 * Runs the game window: it turns clicks, keys and buttons into orders, turns, saves and loads, and
 * draws the results into the window's picture panels. The window passes itself to the game and to
 * the board input, so a command goes in through input_, the turn code or the save code, and its
 * results come back through the drawing methods near the end. Events can be handled in the middle
 * of a turn or a load, so commands that change or replace the game first ask InputShut() or
 * Busy(). unsaved_ records whether leaving the present game must first raise the question about
 * saving. After almost every action the focus goes back to the board, which receives the game's
 * keys.
 */
#include "frmStars.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include "GameStartMessage.h"
#include "HistoryModule.h"
#include "ReportViewer.h"
#include "SaveFailureText.h"
#include "StarsLayout.h"
#include "board/BoardPoint.h"
#include "board/BoardWidget.h"
#include "host/ControlNames.h"
#include "progress/ProgressScreen.h"
#include "rules/NewGame.h"
#include "rules/ResetGame.h"
#include "saves/HistoryFile.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"
#include "texts/CellDescription.h"
#include "texts/EventTexts.h"
#include "texts/InfoPanelTexts.h"
#include "texts/PanelTextPainting.h"
#include "texts/StatisticsTexts.h"
#include "turn/Turn.h"
#include "ui/BusyPointer.h"
#include "ui/ControlGroup.h"
#include "ui/FocusOrder.h"
#include "ui/PicturePanel.h"
#include "ui/WindowDragArea.h"
#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// A saved game goes on with the record kept beside it; a map starts a record of its own.
void ContinueHistory(GameHistory& history, const QString& folder, const GameFile& file) {
  if (std::holds_alternative<QString>(file)) ContinueHistoryFromFile(history, folder);
}

// Under the skin where its picture is missing.
const QColor kSkinColour{24, 28, 44};

// Gives the object name under which BuildPanels stored the panel. PanelOf dereferences what it
// finds by that name, so each name here must also stand in kStarsPanels.
const char* PanelName(Panel panel) {
  switch (panel) {
    case Panel::Message:
      return "picGameH";
    case Panel::Order:
      return "picGameA";
    case Panel::Production:
      return "picGameW";
    case Panel::Battle:
      return "picGameAP";
    case Panel::Statistics:
      return "picGameSP";
    case Panel::Status:
      return "picGameAI";
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new Panel is not handled.
  return "picGameH";
}

// Lines of the message line, 13 pixels apart.
constexpr int kMessageLineStep = 13;

// A QString is a file name looked up in the folder; otherwise the variant must hold the file's
// bytes, as std::get throws for anything else. ReadGameFile makes the same choice, so a new kind
// of GameFile has to be added to both.
SaveFileState CheckGameFile(const QString& programFolder, const GameFile& file) {
  if (const auto* name = std::get_if<QString>(&file)) return CheckSaveFile(programFolder, *name);
  return CheckSaveFile(std::get<QByteArray>(file));
}

FileResult ReadGameFile(Game& game, const QString& programFolder, const GameFile& file) {
  if (const auto* name = std::get_if<QString>(&file)) return ReadSaveFile(game, programFolder, *name);
  return ReadSaveFile(game, std::get<QByteArray>(file));
}

}  // namespace

// The body reads folders_, as the folders parameter has already been moved from. The order of the
// steps counts: panels are built before PanelOf is used, and controls before the start-up hiding,
// because Show passes silently over a name it does not find.
frmStars::frmStars(GameState& state, BoardPainter& painter, RandomSource& random, ControlRegistry& registry,
                   SettingsStore& preferences, ProgramFolders folders)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      game_{state, painter, *this, random},
      preferences_(preferences),
      registry_(registry),
      folders_(std::move(folders)) {
  setObjectName(QStringLiteral("frmStars"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setGeometry(kBoardWindowPlace);
  setFixedSize(kBoardWindowPlace.size());
  new WindowSkin(this, LoadWindowPicture(folders_.shipped, kStarsWindow, QStringLiteral("imgSkin")),
                 kSkinColour);

  board_ = new BoardWidget(painter, this);
  board_->setObjectName(QStringLiteral("picGameB"));
  board_->move(kBoardPlace.topLeft());
  connect(board_, &BoardWidget::Pressed, this, &frmStars::PressAt);
  connect(board_, &BoardWidget::Hovered, this, &frmStars::HoverAt);
  connect(board_, &BoardWidget::EnterPressed, this, &frmStars::BoardEnter);
  connect(board_, &BoardWidget::CursorMoved, this, &frmStars::CursorAt);
  connect(board_, &BoardWidget::CellChosen, this, &frmStars::ChooseCell);
  board_->SetCellDescription([this](int cell) { return CellDescription(game_.state, cell); });
  // The filter sees the board's keys before the board does, which lets AmountKey take some of them
  // for the amount bar.
  board_->installEventFilter(this);

  BuildPanels(registry);
  // BuildPanels has already connected this panel to FocusBoard, and slots run in the order they
  // were connected, so a press focuses the board and then opens the chart.
  connect(&PanelOf(Panel::Statistics), &PicturePanel::Pressed, this, &frmStars::ShowHistory);
  auto* strip = new WindowDragArea(this, kDragStripPlace);
  strip->setObjectName(QStringLiteral("lblMoveF"));
  connect(strip, &WindowDragArea::Released, this, &frmStars::FocusBoard);
  input_ = std::make_unique<BoardInput>(game_, *this);
  BuildControls(registry);
  BuildShortcuts();
  askToSave_ = [this](QWidget* owner) {
    return AskToSave(owner, registry_, folders_.shipped, QStringLiteral("ask"), tr("Quorvane — вопрос"),
                     tr("Игра не сохранена. Хотите ее сохранить?"));
  };

  for (const char* name : kHiddenAtStart) Show({name}, false);
  Show({"butNext"}, true);
  painter.ClearBoards();
  Put(PanelByName("picGameCR"), QPointF(0, 0), kAboutLineColour,
      QCoreApplication::translate("frmStars", kAboutLine));
}

frmStars::~frmStars() = default;

void frmStars::BuildPanels(ControlRegistry& registry) {
  WindowControls build(registry, folders_.shipped, kStarsWindow);
  for (const PanelElement& element : kStarsPanels) {
    PicturePanel* panel = build.Panel(this, element);
    connect(panel, &PicturePanel::Pressed, this, &frmStars::FocusBoard);
    panels_.insert(panel->objectName(), panel);
  }
}

void frmStars::BuildControls(ControlRegistry& registry) {
  WindowControls build(registry, folders_.shipped, kStarsWindow);
  orderControls_ = new ControlGroup(this);
  for (const ButtonElement& element : kStarsButtons) {
    // The order buttons and the amount bar are children of the group, so ShowOrderControls can
    // switch them together.
    QWidget* parent = IsOrderControl(element.name) ? orderControls_ : static_cast<QWidget*>(this);
    if (QWidget* button = build.Button(parent, element)) controls_.insert(button->objectName(), button);
  }
  if (QWidget* bar = build.ScrollBar(orderControls_, kAmountBar)) {
    // No caption stands by the amount bar to name it.
    bar->setAccessibleName(tr("Количество кораблей"));
    controls_.insert(bar->objectName(), bar);
  }

  // Gives each button the same ending: the command runs, then the board takes the focus back from
  // the clicked button. The command is captured by value because the slot outlives this call.
  const auto onClick = [this](const char* name, std::function<void()> command) {
    OnControlSignal(Control(QString::fromUtf8(name)), "Click", this, [this, command] {
      command();
      FocusBoard();
    });
  };
  onClick("butMin", [this] { showMinimized(); });
  onClick("butExt", [this] { Exit(); });
  onClick("butSave", [this] { SaveGame(); });
  onClick("butLoad", [this] { LoadGame(); });
  onClick("butNew", [this] { NewGame(); });
  onClick("butHelp", [this] { Help(); });
  onClick("butNext", [this] { NextTurn(); });
  onClick("butLeft", [this] { StepReport(-1); });
  onClick("butRight", [this] { StepReport(+1); });
  onClick("butAy", [this] {
    // Only an order that Confirm accepts marks the game as unsaved; a refused or cancelled one
    // leaves the flag as it was.
    if (!InputShut() && input_->Confirm()) unsaved_ = true;
  });
  onClick("butAn", [this] {
    if (!InputShut()) input_->Cancel();
  });
  for (const char* event : {"Change", "Scroll"}) {
    OnControlSignal(Control(QString::fromUtf8(kAmountBar.name)), event, this, [this] {
      if (!InputShut()) input_->AmountChanged();
    });
  }
  SetFocusOrder(*this, kStarsFocusOrder);
}

void frmStars::BuildShortcuts() {
  // The keys of the window's commands: each runs what its button runs.
  const std::pair<QKeySequence, void (frmStars::*)()> keys[] = {
      {QKeySequence(Qt::Key_F1), &frmStars::Help},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &frmStars::SaveGame},
      {QKeySequence(Qt::CTRL | Qt::Key_O), &frmStars::LoadGame},
      {QKeySequence(Qt::CTRL | Qt::Key_N), &frmStars::NewGame},
      {QKeySequence(Qt::Key_Escape), &frmStars::Back},
  };
  for (const auto& [key, command] : keys) {
    auto* shortcut = new QShortcut(key, this);
    // The init capture makes a plain variable of command, since C++17 does not let a lambda
    // capture a structured binding directly.
    connect(shortcut, &QShortcut::activated, this, [this, command = command] {
      (this->*command)();
      // Escape may have led to Exit, which hides the window; the focus is then left alone.
      if (isVisible()) FocusBoard();
    });
  }
}

PicturePanel* frmStars::PanelNamed(const QString& name) const {
  return panels_.value(name, nullptr);
}

QWidget* frmStars::Control(const QString& name) const {
  return controls_.value(name, nullptr);
}

// For names known to be in panels_ only: an unknown name would give a null pointer to dereference.
// PanelNamed is the lookup that may return null.
PicturePanel& frmStars::PanelByName(const char* name) const {
  return *panels_.value(QString::fromUtf8(name));
}

PicturePanel& frmStars::PanelOf(Panel panel) const {
  return PanelByName(PanelName(panel));
}

void frmStars::Draw(PicturePanel& panel, const PanelTexts& texts) {
  DrawPanelTexts(panel, texts);
}

void frmStars::Wipe(PicturePanel& panel) {
  panel.Clear();
}

void frmStars::Put(PicturePanel& panel, QPointF topLeft, const QColor& colour, const QString& text) {
  panel.DrawText(topLeft, colour, text);
}

// Wipes before drawing, so a shorter text leaves nothing of a longer one, and an empty list simply
// blanks the panel.
void frmStars::Redraw(Panel panel, const PanelTexts& texts) {
  PicturePanel& picture = PanelOf(panel);
  Wipe(picture);
  Draw(picture, texts);
}

QStringList frmStars::TextsOf(const QString& panelName) const {
  const PicturePanel* panel = PanelNamed(panelName);
  return panel != nullptr ? panel->ShownTexts() : QStringList();
}

void frmStars::Clear(std::initializer_list<Panel> panels) {
  for (Panel panel : panels) Wipe(PanelOf(panel));
}

void frmStars::Show(std::initializer_list<const char*> names, bool shown) {
  for (const char* name : names) {
    if (QWidget* control = Control(QString::fromUtf8(name))) control->setVisible(shown);
  }
}

// Replaces the whole message. Three lines are drawn at y = 0, 13 and 26; an empty list clears the
// panel.
void frmStars::ShowMessage(const QStringList& lines) {
  PanelTexts texts;
  int y = 0;
  for (const QString& line : lines) {
    texts.push_back(PlainText(QPointF(0, y), TextRole::Title, line));
    y += kMessageLineStep;
  }
  Redraw(Panel::Message, texts);
}

// Wider than InputShut by turnRunning_. Saving, loading, a new game and leaving ask Busy and so
// wait for the whole turn, while hovering and clicking ask InputShut and still pass during a turn
// when no progress screen is up.
bool frmStars::Busy() const {
  return turnRunning_ || progressDepth_ > 0 || commandRunning_;
}

bool frmStars::InputShut() const {
  return progressDepth_ > 0 || commandRunning_;
}

template <typename Command>
void frmStars::RunCommand(Command command) {
  // Puts back the earlier value, not simply false, and does so on an exception too. A command run
  // inside another therefore cannot open the input too early.
  const QScopedValueRollback running(commandRunning_, true);
  command();
}

void frmStars::ShowWindow() {
  PlaceCursorHome();
  PlaceOnScreen(*this, kBoardWindowPlace.topLeft(), StarsReachableArea());
  show();
  raise();
  activateWindow();
  FocusBoard();
}

void frmStars::FocusBoard() {
  board_->setFocus(Qt::OtherFocusReason);
}

void frmStars::NextTurn() {
  if (InputShut()) return;
  // Read before the turn, so that only the turn that ends the game counts as its end. If the game
  // was over already, FollowHistory gets false.
  const bool wasOver = game_.state.GameOver();
  if (RunTurnGuarded(game_, turnRunning_)) {
    unsaved_ = true;
    FollowHistory(!wasOver && game_.state.GameOver());
  }
}

void frmStars::NewGame() {
  // Busy comes first, so the player is not asked about saving for a command that cannot run now.
  if (Busy() || !MayDropGame()) return;
  RunCommand([this] { StartNewGame(game_, preferences_); });
  PlaceCursorHome();
  FollowHistory(false);
}

void frmStars::SaveGame() {
  if (Busy()) return;
  Save();
}

// Returns true once the game itself is on disk. A failure to write the history beside it only
// shows a message, because saved is set before that step.
bool frmStars::Save() {
  bool saved = false;
  RunCommand([this, &saved] {
    // The player's folder is made on the first save; one that cannot be made fails the save below.
    QDir().mkpath(folders_.player);
    WriteProblem problem = WriteProblem::None;
    // The return leaves only the lambda; saved is still false, so Save reports the failure to its
    // caller and unsaved_ keeps its value.
    if (WriteSaveFile(game_, folders_.player, QString::fromLatin1(kSaveFileName), &problem) !=
        FileResult::Done)
      return ShowMessage(SaveFailureText(problem, folders_.Portable()));
    saved = true;
    unsaved_ = false;
    // The record goes beside the save; a load without it starts the record at the saved turn.
    if (WriteHistoryFile(game_.state.History, folders_.player) != FileResult::Done)
      ShowMessage({tr("Игра сохранена, но история партии"), tr("не записана")});
  });
  return saved;
}

bool frmStars::MayDropGame() {
  // Save is handed over as a callback with its result, so a failed save can be told from a
  // successful one before the game is dropped.
  return MayDropWork(unsaved_, askToSave_, this, [this] { return Save(); });
}

void frmStars::LoadGame() {
  if (Busy() || !MayDropGame()) return;
  const GameStart start = StartGameFromFile(QString::fromLatin1(kSaveFileName), StartedFrom::GameWindow);
  // A game read in part has shown its message already.
  if (start == GameStart::NoFile || start == GameStart::Damaged) ShowMessage(GameStartMessage(start));
}

// The file is checked before anything is touched, so a missing or damaged one leaves the present
// game and the menu as they were. From the game window the file is read straight into the game;
// from the menu the menu is closed, the game reset and this window shown after the reading. Every
// result but Started and PartlyRead comes back before the game has changed.
GameStart frmStars::StartGameFromFile(const GameFile& file, StartedFrom from,
                                      const std::function<void()>& closeMenu) {
  if (Busy()) return GameStart::Busy;
  switch (CheckGameFile(folders_.player, file)) {
    case SaveFileState::Missing:
      return GameStart::NoFile;
    case SaveFileState::Damaged:
      return GameStart::Damaged;
    case SaveFileState::Complete:
      break;
  }
  FileResult read = FileResult::Done;
  RunCommand([&] {
    if (from == StartedFrom::GameWindow) {
      // Done before the reading, as a selection refers to the game that is about to be replaced.
      input_->ClearSelection();
      read = ReadGameFile(game_, folders_.player, file);
      ContinueHistory(game_.state.History, folders_.player, file);
      return;
    }
    const BusyPointer busy;
    if (closeMenu) closeMenu();
    // Lets the closing of the menu reach the screen before the longer work. RunCommand has set
    // commandRunning_, so commands that arrive with these events are turned away.
    ProcessEvents();
    ResetGame(game_);
    game_.state.GameStarted = true;
    ProcessEvents();
    read = ReadGameFile(game_, folders_.player, file);
    ContinueHistory(game_.state.History, folders_.player, file);
    ProcessEvents();
  });
  // Shown after a partial reading as well, since the menu may already be closed and the message
  // below needs a window to appear in.
  if (from == StartedFrom::Menu) ShowWindow();
  PlaceCursorHome();
  FollowHistory(false);
  // Checked a moment ago: only a file changed meanwhile breaks off. The game window is open on
  // every road then, so it says so itself.
  if (read == FileResult::Done) return GameStart::Started;
  ShowMessage(GameStartMessage(GameStart::PartlyRead));
  return GameStart::PartlyRead;
}

void frmStars::Help() {
  if (onHelp_) onHelp_(this);
}

void frmStars::ShowHistory() {
  // The chart is made on first use and kept. If that fails history_ stays null, so the next
  // request tries again.
  if (history_ == nullptr) history_ = MakeHistoryChart(folders_.libraries, this);
  if (history_ == nullptr)
    return ShowMessage(QStringList{tr("История партии не открывается:"), tr("нет библиотеки графика")});
  history_->Open(game_.state.History);
}

// Opens the chart by itself once for each record: historyOpenedAtEnd_ keeps the generation it was
// opened for, so if the player closes the chart, the same game does not bring it up again.
// Otherwise only a chart on screen is updated; a hidden one is given the record when ShowHistory
// opens it.
void frmStars::FollowHistory(bool gameEnded) {
  const GameHistory& history = game_.state.History;
  if (gameEnded && historyOpenedAtEnd_ != history.Generation()) {
    historyOpenedAtEnd_ = history.Generation();
    ShowHistory();
  } else if (history_ != nullptr && history_->Shown()) {
    history_->Follow(history);
  }
}

void frmStars::Exit() {
  if (Busy() || !MayDropGame()) return;
  game_.state.GameStarted = false;
  // The chart is a window of its own and is hidden by its own call.
  if (history_ != nullptr) history_->Hide();
  hide();
  if (onExit_) onExit_();
}

// Escape works in steps: the first press cancels an open order or a picked planet, and only with
// neither of them does it leave the game.
void frmStars::Back() {
  if (InputShut()) return;
  if (OrderPanelOpen() || input_->BlinkingPlanet()) return input_->Cancel();
  Exit();
}

void frmStars::StepReport(int step) {
  const ReportPlace place = SteppedReportPlace(reportPosition_, step, game_.state.ReportCount);
  Show({"butLeft"}, place.left);
  Show({"butRight"}, place.right);
  ShowReportLine(place.position);
}

// position counts from 0 and must be the index of a stored report. The counter counts from 1:
// position 0 of 5 reports is passed on as 1 and 5.
void frmStars::ShowReportLine(int position) {
  reportPosition_ = position;
  PicturePanel& counter = PanelByName("picMesID");
  PicturePanel& line = PanelByName("picGameST");
  Wipe(counter);
  Wipe(line);
  Draw(counter, {ReportCounterText(position + 1, game_.state.ReportCount)});
  Draw(line, {ReportLine(game_.state, game_.state.Reports[position])});
}

void frmStars::HoverAt(QPointF point) {
  if (InputShut()) return;
  // Off the cells nothing is redrawn, so the panels keep the last cell's figures.
  if (const auto cell = CellUnderPointer(point)) ShowCellInfo(*cell);
}

void frmStars::ShowCellInfo(int cell) {
  const GameState& state = game_.state;
  PicturePanel& planet = PanelByName("picGameS");
  Wipe(planet);
  Draw(planet, PlanetInfo(state, cell));

  PicturePanel& production = PanelOf(Panel::Production);
  // The production panel is shared with the order input. While that uses it, a cell without
  // production texts leaves it alone; a cell that has some replaces its contents either way.
  if (!input_->PanelInUse()) Wipe(production);
  if (const PanelTexts texts = ProductionInfo(state, cell); !texts.empty()) {
    Wipe(production);
    Draw(production, texts);
  }

  PicturePanel& fleet = PanelByName("picGameN");
  Wipe(fleet);
  Draw(fleet, FleetInfo(state, cell));
}

void frmStars::PressAt(QPointF point) {
  // The focus moves even while input is shut; only the click on the cell is dropped.
  FocusBoard();
  if (InputShut()) return;
  if (const auto cell = CellUnderPointer(point)) input_->ClickCell(*cell);
}

void frmStars::CursorAt(int cell) {
  if (!InputShut()) ShowCellInfo(cell);
}

void frmStars::ChooseCell(int cell) {
  if (!InputShut()) input_->ClickCell(cell);
}

bool frmStars::OrderPanelOpen() const {
  // isHidden tells the group's own state. isVisible would also be false whenever the window itself
  // is hidden.
  return !orderControls_->isHidden();
}

// Enter has three meanings, tried in this order: pick a target, confirm the open order, end the
// turn. With source 12 and the shown cursor on 20 it picks 20; with the cursor on 12 it goes on to
// the order panel, or to the next turn if the panel is closed.
void frmStars::BoardEnter() {
  if (InputShut()) return;
  const int cursor = board_->CursorCell();
  const auto source = input_->PickingTarget();
  // While a target is being chosen, Enter on another cell under the shown cursor picks it.
  if (board_->CursorShown() && source && *source != cursor) return ChooseCell(cursor);
  if (OrderPanelOpen()) {
    if (input_->Confirm()) unsaved_ = true;
    return;
  }
  NextTurn();
}

// Returns true when the key was used for the amount; eventFilter then keeps it from the board.
// False lets the board have it.
bool frmStars::AmountKey(const QKeyEvent& key) {
  if (!OrderPanelOpen() || InputShut()) return false;
  // Shift is let through because many keyboard layouts need it for plus, and the keypad flag
  // because the keypad's own keys carry it. With Ctrl or Alt the key is not for the amount.
  if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
  const int amount = AmountValue();
  // The arrows belong to the cursor while a target may still be chosen.
  const bool arrowsOnAmount = std::holds_alternative<ChoosingMoveAmount>(input_->State());
  switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      if (!arrowsOnAmount) return false;
      [[fallthrough]];
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      SetAmount(amount + 1);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
      if (!arrowsOnAmount) return false;
      [[fallthrough]];
    case Qt::Key_Minus:
      SetAmount(amount - 1);
      return true;
    case Qt::Key_PageUp:
      SetAmount(amount + kAmountBar.largeChange);
      return true;
    case Qt::Key_PageDown:
      SetAmount(amount - kAmountBar.largeChange);
      return true;
    case Qt::Key_Home:
      SetAmount(1);
      return true;
    case Qt::Key_End:
      SetAmount(input_->OpenOrderLimit());
      return true;
    default:
      return false;
  }
}

// Keeps the amount from 1 to the open order's limit, which must be at least 1 for std::clamp. With
// an amount of 8 and a limit of 12, Page Up asks for 18 and gets 12, and Page Down asks for -2 and
// gets 1.
void frmStars::SetAmount(int amount) {
  QWidget* bar = Control(QString::fromUtf8(kAmountBar.name));
  if (bar == nullptr) return;
  // Written as the mouse writes it: the bar keeps it in its range and raises its change event.
  SetControlProperty(bar, "value", std::clamp(amount, 1, input_->OpenOrderLimit()));
}

// Puts the cursor on the player's planet with the lowest number, starting from 1. If the player
// holds none, the cursor stays where it is.
void frmStars::PlaceCursorHome() {
  for (int cell = 1; cell < kSlotCount; ++cell) {
    if (IsPlayersPlanet(game_.state, cell)) return board_->PlaceCursor(cell);
  }
}

// GameView

void frmStars::ShowProgress(ProgressKind kind) {
  // Qt stacks override cursors, so only the outermost call sets one and only the matching close
  // restores it. For two nested calls the depth goes 0, 1, 2, 1, 0 with one set and one restore.
  if (progressDepth_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  mStatLoad(kind);
}

void frmStars::CloseProgress() {
  CloseProgressScreen();
  // The test for more than 0 keeps a close without a matching show from driving the depth below
  // zero, which would upset the next pairing.
  if (progressDepth_ > 0 && --progressDepth_ == 0) {
    QGuiApplication::restoreOverrideCursor();
    // The progress screen took the activation; the board takes the keys again.
    if (isVisible()) activateWindow();
  }
}

void frmStars::ProcessEvents() {
  // Clicks and keys waiting in the queue are handled here as well, in the middle of the caller's
  // work; the Busy and InputShut tests exist for such moments.
  QCoreApplication::processEvents();
}

void frmStars::ClearSelection() {
  // The game was reset or read: what it holds now is what a save or a load holds.
  unsaved_ = false;
  input_->ClearSelection();
}

// Brings the window to the state of a game without reports or orders, and shows the next-turn
// button that ShowResult may have hidden. picGameCR is left out on purpose: its about line is
// drawn only once, in the constructor.
void frmStars::PrepareWindow() {
  Clear({Panel::Production, Panel::Order, Panel::Status, Panel::Battle, Panel::Statistics, Panel::Message});
  for (const char* name : {"picGameN", "picGameS", "picGameNP", "picGameST", "picMesID"})
    Wipe(PanelByName(name));
  input_->DropPendingOrder();
  Show({"butLeft", "butRight"}, false);
  ShowOrderControls(false);
  Show({"butNext"}, true);
}

void frmStars::ShowTurnNumber(std::int32_t turn) {
  PicturePanel& panel = PanelByName("picGameNP");
  Wipe(panel);
  Draw(panel, {TurnNumberText(turn)});
}

// Built ships go to the production panel and every other kind of report to the battle panel. Each
// report replaces the one before, so the last of each sort stays on view.
void frmStars::ShowReport(const TurnReport& report) {
  Redraw(report.kind == ReportKind::ShipsBuilt ? Panel::Production : Panel::Battle,
         ReportPanelTexts(game_.state, report));
}

void frmStars::ShowRefusal(Refusal refusal) {
  Redraw(Panel::Message, RefusalTexts(refusal));
}

void frmStars::ShowPhase(TurnPhase phase, int opponent) {
  Redraw(Panel::Status, {PhaseText(phase, opponent)});
}

void frmStars::ShowSideCounts(const SideCounts& counts, int activeSides) {
  Redraw(Panel::Statistics, StatisticsTexts(counts, GameStatisticsRows(activeSides)));
}

void frmStars::ShowResult(GameResult result) {
  Redraw(Panel::Status, ResultTexts(result));
  ShowOrderControls(false);
  // EndTurn leaves the button hidden when told that the game is over; PrepareWindow shows it
  // again.
  Show({"butNext"}, false);
}

void frmStars::ShowOrderPanel(const OrderPanelContent& content) {
  Redraw(Panel::Order, OrderPanelTexts(game_.state, content));
}

void frmStars::BeginTurn() {
  // The statistics and the turn number are not cleared and stay readable during the turn.
  Clear({Panel::Message, Panel::Production, Panel::Order, Panel::Status, Panel::Battle});
  Wipe(PanelByName("picGameN"));
  Wipe(PanelByName("picGameS"));
  input_->DropPendingOrder();
  Show({"butNext"}, false);
}

void frmStars::ClosingPause() {
  if (closingPause_ <= 0) return;
  // A local event loop waits instead of a sleep, so the window goes on painting and answering
  // events. A pause of zero or less is skipped above.
  QEventLoop pause;
  QTimer::singleShot(closingPause_, &pause, &QEventLoop::quit);
  pause.exec();
}

void frmStars::EndTurn(bool gameOver) {
  board_->update();
  // After the end of the game the status panel keeps the result and the next-turn button stays
  // hidden.
  if (!gameOver) {
    ClearPanel(Panel::Status);
    Show({"butNext"}, true);
  }
  reportPosition_ = 0;
  Wipe(PanelByName("picMesID"));
  Wipe(PanelByName("picGameST"));
  const ReportPlace first = FirstReportPlace(game_.state.ReportCount);
  Show({"butLeft"}, first.left);
  Show({"butRight"}, first.right);
  // Without reports there is no entry to draw, and the two panels wiped above stay blank.
  if (game_.state.ReportCount > 0) ShowReportLine(first.position);
  input_->EndTurn();
}

// OrderControls

void frmStars::ClearPanel(Panel panel) {
  Wipe(PanelOf(panel));
}

void frmStars::ShowOrderControls(bool shown) {
  orderControls_->SetShown(shown);
}

void frmStars::SetUpAmount(int n) {
  QWidget* bar = Control(QString::fromUtf8(kAmountBar.name));
  if (bar == nullptr) return;
  // Keeps the three writes below from raising change events, so AmountChanged does not run on a
  // half-set bar. SetAmount leaves the signals on because there the change has to be noticed.
  const QSignalBlocker silent(bar);
  SetControlProperty(bar, "Max", n);
  SetControlProperty(bar, "Min", 1);
  SetControlProperty(bar, "value", 1);
}

int frmStars::AmountValue() const {
  const QWidget* bar = Control(QString::fromUtf8(kAmountBar.name));
  // Without a bar the amount counts as 1, the lowest an order can have.
  return bar != nullptr ? ControlProperty(bar, "value").toInt() : 1;
}

// Events

bool frmStars::eventFilter(QObject* watched, QEvent* event) {
  // Returning true stops the key here, so an arrow that changes the amount does not also move the
  // board's cursor.
  if (watched == board_ && event->type() == QEvent::KeyPress && AmountKey(*static_cast<QKeyEvent*>(event)))
    return true;
  return QWidget::eventFilter(watched, event);
}

void frmStars::mousePressEvent(QMouseEvent* event) {
  FocusBoard();
  QWidget::mousePressEvent(event);
}

void frmStars::closeEvent(QCloseEvent* event) {
  // Closing by the window system leads back to the menu, as the close button does.
  event->ignore();
  // Exit may turn back, when busy or when the player keeps the game. As the event is already
  // ignored, the window then simply stays open.
  Exit();
}

void frmStars::changeEvent(QEvent* event) {
  // Covers each return to the window, including the activateWindow calls in ShowWindow and
  // CloseProgress: once it is active, the board has the keys.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusBoard();
  QWidget::changeEvent(event);
}

}  // namespace quorvane
