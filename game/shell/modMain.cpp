// Start-up of the game program.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTimer>
#include <random>

#include "GameShell.h"
#include "ProgramLifetime.h"
#include "StoredPreferences.h"
#include "files/ProgramFolder.h"
#include "files/SettingsLocation.h"
#include "files/XdgFolders.h"
#include "host/ControlRegistry.h"
#include "progress/ProgressScreen.h"
#include "texts/ProgramLanguage.h"
#include "ui/AccessibleFactories.h"
#include "ui/ProgramArguments.h"
#include "ui/RunningCopy.h"
#include "ui/SingleInstance.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  // Before the lock and the settings look for their folders.
  IgnoreRelativeXdgFolders();
  const ProgramArguments arguments = ReadProgramArguments(
      argc, argv, "quorvane",
      {"GameStart", QT_TRANSLATE_NOOP("GameStart", "Quorvane — пошаговая космическая стратегия."),
       QT_TRANSLATE_NOOP("GameStart", "пакет карты: добавить его к картам игрока и выбрать в окне карт")},
      [] { InstallTranslations(ProgramFolder().shipped); });
  if (arguments.finished) return arguments.exitCode;
  // A second copy of the same folder hands over to the running one and ends, before it touches
  // the display.
  const SingleInstance instance = LockSingleInstance(QStringLiteral("quorvane"));
  if (instance.otherCopyRuns) {
    const QCoreApplication caller(argc, argv);
    return HandOverToRunningCopy(instance, "quorvane", arguments.mapFile);
  }
  if (!MayStart(instance, "quorvane")) return 0;

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tessoral.Quorvane"));
  // Before any window: the first interface asked for a window is the one it keeps.
  InstallAccessibleFactories();
  EndWhenNoWindowIsLeft();
  const ProgramFolders folders = ProgramFolder();
  InstallTranslations(folders.shipped);

  // The progress screen's picture is decoded when a game is first made, saved or loaded. The menu
  // is up within milliseconds of the start: a progress screen before it would only flash.
  SetProgressPicture([folder = folders.shipped] {
    return LoadWindowPicture(folder, QStringLiteral("load"), QStringLiteral("picture"));
  });

  ControlRegistry registry(folders.libraries);
  const QString portableSettings = PortableSettingsFile(QCoreApplication::applicationDirPath());
  StoredPreferences preferences =
      portableSettings.isEmpty() ? StoredPreferences() : StoredPreferences(portableSettings);
  std::random_device entropy;
  GameShell shell(folders, registry, preferences, (std::uint64_t{entropy()} << 32) | entropy());
  shell.ShowMenu();
  // The menu is mapped and painted before anything else runs.
  QCoreApplication::processEvents();
  RunningCopyListener listener(instance.socket, [&shell](const RunningCopyCall& call) {
    RaiseWorkingWindow(call.activationToken);
    if (!call.file.isEmpty()) shell.OpenMapPackage(call.file);
  });
  // The menu shows only pictures, so the shipped window fonts are registered once it is up (before
  // the player can open a window with text): that keeps them off the way to the first picture, as
  // the icon is, which Qt hands to the windows already open. A second start is answered from then on.
  QTimer::singleShot(0, [&folders, &listener, &shell, file = arguments.mapFile] {
    LoadWindowFonts(folders.shipped);
    QApplication::setWindowIcon(ProgramIcon(folders.shipped, QStringLiteral("quorvane")));
    listener.Listen();
    if (!file.isEmpty()) shell.OpenMapPackage(file);
  });

  return QApplication::exec();
}
