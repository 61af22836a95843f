// Start-up of the game program.
#include <QApplication>
#include <QTimer>
#include <random>

#include "GameShell.h"
#include "ProgramLifetime.h"
#include "StoredPreferences.h"
#include "host/ControlRegistry.h"
#include "saves/ProgressScreen.h"
#include "ui/ProgramFolder.h"
#include "ui/SingleInstance.h"
#include "ui/WindowPictures.h"
#include "ui/WindowStyle.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  // A second copy ends at once and silently, before it touches the display.
  const auto lock = LockSingleInstance(QStringLiteral("quorvane"));
  if (!lock) return 0;

  QApplication app(argc, argv);
  EndWhenNoWindowIsLeft();
  const QString folder = ProgramFolder();

  SetProgressPicture(LoadWindowPicture(folder, QStringLiteral("load"), QStringLiteral("picture")),
                     LoadWindowPicture(folder, QStringLiteral("load"), QStringLiteral("caption")));
  mStatLoad(ProgressKind::StartUp);
  QCoreApplication::processEvents();

  ControlRegistry registry(folder);
  StoredPreferences preferences;
  std::random_device entropy;
  GameShell shell(folder, registry, preferences, (std::uint64_t{entropy()} << 32) | entropy());
  shell.ShowMenu();
  QCoreApplication::processEvents();
  CloseProgressScreen();
  // The menu shows only pictures, so the shipped window fonts are registered once it is up (before
  // the player can open a window with text): that keeps them off the way to the first picture.
  QTimer::singleShot(0, [&folder] { LoadWindowFonts(folder); });

  return QApplication::exec();
}
