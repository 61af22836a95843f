#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "files/PictureStore.h"
#include "shell/MainMenuLayout.h"
#include "shell/SettingsLayout.h"
#include "shell/frmGamesGL.h"
#include "shell/frmSet.h"
#include "support/RecordingSettings.h"

namespace quorvane {
namespace {

// The program folder spelt so that no other test has read its store yet: each window starts with
// nothing decoded.
QString FreshFolder(const char* window) {
  return QStringLiteral(QUORVANE_PROGRAM_DIR "../Quorvane/%1/../").arg(QLatin1String(window));
}

// A window decodes its own pictures when it is made, and nothing of the board, the other windows
// or the icons.
TEST(WindowPictureDecoding, AWindowDecodesOnlyItsOwnPictures) {
  struct Case {
    const char* pictures;
    std::function<std::unique_ptr<QWidget>(const QString&)> open;
  };
  testing::RecordingSettings settings;
  const Case cases[] = {
      {kMenuPictures,
       [](const QString& folder) {
         return std::make_unique<frmGamesGL>(folder, [](MenuCommand, frmGamesGL&) {});
       }},
      {kSettingsPictures,
       [&settings](const QString& folder) {
         static ControlRegistry registry(QUORVANE_PROGRAM_DIR);
         return std::make_unique<frmSet>(registry, folder, settings, frmSet::Commands{});
       }},
  };
  for (const Case& c : cases) {
    const QString folder = FreshFolder(c.pictures);
    ASSERT_TRUE(PictureStore::Of(folder).Decoded().isEmpty());
    const std::unique_ptr<QWidget> window = c.open(folder);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QStringList decoded = PictureStore::Of(folder).Decoded();
    EXPECT_GE(decoded.size(), 3) << c.pictures;
    for (const QString& name : decoded)
      EXPECT_TRUE(name.startsWith(QLatin1String(c.pictures) + u'/'))
          << c.pictures << ": " << name.toStdString();
  }
}

}  // namespace
}  // namespace quorvane
