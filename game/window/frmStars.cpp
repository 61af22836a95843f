#include "frmStars.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "ReportViewer.h"
#include "StarsLayout.h"
#include "board/BoardPoint.h"
#include "board/BoardWidget.h"
#include "progress/ProgressScreen.h"
#include "rules/NewGame.h"
#include "rules/ResetGame.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"
#include "turn/Turn.h"
#include "ui/PicturePanel.h"
#include "ui/WindowDragArea.h"
#include "ui/WindowPictures.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// Under the skin where its picture is missing.
const QColor kSkinColour{24, 28, 44};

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
  return "picGameH";
}

QColor ColourOf(TextColour colour) {
  switch (colour) {
    case TextColour::Title:
      return kTitleColour;
    case TextColour::Detail:
      return kDetailColour;
    case TextColour::EndOfGame:
      return kEndOfGameColour;
  }
  return kDetailColour;
}

// Lines of the message line, 13 pixels apart.
constexpr int kMessageLineStep = 13;

}  // namespace

frmStars::frmStars(GameState& state, BoardPainter& painter, RandomSource& random, ControlRegistry& registry,
                   SettingsStore& preferences, QString programFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      game_{state, painter, *this, random},
      preferences_(preferences),
      folder_(std::move(programFolder)) {
  setObjectName(QStringLiteral("frmStars"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setGeometry(kBoardWindowPlace);
  setFixedSize(kBoardWindowPlace.size());
  new WindowSkin(this, LoadWindowPicture(folder_, kStarsWindow, QStringLiteral("imgSkin")), kSkinColour);

  board_ = new BoardWidget(painter, this);
  board_->setObjectName(QStringLiteral("picGameB"));
  board_->move(kBoardPlace.topLeft());
  connect(board_, &BoardWidget::Pressed, this, &frmStars::PressAt);
  connect(board_, &BoardWidget::Hovered, this, &frmStars::HoverAt);
  connect(board_, &BoardWidget::EnterPressed, this, &frmStars::NextTurn);

  BuildPanels(registry);
  auto* strip = new WindowDragArea(this, kDragStripPlace);
  strip->setObjectName(QStringLiteral("lblMoveF"));
  connect(strip, &WindowDragArea::Released, this, &frmStars::FocusBoard);
  input_ = std::make_unique<BoardInput>(game_, *this);
  BuildControls(registry);

  for (const char* name : kHiddenAtStart) Show({name}, false);
  Show({"butNext"}, true);
  painter.ClearBoards();
  Put(PanelByName("picGameCR"), {QPointF(0, 0), kAboutLineColour, QString::fromUtf8(kAboutLine)});
}

frmStars::~frmStars() = default;

void frmStars::BuildPanels(ControlRegistry& registry) {
  WindowControls build(registry, folder_, kStarsWindow);
  for (const PanelElement& element : kStarsPanels) {
    PicturePanel* panel = build.Panel(this, element);
    connect(panel, &PicturePanel::Pressed, this, &frmStars::FocusBoard);
    panels_.insert(panel->objectName(), panel);
  }
}

void frmStars::BuildControls(ControlRegistry& registry) {
  WindowControls build(registry, folder_, kStarsWindow);
  for (const ButtonElement& element : kStarsButtons) {
    if (QWidget* button = build.Button(this, element)) controls_.insert(button->objectName(), button);
  }
  if (QWidget* bar = build.ScrollBar(this, kAmountBar)) controls_.insert(bar->objectName(), bar);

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
    if (!InputShut()) input_->Confirm();
  });
  onClick("butAn", [this] {
    if (!InputShut()) input_->Cancel();
  });
  for (const char* event : {"Change", "Scroll"}) {
    OnControlSignal(Control(QString::fromUtf8(kAmountBar.name)), event, this, [this] {
      if (!InputShut()) input_->AmountChanged();
    });
  }
}

PicturePanel* frmStars::PanelNamed(const QString& name) const {
  return panels_.value(name, nullptr);
}

QWidget* frmStars::Control(const QString& name) const {
  return controls_.value(name, nullptr);
}

PicturePanel& frmStars::PanelByName(const char* name) const {
  return *panels_.value(QString::fromUtf8(name));
}

PicturePanel& frmStars::PanelOf(Panel panel) const {
  return PanelByName(PanelName(panel));
}

void frmStars::Draw(PicturePanel& panel, const PanelTexts& texts) {
  for (const PanelText& text : texts) Put(panel, text);
}

void frmStars::Wipe(PicturePanel& panel) {
  panel.Clear();
  shownTexts_[&panel].clear();
}

void frmStars::Put(PicturePanel& panel, const PanelText& text) {
  panel.DrawText(text.at, text.colour, text.text);
  shownTexts_[&panel].append(text.text);
}

QStringList frmStars::TextsOf(const QString& panelName) const {
  return shownTexts_.value(PanelNamed(panelName));
}

void frmStars::Clear(std::initializer_list<Panel> panels) {
  for (Panel panel : panels) Wipe(PanelOf(panel));
}

void frmStars::Show(std::initializer_list<const char*> names, bool shown) {
  for (const char* name : names) {
    if (QWidget* control = Control(QString::fromUtf8(name))) control->setVisible(shown);
  }
}

void frmStars::ShowMessage(std::initializer_list<const char*> lines) {
  PicturePanel& panel = PanelOf(Panel::Message);
  Wipe(panel);
  int y = 0;
  for (const char* line : lines) {
    Put(panel, {QPointF(0, y), kTitleColour, QString::fromUtf8(line)});
    y += kMessageLineStep;
  }
}

bool frmStars::Busy() const {
  return input_->State().TurnRunning || progressDepth_ > 0 || commandRunning_;
}

bool frmStars::InputShut() const {
  return progressDepth_ > 0 || commandRunning_;
}

template <typename Command>
void frmStars::RunCommand(Command command) {
  commandRunning_ = true;
  command();
  commandRunning_ = false;
}

void frmStars::ShowWindow() {
  move(kBoardWindowPlace.topLeft());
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
  RunTurnGuarded(game_, input_->TurnRunning());
}

void frmStars::NewGame() {
  if (Busy()) return;
  RunCommand([this] { StartNewGame(game_, preferences_); });
}

void frmStars::SaveGame() {
  if (Busy()) return;
  RunCommand([this] {
    if (WriteSaveFile(game_, folder_) != FileResult::Done)
      ShowMessage({"Игра не сохранена: в папку программы", "нельзя записать файл"});
  });
}

void frmStars::LoadGame() {
  if (Busy()) return;
  RunCommand([this] {
    const QString name = QString::fromLatin1(kSaveFileName);
    switch (CheckSaveFile(folder_, name)) {
      case SaveFileState::Missing:
        return ShowMessage({"Сохраненной игры нет:", "файл game.sav не найден"});
      case SaveFileState::Damaged:
        return ShowMessage({"Файл game.sav поврежден,", "игра не загружена"});
      case SaveFileState::Complete:
        break;
    }
    input_->ClearSelection();
    // Checked a moment ago: only a file changed meanwhile gets here.
    if (ReadSaveFile(game_, folder_, name) != FileResult::Done)
      ShowMessage({"Файл game.sav поврежден,", "игра загружена не полностью"});
  });
}

bool frmStars::LoadFromMenu(const std::function<void()>& closeMenu) {
  const QString name = QString::fromLatin1(kSaveFileName);
  if (Busy() || CheckSaveFile(folder_, name) != SaveFileState::Complete) return false;
  RunCommand([&] {
    closeMenu();
    ResetGame(game_);
    game_.state.GameStarted = true;
    ReadSaveFile(game_, folder_, name);
  });
  return true;
}

void frmStars::Help() {
  if (onHelp_) onHelp_(this);
}

void frmStars::Exit() {
  if (Busy()) return;
  game_.state.GameStarted = false;
  hide();
  if (onExit_) onExit_();
}

void frmStars::StepReport(int step) {
  const ReportPlace place = SteppedReportPlace(reportPosition_, step, game_.state.ReportCount);
  Show({"butLeft"}, place.left);
  Show({"butRight"}, place.right);
  ShowReportLine(place.position);
}

void frmStars::ShowReportLine(int position) {
  reportPosition_ = position;
  PicturePanel& counter = PanelByName("picMesID");
  PicturePanel& line = PanelByName("picGameST");
  Wipe(counter);
  Wipe(line);
  Draw(counter, {ReportCounterText(position + 1, game_.state.ReportCount)});
  Put(line, {QPointF(0, 0), kDetailColour, QString::fromStdString(game_.state.Reports[position])});
}

void frmStars::HoverAt(QPointF point) {
  if (InputShut()) return;
  const auto cell = CellUnderPointer(point);
  if (!cell) return;
  const GameState& state = game_.state;
  PicturePanel& planet = PanelByName("picGameS");
  Wipe(planet);
  Draw(planet, PlanetInfo(state, *cell));

  PicturePanel& production = PanelOf(Panel::Production);
  if (!input_->State().PanelInUse) Wipe(production);
  if (const PanelTexts texts = ProductionInfo(state, *cell); !texts.empty()) {
    Wipe(production);
    Draw(production, texts);
  }

  PicturePanel& fleet = PanelByName("picGameN");
  Wipe(fleet);
  Draw(fleet, FleetInfo(state, *cell));
}

void frmStars::PressAt(QPointF point) {
  FocusBoard();
  if (InputShut()) return;
  if (const auto cell = CellUnderPointer(point)) input_->ClickCell(*cell);
}

// GameView

void frmStars::ShowProgress(ProgressKind kind) {
  if (progressDepth_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  mStatLoad(kind);
}

void frmStars::CloseProgress() {
  CloseProgressScreen();
  if (progressDepth_ > 0 && --progressDepth_ == 0) {
    QGuiApplication::restoreOverrideCursor();
    // The progress screen took the activation; the board takes the keys again.
    if (isVisible()) activateWindow();
  }
}

void frmStars::ProcessEvents() {
  QCoreApplication::processEvents();
}

void frmStars::ClearSelection() {
  input_->ClearSelection();
}

void frmStars::PrepareWindow() {
  Clear({Panel::Production, Panel::Order, Panel::Status, Panel::Battle, Panel::Statistics, Panel::Message});
  for (const char* name : {"picGameN", "picGameS", "picGameNP", "picGameST", "picMesID"})
    Wipe(PanelByName(name));
  input_->DropPendingOrder();
  Show({"butLeft", "butRight", "butAy", "butAn", "scrWrPl"}, false);
  Show({"butNext"}, true);
}

void frmStars::ShowTurnNumber(std::int32_t turn) {
  PicturePanel& panel = PanelByName("picGameNP");
  Wipe(panel);
  Draw(panel, {TurnNumberText(turn)});
}

void frmStars::ClearPanel(Panel panel) {
  Wipe(PanelOf(panel));
}

void frmStars::DrawPanelText(Panel panel, int x, int y, TextColour colour, std::string_view text) {
  Put(PanelOf(panel),
      {QPointF(x, y), ColourOf(colour), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))});
}

void frmStars::HideTurnControls() {
  Show({"scrWrPl", "butAy", "butAn", "butNext"}, false);
}

void frmStars::BeginTurn() {
  Clear({Panel::Message, Panel::Production, Panel::Order, Panel::Status, Panel::Battle});
  Wipe(PanelByName("picGameN"));
  Wipe(PanelByName("picGameS"));
  input_->DropPendingOrder();
  Show({"butNext"}, false);
}

void frmStars::ClosingPause() {
  if (closingPause_ <= 0) return;
  QEventLoop pause;
  QTimer::singleShot(closingPause_, &pause, &QEventLoop::quit);
  pause.exec();
}

void frmStars::EndTurn(bool gameOver) {
  board_->update();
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
  if (game_.state.ReportCount > 0) ShowReportLine(first.position);
  input_->EndTurn();
}

// OrderControls

void frmStars::ShowOrderControls(bool shown) {
  Show({"scrWrPl", "butAy", "butAn"}, shown);
}

void frmStars::SetUpAmount(int n) {
  QWidget* bar = Control(QString::fromUtf8(kAmountBar.name));
  if (bar == nullptr) return;
  bar->setProperty("Max", n);
  bar->setProperty("Min", 1);
  bar->setProperty("value", 1);
}

int frmStars::AmountValue() const {
  const QWidget* bar = Control(QString::fromUtf8(kAmountBar.name));
  return bar != nullptr ? bar->property("value").toInt() : 1;
}

// Events

void frmStars::mousePressEvent(QMouseEvent* event) {
  FocusBoard();
  QWidget::mousePressEvent(event);
}

void frmStars::closeEvent(QCloseEvent* event) {
  // Closing by the window system leads back to the menu, as the close button does.
  event->ignore();
  Exit();
}

void frmStars::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusBoard();
  QWidget::changeEvent(event);
}

}  // namespace quorvane
