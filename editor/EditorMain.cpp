#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "EditorBoardWindow.h"
#include "files/ProgramFolder.h"
#include "files/XdgFolders.h"
#include "texts/ProgramLanguage.h"
#include "ui/AccessibleFactories.h"
#include "ui/ProgramArguments.h"
#include "ui/RunningCopy.h"
#include "ui/SingleInstance.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

// QVEdit: the map editor. One copy at a time; its one map lives here for the program's run.
int main(int argc, char** argv) {
  // Before anything looks for the player's folders.
  quorvane::IgnoreRelativeXdgFolders();
  const quorvane::ProgramArguments arguments = quorvane::ReadProgramArguments(
      argc, argv, "qvedit",
      {"EditorStart", QT_TRANSLATE_NOOP("EditorStart", "QVEdit — редактор карт игры Quorvane."),
       QT_TRANSLATE_NOOP("EditorStart", "пакет карты: открыть его для правки")},
      [] { quorvane::InstallTranslations(quorvane::ProgramFolder().shipped); });
  if (arguments.finished) return arguments.exitCode;
  const quorvane::SingleInstance instance = quorvane::LockSingleInstance(QStringLiteral("qvedit"));
  if (instance.otherCopyRuns) {
    const QCoreApplication caller(argc, argv);
    return quorvane::HandOverToRunningCopy(instance, "qvedit", arguments.mapFile);
  }
  if (!quorvane::MayStart(instance, "qvedit")) return 0;

  quorvane::PrepareWindowFonts();
  QApplication application(argc, argv);
  // Before any window: the first interface asked for a window is the one it keeps.
  quorvane::InstallAccessibleFactories();
  const quorvane::ProgramFolders folders = quorvane::ProgramFolder();
  const QString& folder = folders.shipped;
  quorvane::InstallTranslations(folder);
  quorvane::LoadWindowFonts(folder);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tessoral.QVEdit"));

  // No progress screen: the window is up within milliseconds, and one before it would only flash.
  auto map = std::make_unique<quorvane::GameState>();
  quorvane::ControlRegistry registry(folders.libraries);
  quorvane::editor::EditorBoardWindow window(*map, registry, folders, &quorvane::ShowMapDialog);
  window.show();
  QCoreApplication::processEvents();

  const auto open = [&window](const QString& file) {
    const QString problem = window.OpenMapPackage(file);
    if (!problem.isEmpty()) std::fprintf(stderr, "qvedit: %s\n", problem.toLocal8Bit().constData());
  };
  quorvane::RunningCopyListener listener(instance.socket, [&open](const quorvane::RunningCopyCall& call) {
    quorvane::RaiseWorkingWindow(call.activationToken);
    // Not under the open map dialog, which works on the map.
    if (!call.file.isEmpty() && QApplication::activeModalWidget() == nullptr) open(call.file);
  });
  // The icon is decoded once the window is up, off the way to its first picture, as in the game.
  QTimer::singleShot(0, [&listener, &open, &folder, file = arguments.mapFile] {
    QApplication::setWindowIcon(quorvane::ProgramIcon(folder, QStringLiteral("qvedit")));
    listener.Listen();
    if (!file.isEmpty()) open(file);
  });
  return QApplication::exec();
}
