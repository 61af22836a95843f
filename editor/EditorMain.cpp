/*
 * Starts the map editor: leaves with code 0 if another copy prevents the start, otherwise shows a
 * progress screen while the map and window are created, then runs the event loop until the program
 * ends.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <memory>

#include "EditorBoardWindow.h"
#include "files/ProgramFolder.h"
#include "progress/ProgressScreen.h"
#include "ui/SingleInstance.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

// QVEdit: the map editor. One copy at a time; its one map lives here for the program's run.
int main(int argc, char** argv) {
  quorvane::PrepareWindowFonts();
  QApplication application(argc, argv);
  const quorvane::SingleInstance instance = quorvane::LockSingleInstance(QStringLiteral("qvedit"));
  if (!quorvane::MayStart(instance, "qvedit")) return 0;
  const quorvane::ProgramFolders folders = quorvane::ProgramFolder();
  const QString& folder = folders.shipped;
  quorvane::LoadWindowFonts(folder);
  QGuiApplication::setDesktopFileName(QStringLiteral("qvedit"));
  QApplication::setWindowIcon(QIcon(quorvane::LoadWindowPicture(folder, "icons", "qvedit")));

  quorvane::SetProgressPicture(quorvane::LoadWindowPicture(folder, "editor-load", "picture"));
  quorvane::mStatLoad(quorvane::ProgressKind::StartUp);
  // The event loop is not running yet, so events are pumped by hand to let the progress screen
  // appear before the slower work below.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();

  auto map = std::make_unique<quorvane::GameState>();
  quorvane::ControlRegistry registry(folders.libraries);
  // Declared after map and registry because it keeps references to both; locals are destroyed in
  // reverse order, so the window goes first.
  quorvane::editor::EditorBoardWindow window(*map, registry, folders, &quorvane::ShowMapDialog);
  window.show();
  QCoreApplication::processEvents();
  quorvane::CloseProgressScreen();
  return QApplication::exec();
}
