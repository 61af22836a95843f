/*
 * Runs the map dialog: one window with a save panel and a load panel, of which the mode shows one.
 * Choosing a list entry fills the name and description boxes; the button or Enter then starts Save
 * or Load, which work on the map, view and folders in the shared context. running_ is on while a
 * map is written or read and blocks a second command and cancelling. Success accepts the dialog,
 * and that is the result ShowMapDialog returns.
 */
#include "frmFile.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "frmQuest.h"
#include "maps/MapDescription.h"
#include "maps/MapNames.h"
#include "maps/MapSave.h"
#include "mapui/MapListView.h"
#include "ui/BusyPointer.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The palette colour alone would not show on a plain child widget; the automatic fill makes it
// paint its background.
void Paint(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// The editor's description box shows line breaks as typed; the summary ends with CR LF.
QString BoxText(QString text) {
  // "A\r\nB" becomes "A\nB"; a lone line feed stays as it is.
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The callback holds the bare strip pointer, so it must not be kept beyond the dialog that owns
// the strip.
PackageProgress ShownIn(MapStatusStrip* strip) {
  return [strip](int number, const QString& text) { strip->Show(number, text); };
}

}  // namespace

frmFile::frmFile(QWidget* owner, FileDialogMode mode, const QString& mapSummary, MapDialogContext& context)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), context_(context), summary_(mapSummary) {
  setObjectName(QStringLiteral("frmFile"));
  setWindowTitle(mode == FileDialogMode::Save ? tr("Сохранение карты") : tr("Загрузка карты"));
  setFixedSize(kMapDialogSize);
  setFont(WindowFont());
  Paint(this);
  CentreOnScreen(*this);

  // Both panels are built in either mode, and the controls are then found by the names in the
  // layouts: renaming one there without changing its lookup leaves a null pointer here.
  QWidget* fraSave = BuildPanel("fraSave", std::begin(kSavePanelLayout), std::end(kSavePanelLayout));
  QWidget* fraLoad = BuildPanel("fraLoad", std::begin(kLoadPanelLayout), std::end(kLoadPanelLayout));
  lstFile_ = fraSave->findChild<QListWidget*>(QStringLiteral("lstFile"));
  txtSFlName_ = fraSave->findChild<QLineEdit*>(QStringLiteral("txtSFlName"));
  txtSOpis_ = fraSave->findChild<QPlainTextEdit*>(QStringLiteral("txtSOpis"));
  dzsStat_ = fraSave->findChild<MapStatusStrip*>(QStringLiteral("dzsStat"));
  lstLoad_ = fraLoad->findChild<QListWidget*>(QStringLiteral("lstLoad"));
  txtLMName_ = fraLoad->findChild<QLineEdit*>(QStringLiteral("txtLMName"));
  txtLMOpis_ = fraLoad->findChild<QPlainTextEdit*>(QStringLiteral("txtLMOpis"));
  dzsLStat_ = fraLoad->findChild<MapStatusStrip*>(QStringLiteral("dzsLStat"));

  // Connected before the lists are filled, so a selection made during filling would already be
  // shown.
  connect(lstFile_, &QListWidget::itemSelectionChanged, this, &frmFile::ShowSaveSelection);
  connect(lstLoad_, &QListWidget::itemSelectionChanged, this,
          [this] { ShowMapDescription(*lstLoad_, *txtLMName_, *txtLMOpis_, context_.folders); });
  OnControlSignal(fraSave->findChild<QWidget*>(QStringLiteral("butSave")), "Click", this, [this] { Save(); });
  OnControlSignal(fraLoad->findChild<QWidget*>(QStringLiteral("butLoad")), "Click", this, [this] { Load(); });
  for (const char* cancel : {"butCancel", "butLCancel"})
    OnControlSignal(findChild<QWidget*>(QString::fromLatin1(cancel)), "Click", this, [this] { reject(); });

  const bool saving = mode == FileDialogMode::Save;
  fraSave->setVisible(saving);
  fraLoad->setVisible(!saving);
  if (saving) {
    txtSOpis_->setPlainText(BoxText(summary_));
    FillMapList(*lstFile_, context_.folders);
  } else {
    FillMapList(*lstLoad_, context_.folders);
  }
}

QWidget* frmFile::BuildPanel(const char* name, const MapFormElement* begin, const MapFormElement* end) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(kMapDialogPanel);
  Paint(panel);
  WindowControls controls(context_.registry, context_.folders.shipped, QStringLiteral("file"));
  for (const MapFormElement* element = begin; element != end; ++element)
    BuildMapFormElement(panel, *element, controls);
  return panel;
}

// The old description goes first, so a name that cannot be loaded leaves the box empty instead of
// showing another map's text.
void frmFile::ShowSaveSelection() {
  txtSOpis_->clear();
  const QString name = SelectedMapName(*lstFile_);
  txtSFlName_->setText(name);
  if (IsLoadableMapName(name)) {
    const QStringList lines = ReadDescriptionLines(DescriptionFile(MapFolder(context_.folders, name), name));
    txtSOpis_->setPlainText(SaveDescription(lines, summary_));
  }
}

// Letter case is ignored: typing "ALPHA" with "Alpha" listed asks the question, and a yes saves as
// "Alpha". The first match decides.
std::optional<QString> frmFile::NameToSave(const QString& typed) {
  for (int i = 0; i < lstFile_->count(); ++i) {
    const QString listed = lstFile_->item(i)->text();
    if (listed.toLower() != typed.toLower()) continue;
    frmQuest question(this, context_.registry, context_.folders.shipped, context_.replaceAnswer);
    question.exec();
    // Names differ in letter case here: the map replaced keeps its files' spelling.
    if (context_.replaceAnswer) return listed;
    return std::nullopt;
  }
  return typed;
}

// The name is checked before the replace question, so an unusable one is refused without asking.
// The map always goes to the player's folder, whichever folder its description was read from.
void frmFile::Save() {
  if (running_) return;
  const QString name = txtSFlName_->text().trimmed();
  if (const MapNameCheck check = CheckMapName(name); check != MapNameCheck::Usable) {
    dzsStat_->Show(0, MapNameProblem(check));
    return;
  }
  const std::optional<QString> saved = NameToSave(name);
  if (!saved) return;
  MapCommandResult result;
  {
    // The block ends before the result is handled: running_ is off again by then, so after a
    // failure the dialog can be cancelled or the command repeated.
    const QScopedValueRollback running(running_, true);
    BusyPointer busy;
    result = SaveMap(context_.map, context_.view, context_.folders.player, *saved, txtSOpis_->toPlainText(),
                     ShownIn(dzsStat_));
  }
  dzsStat_->Show(0, result.problem);
  if (result.done) accept();
}

void frmFile::Load() {
  if (running_) return;
  const QString name = txtLMName_->text();
  if (name.isEmpty()) {
    // Works because running_ is still off here; inside the block below reject would do nothing.
    reject();
    return;
  }
  dzsLStat_->show();
  MapCommandResult result;
  {
    const QScopedValueRollback running(running_, true);
    BusyPointer busy;
    result =
        LoadMap(context_.map, context_.view, MapFolder(context_.folders, name), name, ShownIn(dzsLStat_));
  }
  dzsLStat_->Show(0, result.problem);
  if (result.done) accept();
}

// Escape and the window's close request arrive here too, so this one test covers them along with
// the cancel buttons.
void frmFile::reject() {
  if (!running_) QDialog::reject();
}

void frmFile::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QDialog::keyPressEvent(event);
  // Tells the mode by the panel that is shown; isVisibleTo asks about the list within the dialog,
  // whether or not the dialog itself is on screen.
  if (lstFile_->isVisibleTo(this)) {
    Save();
  } else {
    Load();
  }
}

bool ShowMapDialog(QWidget* owner, FileDialogMode mode, const QString& mapSummary,
                   MapDialogContext& context) {
  frmFile dialog(owner, mode, mapSummary, context);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace quorvane
