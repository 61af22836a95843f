// Start-up of the game program.
#include <QApplication>
#include <QTimer>
#include <random>

#include "GameShell.h"
#include "ProgramLifetime.h"
#include "StoredPreferences.h"
#include "files/ProgramFolder.h"
#include "host/ControlRegistry.h"
#include "progress/ProgressScreen.h"
#include "ui/SingleInstance.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  // A second copy ends at once and silently, before it touches the display.
  const SingleInstance instance = LockSingleInstance(QStringLiteral("quorvane"));
  if (!MayStart(instance, "quorvane")) return 0;

  QApplication app(argc, argv);
  EndWhenNoWindowIsLeft();
  const ProgramFolders folders = ProgramFolder();

  SetProgressPicture(LoadWindowPicture(folders.shipped, QStringLiteral("load"), QStringLiteral("picture")),
                     LoadWindowPicture(folders.shipped, QStringLiteral("load"), QStringLiteral("caption")));
  mStatLoad(ProgressKind::StartUp);
  QCoreApplication::processEvents();

  ControlRegistry registry(folders.libraries);
  StoredPreferences preferences;
  std::random_device entropy;
  GameShell shell(folders, registry, preferences, (std::uint64_t{entropy()} << 32) | entropy());
  shell.ShowMenu();
  QCoreApplication::processEvents();
  CloseProgressScreen();
  // The menu shows only pictures, so the shipped window fonts are registered once it is up (before
  // the player can open a window with text): that keeps them off the way to the first picture.
  QTimer::singleShot(0, [&folders] { LoadWindowFonts(folders.shipped); });

  return QApplication::exec();
}
