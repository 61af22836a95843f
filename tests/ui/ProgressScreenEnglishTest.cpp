/*
 * Opens the progress screen for its three kinds with the English translation loaded and checks the
 * caption, the label that shows it and the wrap of the dots.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "progress/ProgressScreen.h"
#include "support/EnglishTranslation.h"

namespace quorvane {
namespace {

// In English the progress screens read in English, dots and all.
TEST(ProgressScreenInEnglish, Captions) {
  // Must live through the loop, since the captions are made while it is loaded.
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  const std::pair<ProgressKind, QString> cases[] = {{ProgressKind::GameCreation, "Creating the game. "},
                                                    {ProgressKind::Saving, "Saving the game. "},
                                                    {ProgressKind::Loading, "Loading the game. "}};
  for (const auto& [kind, caption] : cases) {
    mStatLoad(kind);
    frmLoad* screen = OpenProgressScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), caption);
    const auto* label = screen->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), caption);
    // A caption starts with one dot; ten ticks bring eleven, and the eleventh tick removes them
    // all.
    for (int tick = 0; tick < 11; ++tick) screen->Tick();
    EXPECT_EQ(screen->Caption() + ". ", caption);
    CloseProgressScreen();
  }
}

}  // namespace
}  // namespace quorvane
