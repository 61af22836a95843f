/*
 * Builds the editor's window from the layout table and sits between the controls and the editing
 * rules. Mouse, key and control signals go to functions such as BoardPress and ApplyPlanetControls
 * with editor_, and these answer through the EditorView methods, which write to the same controls.
 * A write may therefore raise a signal that leads back into the rules. NewMap, LoadMap,
 * OpenMapPackage and closing the window pass MayDropMap first, and a map that was replaced or
 * saved is then recorded with saved_.Keep, the state Unsaved() compares with.
 */
#include "EditorBoardWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>

#include "EditorBoard.h"
#include "EditorLayout.h"
#include "MapStatistics.h"
#include "PlanetEditing.h"
#include "PlanetName.h"
#include "board/BoardPoint.h"
#include "host/ControlNames.h"
#include "maps/MapImport.h"
#include "saves/SaveFile.h"
#include "texts/CellDescription.h"
#include "texts/PanelTextPainting.h"
#include "ui/FocusOrder.h"
#include "ui/HelpWindow.h"
#include "ui/PictureRatio.h"
#include "ui/WindowDragArea.h"
#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane::editor {

namespace {

const QColor kLabelColour(64, 0, 128);
// Only marked for translation here: constants are set up before a translator is installed, so
// BuildControls looks the text up in the same context when it draws it.
constexpr const char* kAboutLine =
    QT_TRANSLATE_NOOP("EditorBoardWindow", "QVEdit — редактор карт игры Quorvane");

// The labels' and the name box's colours as palettes, not style sheets: the same pixels without
// the style sheet machinery.
QPalette TextPalette(QPalette palette, const QColor& background) {
  // A label paints its text with WindowText, a line edit with Text over Base, so setting both
  // pairs lets one helper serve either widget.
  for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text})
    palette.setColor(text, kLabelColour);
  for (const QPalette::ColorRole fill : {QPalette::Window, QPalette::Base})
    palette.setColor(fill, background);
  return palette;
}

// What must stay on a screen too small for the window: the drag strip and every control.
QRect ReachableArea(const EditorLayout& layout) {
  // Joining rectangles with | gives their bounding box, so the space between the controls counts
  // as part of the area too.
  QRect area = layout.dragStrip.place | layout.nameBox.place | layout.levelBar.place;
  for (const ButtonElement& button :
       {layout.butMin, layout.butExt, layout.butSave, layout.butLoad, layout.butNew})
    area |= button.place;
  for (const ScrollBarElement& bar : layout.propertyBars) area |= bar.place;
  return area;
}

}  // namespace

// Members are set up in the order of their declaration, not of this list: folders_ must come
// before painter_, which loads its pictures from it, and painter_ before editor_, which keeps a
// reference to it. The body reads folders_ because the parameter has been moved from.
EditorBoardWindow::EditorBoardWindow(GameState& map, ControlRegistry& registry, ProgramFolders folders,
                                     MapDialogOpener openDialog)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      map_(map),
      registry_(registry),
      folders_(std::move(folders)),
      openDialog_(std::move(openDialog)),
      painter_(map, BoardPictures::Load(folders_.shipped, ScreenPictureRatio())),
      editor_{map, painter_, *this} {
  setObjectName(QStringLiteral("frmStars"));
  setWindowTitle(QStringLiteral("Quorvane"));
  setFont(WindowFont());
  setGeometry(Layout().window);
  setFixedSize(Layout().window.size());
  PlaceOnScreen(*this, Layout().window.topLeft(), ReachableArea(Layout()));
  // A picture that did not load is null and cannot be painted on, so the title is laid only over a
  // real skin. The temporary painter ends with its statement, before the skin is moved away.
  QPixmap skin = LoadWindowPicture(folders_.shipped, kEditorPictures, kSkinPicture);
  if (!skin.isNull())
    QPainter(&skin).drawPixmap(0, 0, LoadWindowPicture(folders_.shipped, kEditorPictures, kTitlePicture));
  new WindowSkin(this, std::move(skin), kPanelColour);
  BuildControls();
  BuildShortcuts();
  // Needs the labels and the name box, so it comes after BuildControls.
  ShowPropertyPanel(false);
  mLoadForm();
  // Kept after mLoadForm, which writes to the map itself, for instance the recounted PlanetCount
  // and ActiveSides. Those values thus belong to the starting state and do not count as the user's
  // changes.
  saved_.Keep(map_);
  askToSave_ = [this](QWidget* owner) {
    return AskToSave(owner, registry_, folders_.shipped, QStringLiteral("quest"), tr("QVEdit — вопрос"),
                     tr("Карта не сохранена. Хотите ее сохранить?"));
  };
}

// Runs after BuildControls, because the Delete shortcut takes board_ as its parent.
void EditorBoardWindow::BuildShortcuts() {
  const std::pair<QKeySequence, void (EditorBoardWindow::*)()> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_N), &EditorBoardWindow::NewMap},
      {QKeySequence(Qt::CTRL | Qt::Key_O), &EditorBoardWindow::LoadMap},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &EditorBoardWindow::SaveMap},
      {QKeySequence(Qt::Key_Delete), &EditorBoardWindow::RemoveChosenPlanet},
      {QKeySequence(Qt::Key_F1), &EditorBoardWindow::ShowHelpPages},
  };
  for (const auto& [key, command] : keys) {
    // Delete is the board's: the name box keeps its own.
    const bool onBoard = key == QKeySequence(Qt::Key_Delete);
    auto* shortcut = new QShortcut(key, onBoard ? static_cast<QWidget*>(board_) : this);
    // With this context the key works only while the board itself has the focus. The other
    // shortcuts keep Qt's default and work wherever the focus is in the window.
    if (onBoard) shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, command);
  }
}

void EditorBoardWindow::ShowHelpPages() {
  ShowHelpFrom(this, folders_.shipped);
}

// The order matters in places: the buttons are raised over what was made before them, the name box
// gets its text before its signal is connected, and the focus order is set when its last control
// exists.
void EditorBoardWindow::BuildControls() {
  const EditorLayout& layout = Layout();
  auto* strip = new WindowDragArea(this, layout.dragStrip.place);
  strip->setObjectName(QString::fromUtf8(layout.dragStrip.name));
  connect(strip, &WindowDragArea::Released, this, &EditorBoardWindow::FocusBoard);

  WindowControls controls(registry_, folders_.shipped, kEditorPictures);
  QHash<QString, PicturePanel*> panels;
  for (const PanelElement& element : kEditorPanels) {
    PicturePanel* panel = controls.Panel(this, element);
    connect(panel, &PicturePanel::Pressed, this, &EditorBoardWindow::FocusBoard);
    panels.insert(panel->objectName(), panel);
  }
  // value() gives null for a name it does not hold, and picGameCR is drawn on at once, so
  // kEditorPanels has to contain all three names.
  statistics_ = panels.value(QStringLiteral("picGameSP"));
  info_ = panels.value(QStringLiteral("picGameS"));
  panels.value(QStringLiteral("picGameCR"))
      ->DrawText({0, 0}, kAboutLineColour, QCoreApplication::translate("EditorBoardWindow", kAboutLine));

  board_ = new BoardWidget(painter_, this);
  board_->setObjectName(QString::fromUtf8(layout.board.name));
  board_->move(layout.board.place.topLeft());
  board_->setMouseTracking(true);
  board_->setFocusPolicy(Qt::StrongFocus);
  // The filter sees the board's mouse events before the board does; mouse tracking, set above,
  // makes moves arrive with no button held.
  board_->installEventFilter(this);
  board_->SetCellDescription([this](int cell) { return CellDescription(map_, cell); });
  // The board's own signals lead to the same rules as the mouse events in eventFilter, a chosen
  // cell counting as a left press.
  connect(board_, &BoardWidget::CursorMoved, this, [this](int cell) { ShowEditorPlanetInfo(editor_, cell); });
  connect(board_, &BoardWidget::CellChosen, this,
          [this](int cell) { BoardPress(editor_, PressButton::Left, cell); });

  for (const ButtonElement* element :
       {&layout.butMin, &layout.butExt, &layout.butSave, &layout.butLoad, &layout.butNew}) {
    QWidget* button = controls.Button(this, *element);
    // Puts the button on top of the widgets made so far, so that where it overlaps the drag strip
    // the click reaches the button.
    if (button != nullptr) button->raise();
  }
  OnControlSignal(findChild<QWidget*>("butMin"), "Click", this, [this] { showMinimized(); });
  OnControlSignal(findChild<QWidget*>("butExt"), "Click", this, [this] { close(); });
  OnControlSignal(findChild<QWidget*>("butSave"), "Click", this, [this] { SaveMap(); });
  OnControlSignal(findChild<QWidget*>("butLoad"), "Click", this, [this] { LoadMap(); });
  OnControlSignal(findChild<QWidget*>("butNew"), "Click", this, [this] { NewMap(); });

  // The index is the PropertyBar value, so bars_ and barLabels_ keep the order of the layout's
  // arrays.
  for (int i = 0; i < kPropertyBarCount; ++i) {
    barLabels_[i] = AddLabel(layout.propertyLabels[i]);
    bars_[i] = controls.ScrollBar(this, layout.propertyBars[i]);
    // The label names its bar for assistive technology, as it changes.
    barLabels_[i]->setBuddy(bars_[i]);
    // Both signals run the same rule, which is not told which bar moved.
    for (const char* signal : {"Change", "Scroll"})
      OnControlSignal(bars_[i], signal, this, [this] { ApplyPlanetControls(editor_); });
  }
  nameLabel_ = AddLabel(layout.nameLabel);
  nameBox_ = new QLineEdit(this);
  nameBox_->setObjectName(QString::fromUtf8(layout.nameBox.name));
  nameBox_->setGeometry(layout.nameBox.place);
  nameBox_->setFrame(false);
  nameBox_->setAlignment(Qt::AlignCenter);
  nameBox_->setPalette(TextPalette(nameBox_->palette(), kPanelColour));
  nameBox_->setValidator(new PlanetNameValidator(nameBox_));
  nameBox_->setText(tr("Планета"));
  nameLabel_->setBuddy(nameBox_);
  // Connected after the starting text is set, so that text never reaches NameEdited. A later
  // SetNameText does when it changes the text, since textChanged also fires for changes made by
  // the program.
  connect(nameBox_, &QLineEdit::textChanged, this,
          [this](const QString& text) { NameEdited(editor_, text); });

  levelLabel_ = AddLabel(layout.levelLabel);
  levelBar_ = controls.ScrollBar(this, layout.levelBar);
  levelLabel_->setBuddy(levelBar_);
  // The order is given by object names, and scrLev, the last of them, has just been made.
  SetFocusOrder(*this, kEditorFocusOrder);
  for (const char* signal : {"Change", "Scroll"})
    OnControlSignal(levelBar_, signal, this, [this] { DifficultyChanged(editor_, DifficultyValue()); });
}

// The translation context must be the one the captions are marked with in the layout table,
// otherwise the lookup falls back to the source text.
QLabel* EditorBoardWindow::AddLabel(const LabelElement& element) {
  auto* label = new QLabel(QCoreApplication::translate("WindowControls", element.caption), this);
  label->setObjectName(QString::fromUtf8(element.name));
  label->setGeometry(element.place);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setPalette(TextPalette(label->palette(), Qt::transparent));
  return label;
}

void EditorBoardWindow::mLoadForm() {
  // The qualifier is needed: inside the class the plain name finds the member LoadForm, which
  // calls this method.
  editor::LoadForm(editor_);
}

// The package is checked before the save question, so a refused one never troubles the user with
// it. An empty result means no problem was found, not that the map was read: it is also returned
// when the user chooses to keep the current map.
QString EditorBoardWindow::OpenMapPackage(const QString& packagePath) {
  const PackageFromOutside package = ReadPackageFromOutside(packagePath);
  if (!package.problem.isEmpty()) return package.problem;
  if (!MayDropMap()) return {};
  ReadMapFile(map_, *this, package.mapFile);
  saved_.Keep(map_);
  return {};
}

// The MapFileView entry to the same rebuild.
void EditorBoardWindow::LoadForm() {
  mLoadForm();
}

// The enum value is the index: Ships is 2 and so reads scrPlSp. A bar that could not be made is
// null; it reads as 0 and ignores assignments.
int EditorBoardWindow::BarValue(PropertyBar bar) const {
  QWidget* control = bars_[static_cast<std::size_t>(bar)];
  return control != nullptr ? ControlProperty(control, "value").toInt() : 0;
}

void EditorBoardWindow::SetBarValue(PropertyBar bar, int value) {
  if (QWidget* control = bars_[static_cast<std::size_t>(bar)]) SetControlProperty(control, "value", value);
}

void EditorBoardWindow::ShowBarValue(PropertyBar bar, int value) {
  QWidget* control = bars_[static_cast<std::size_t>(bar)];
  if (control == nullptr) return;
  // Blocks the control's signals until the function returns, so the new value does not run
  // ApplyPlanetControls. Without it, showing a planet's first value would apply the bars while the
  // others still hold the previous planet's values.
  const QSignalBlocker silent(control);
  SetControlProperty(control, "value", value);
}

void EditorBoardWindow::SetBarCaption(PropertyBar bar, const QString& caption) {
  barLabels_[static_cast<std::size_t>(bar)]->setText(caption);
}

QString EditorBoardWindow::NameText() const {
  return nameBox_->text();
}

void EditorBoardWindow::SetNameText(const QString& text) {
  nameBox_->setText(text);
}

// Bars may be null and are tested; labels and the name box are created unconditionally in
// BuildControls.
void EditorBoardWindow::ShowPropertyPanel(bool visible) {
  for (QWidget* control : bars_) {
    if (control != nullptr) control->setVisible(visible);
  }
  for (QLabel* label : barLabels_) label->setVisible(visible);
  nameLabel_->setVisible(visible);
  nameBox_->setVisible(visible);
}

void EditorBoardWindow::SetDifficultyValue(int value) {
  if (levelBar_ != nullptr) SetControlProperty(levelBar_, "value", value);
}

// The 0 for a missing selector lies outside 1..3, so DifficultyChanged ignores it and MapSummary
// leaves the level out.
int EditorBoardWindow::DifficultyValue() const {
  return levelBar_ != nullptr ? ControlProperty(levelBar_, "value").toInt() : 0;
}

void EditorBoardWindow::SetDifficultyCaption(const QString& caption) {
  levelLabel_->setText(caption);
}

PicturePanel* EditorBoardWindow::Panel(EditorPanel panel) const {
  return panel == EditorPanel::Statistics ? statistics_ : info_;
}

void EditorBoardWindow::ClearPanel(EditorPanel panel) {
  Panel(panel)->Clear();
}

void EditorBoardWindow::DrawPanelText(EditorPanel which, const PanelText& text) {
  PicturePanel* panel = Panel(which);
  const QString whole = text.Text();
  // The fitted text equals the whole one exactly when nothing had to be shortened. Text without a
  // name takes this way too, whatever its width. The qualified call reaches the free function,
  // which this method's name hides.
  if (text.name.isEmpty() || FitPanelText(*panel, text).text == whole) {
    quorvane::DrawPanelText(*panel, text);
    return;
  }
  // A long planet name would run past the panel's edge: the small font, centred, and the name
  // shortened should it still not fit.
  panel->SetPanelFont(SmallWindowFont());
  PanelText small = text;
  // Measured after the switch to the small font. On a panel 110 wide, a text of 90 starts at 10;
  // one of 130 would give -10, which is raised to 0 so the line begins at the left edge.
  small.at.setX(std::max(0.0, (panel->width() - panel->TextWidth(whole)) / 2));
  quorvane::DrawPanelText(*panel, small);
  // The font stays with the panel, so the normal one is put back for the next text, whose fit is
  // measured with it.
  panel->SetPanelFont(WindowFont());
}

void EditorBoardWindow::ProcessEvents() {
  QCoreApplication::processEvents();
}

// Serves both saving and loading. With no opener set, or when the dialog reports false, saved_ is
// left alone and the map's changes still count as unsaved.
bool EditorBoardWindow::OpenMapDialog(FileDialogMode mode, const QString& summary) {
  MapDialogContext context{registry_, folders_, map_, *this, replaceAnswer_};
  const bool done = openDialog_ && openDialog_(this, mode, summary, context);
  if (done) saved_.Keep(map_);
  return done;
}

bool EditorBoardWindow::Save() {
  return OpenMapDialog(FileDialogMode::Save, MapSummary(map_, DifficultyValue()));
}

// Drops the result of Save() so that the method fits the command table in BuildShortcuts.
void EditorBoardWindow::SaveMap() {
  Save();
}

void EditorBoardWindow::LoadMap() {
  if (MayDropMap()) OpenMapDialog(FileDialogMode::Load, QString());
}

void EditorBoardWindow::NewMap() {
  if (!MayDropMap()) return;
  editor::ClearMap(editor_);
  saved_.Keep(map_);
}

void EditorBoardWindow::RemoveChosenPlanet() {
  const int cell = editor_.SelectedCell;
  // The cell is tested before it is used as an index, since SelectedCell is 0 until a cell is
  // chosen. The Present test makes the key do nothing on an empty cell.
  if (IsBoardCell(cell) && map_.Planets[cell].Present) BoardPress(editor_, PressButton::Other, cell);
}

bool EditorBoardWindow::MayDropMap() {
  // Save is handed over as a callback, and its result tells whether the map was really saved: a
  // cancelled save dialog gives false.
  return MayDropWork(Unsaved(), askToSave_, this, [this] { return Save(); });
}

void EditorBoardWindow::closeEvent(QCloseEvent* event) {
  // An ignored close event leaves the window open. The butExt button comes through here as well,
  // because close() sends this event.
  if (!MayDropMap()) return event->ignore();
  QWidget::closeEvent(event);
}

void EditorBoardWindow::FocusBoard() {
  board_->setFocus();
}

// Returns false for the board's events even after acting on them, so the board still gets them for
// its own handling.
bool EditorBoardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != board_) return QWidget::eventFilter(watched, event);
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto cell = CellUnderPointer(mouse->position());
  // The pointer may be over a spot that belongs to no cell; then no rule is called.
  if (!cell) return false;
  if (event->type() == QEvent::MouseMove) {
    ShowEditorPlanetInfo(editor_, *cell);
  } else {
    // Every button but the left one counts as Other, the press that RemoveChosenPlanet imitates.
    BoardPress(editor_, mouse->button() == Qt::LeftButton ? PressButton::Left : PressButton::Other, *cell);
  }
  return false;
}

void EditorBoardWindow::mousePressEvent(QMouseEvent* event) {
  FocusBoard();
  event->accept();
}

void EditorBoardWindow::changeEvent(QEvent* event) {
  // The event comes both when the window gains and when it loses activation; only the gain moves
  // the focus, which also makes the Delete key ready for use.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusBoard();
  QWidget::changeEvent(event);
}

}  // namespace quorvane::editor
