#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "files/PictureStore.h"
#include "shell/MainMenuLayout.h"
#include "shell/SettingsLayout.h"
#include "shell/frmGamesGL.h"
#include "shell/frmSet.h"
#include "support/EnglishTranslation.h"
#include "support/RecordingSettings.h"
#include "ui/HighlightItem.h"

namespace quorvane {
namespace {

// The program folder spelt, through one of its picture folders, so that no other test has read its
// store yet: each window starts with nothing decoded.
QString FreshFolder(const char* pictures) {
  return QStringLiteral(QUORVANE_PROGRAM_DIR "pictures/%1/../../").arg(QLatin1String(pictures));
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
    ASSERT_GE(decoded.size(), 3) << c.pictures;
    EXPECT_FALSE(PictureStore::Of(folder).Read(decoded.front()).isNull()) << c.pictures;
    for (const QString& name : decoded)
      EXPECT_TRUE(name.startsWith(QLatin1String(c.pictures) + u'/'))
          << c.pictures << ": " << name.toStdString();
  }
}

// In English the menu decodes the English looks of its items and its own pictures without a caption.
TEST(WindowPictureDecoding, InEnglishTheMenuDecodesItsEnglishItemsAndItsOtherPictures) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  const QString folder = FreshFolder("notice");
  frmGamesGL menu(folder, [](MenuCommand, frmGamesGL&) {});
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  const QStringList& decoded = PictureStore::Of(folder).Decoded();
  for (const char* name : {"en/menu/imgNewG-0", "en/menu/imgExitG-0", "menu/imgName", "menu/imgFoto_1"})
    EXPECT_TRUE(decoded.contains(QLatin1String(name))) << name;
  for (const QString& name : decoded) {
    EXPECT_FALSE(name.startsWith("menu/img") && name.endsWith("G-0")) << name.toStdString();
    EXPECT_TRUE(name.startsWith("menu/") || name.startsWith("en/menu/")) << name.toStdString();
  }
}

// The menu's highlighted looks are decoded when their item is first lit, not with the menu.
TEST(WindowPictureDecoding, AMenuItemsHighlightIsDecodedWhenItIsFirstLit) {
  const QString folder = FreshFolder("about");
  frmGamesGL menu(folder, [](MenuCommand, frmGamesGL&) {});
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  const QStringList& decoded = PictureStore::Of(folder).Decoded();
  ASSERT_TRUE(decoded.contains("menu/imgNewG-0"));
  for (const QString& name : decoded) EXPECT_FALSE(name.endsWith("-1")) << name.toStdString();
  auto* item = menu.findChild<HighlightItem*>("imgLoadG");
  ASSERT_NE(item, nullptr);
  const QImage normal = menu.grab().toImage();
  QTest::mouseMove(item, {20, 10});
  EXPECT_TRUE(item->Lit());
  EXPECT_TRUE(decoded.contains("menu/imgLoadG-1"));
  EXPECT_FALSE(decoded.contains("menu/imgNewG-1"));
  EXPECT_NE(menu.grab().toImage(), normal);
}

}  // namespace
}  // namespace quorvane
