#include <gtest/gtest.h>

#include <QTest>

#include "rules/SettingsStore.h"
#include "shell/SettingsCaptions.h"
#include "shell/SettingsLayout.h"
#include "shell/frmSet.h"
#include "support/EnglishTranslation.h"
#include "support/PanelFitting.h"

namespace quorvane {
namespace {

// The settings window made with the English translation installed: every caption, at every value
// of its bar, is drawn whole and inside its box, at the place the per-character rule gives it.
TEST(SettingsWindowInEnglish, EveryCaptionAtEveryValueFitsItsBox) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  static ControlRegistry registry(QUORVANE_PROGRAM_DIR);
  MemorySettings store;
  auto* window = new frmSet(registry, QUORVANE_PROGRAM_DIR, store, {});
  window->show();
  for (const SettingElement& element : kSettingElements) {
    QWidget* bar = window->findChild<QWidget*>(element.bar.name);
    const auto* box = window->findChild<PicturePanel*>(element.captionBox);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(box, nullptr);
    for (int value = element.bar.min; value <= element.bar.max; ++value) {
      bar->setProperty("value", value);
      const QString caption = element.caption(value);
      ASSERT_EQ(box->ShownTexts(), QStringList{caption});
      const PanelText text = PlainText(CaptionPosition(caption), TextRole::Detail, caption);
      EXPECT_EQ(FitPanelText(*box, text), (FittedPanelText{CaptionPosition(caption), caption}));
      testing::ExpectFitsItsPanel(*box, text, element.captionBox);
    }
  }
  EXPECT_EQ(window->findChild<PicturePanel*>("picLev")->ShownText().toStdString(), "Difficulty: Hard");
  delete window;
}

}  // namespace
}  // namespace quorvane
