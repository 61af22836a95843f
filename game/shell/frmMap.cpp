/*
 * Builds the map selection dialog from a layout table, fills its list and turns the chosen entry
 * into an unpacked map file in memory. Selecting a row refreshes the name and description boxes,
 * and starting reads the name back from that box, unpacks the map, checks it and accepts the
 * dialog. Problems go into the description box and leave the dialog open. ShowMapWindow wraps one
 * modal run of this and hands the bytes to the caller.
 */
#include "frmMap.h"

#include <QKeyEvent>
#include <QLabel>

#include "maps/MapPackage.h"
#include "mapui/MapListView.h"
#include "saves/SaveFileCheck.h"
#include "ui/BusyPointer.h"
#include "ui/FocusRing.h"
#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

frmMap::frmMap(QWidget* owner, ControlRegistry& registry, ProgramFolders folders)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), folders_(std::move(folders)) {
  setObjectName(QStringLiteral("frmMap"));
  setWindowTitle(tr("Выбор карты"));
  setFont(WindowFont());
  const QPixmap background =
      LoadWindowPicture(folders_.shipped, QStringLiteral("map"), QStringLiteral("picture"));
  // Without a picture the window falls back to a 350 by 350 square. The device-independent size
  // keeps a high-density picture from enlarging the window: 700 pixels at a ratio of 2 count as
  // 350.
  setFixedSize(background.isNull() ? QSize(kMapWindowSize, kMapWindowSize)
                                   : background.deviceIndependentSize().toSize());
  new WindowSkin(this, background, kUnpaintedColour);
  CentreOnScreen(*this);

  WindowControls controls(registry, folders_.shipped, QStringLiteral("map"));
  for (const MapFormElement& element : kMapWindowLayout) BuildMapFormElement(this, element, controls);
  // The lookup goes by object name, so it must follow the loop that builds the elements, and the
  // names must match the layout table. The pointers are used unchecked from here on.
  lstLoad_ = findChild<QListWidget*>(QStringLiteral("lstLoad"));
  txtLMName_ = findChild<QLineEdit*>(QStringLiteral("txtLMName"));
  txtLMOpis_ = findChild<QPlainTextEdit*>(QStringLiteral("txtLMOpis"));
  // Light captions on the dark picture.
  for (QLabel* label : findChildren<QLabel*>()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTitleColour);
    label->setPalette(palette);
  }

  connect(lstLoad_, &QListWidget::itemSelectionChanged, this, &frmMap::ShowSelected);
  QWidget* start = findChild<QWidget*>(QStringLiteral("butGame"));
  QWidget* exit = findChild<QWidget*>(QStringLiteral("butExit"));
  OnControlSignal(start, "Click", this, [this] { UnpackSelected(); });
  OnControlSignal(exit, "Click", this, [this] { reject(); });
  // Tab goes from the list (which keeps its own keys) to the two buttons and back.
  auto* ring = new FocusRing(this, FocusRing::Arrows::None);
  ring->Add(lstLoad_, [this] { UnpackSelected(); });
  ring->Add(start, [this] { UnpackSelected(); });
  ring->Add(exit, [this] { reject(); });
  // Filled after the selection signal is connected, so a selection made from here on reaches
  // ShowSelected.
  FillMapList(*lstLoad_, folders_);
  lstLoad_->setFocus();
}

void frmMap::keyPressEvent(QKeyEvent* event) {
  // Handled before QDialog sees the key, since its own handling of Enter presses a default button.
  // Escape still goes to QDialog, which rejects the window.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return UnpackSelected();
  QDialog::keyPressEvent(event);
}

void frmMap::mousePressEvent(QMouseEvent* event) {
  mover_.Press(*this, *event);
  QDialog::mousePressEvent(event);
}

void frmMap::mouseMoveEvent(QMouseEvent* event) {
  mover_.Move(*this, *event);
  QDialog::mouseMoveEvent(event);
}

void frmMap::mouseReleaseEvent(QMouseEvent* event) {
  mover_.Release();
  QDialog::mouseReleaseEvent(event);
}

void frmMap::ShowSelected() {
  ShowMapDescription(*lstLoad_, *txtLMName_, *txtLMOpis_, folders_);
}

void frmMap::UnpackSelected() {
  // The name box, not the list's current row, decides which map is unpacked; an empty box counts
  // as no choice.
  const QString name = txtLMName_->text();
  if (name.isEmpty()) {
    txtLMOpis_->setPlainText(tr("Сначала выберите карту в списке."));
    return;
  }
  // Unpacked into a local, so that a failed try leaves mapFile_ as it was. The inner block ends
  // the busy pointer before the result is reported.
  QByteArray mapFile;
  PackageResult unpacked;
  {
    BusyPointer busy;
    unpacked = UnpackMap(MapFolder(folders_, name), name, mapFile);
  }
  // A member that holds no whole map would start a game that is not the chosen map.
  if (unpacked == PackageResult::Done && CheckSaveFile(mapFile) != SaveFileState::Complete)
    unpacked = PackageResult::Damaged;
  if (unpacked != PackageResult::Done) {
    txtLMOpis_->setPlainText(PackageProblem(unpacked, name));
    return;
  }
  // Stored before accept(), because ShowMapWindow reads MapFile as soon as exec() returns.
  mapFile_ = std::move(mapFile);
  accept();
}

void frmMap::Choose(const QString& name) {
  // The first row that matches wins, and making it current triggers ShowSelected through the
  // selection signal. A name that is not listed changes nothing.
  for (int row = 0; row < lstLoad_->count(); ++row) {
    if (lstLoad_->item(row)->text().compare(name, Qt::CaseInsensitive) != 0) continue;
    lstLoad_->setCurrentRow(row);
    lstLoad_->scrollToItem(lstLoad_->item(row));
    return;
  }
}

void frmMap::ShowProblem(const QString& problem) {
  txtLMOpis_->setPlainText(problem);
}

std::optional<QByteArray> ShowMapWindow(QWidget* menu, ControlRegistry& registry,
                                        const ProgramFolders& folders, const QString& chosen,
                                        const QString& problem) {
  frmMap window(menu, registry, folders);
  // The choice comes before the problem: selecting a map refreshes the description box, which
  // would wipe out a message set earlier.
  if (!chosen.isEmpty()) window.Choose(chosen);
  if (!problem.isEmpty()) window.ShowProblem(problem);
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  // MapFile gives a reference into the window, but the optional takes its own copy before the
  // window is destroyed.
  return window.MapFile();
}

}  // namespace quorvane
