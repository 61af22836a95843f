/*
 * Checks that the English texts fit the editor window's labels and panels. The fixture makes sure
 * of the translation before it builds the window, and the tests then drive the bars and the board
 * to long texts and large figures. Labels are judged by font metrics, and panels by a shared
 * fitting check and by comparing pixels with a cleared panel.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "editor/EditorBoardWindow.h"
#include "editor/EditorLayout.h"
#include "rules/BoardGeometry.h"
#include "support/EnglishTranslation.h"
#include "support/PanelFitting.h"
#include "texts/InfoPanelTexts.h"
#include "texts/StatisticsTexts.h"
#include "ui/WindowPictures.h"

namespace quorvane::editor {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

// The editor window made with the English translation installed.
class EditorEnglishWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english.Loaded());
    // Made at the first test and kept for the later ones, so it outlives each window built from
    // it.
    static ControlRegistry registry(kFolder);
    map = std::make_unique<GameState>();
    // A default opener will do, as no test here opens the map dialog.
    window = std::make_unique<EditorBoardWindow>(*map, registry, kFolder, MapDialogOpener());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  template <typename T>
  T* Child(const char* name) {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QWidget* Board() { return Child<QWidget>("picGameB"); }
  static QPoint InCell(int cell) { return {CornerX(ColumnOfCell(cell)) + 14, CornerY(RowOfCell(cell)) + 14}; }

  // Declared first and so destroyed last, after the window that shows its texts.
  testing::EnglishTranslation english;
  std::unique_ptr<GameState> map;
  std::unique_ptr<EditorBoardWindow> window;
};

// Each label at every value of its bar, the name label and the level label at every level.
TEST_F(EditorEnglishWindowTest, EveryLabelAtEveryValueFitsItsWidth) {
  // Creates and chooses a planet, since the planet's bars and labels are hidden until one is
  // chosen.
  QTest::mouseClick(Board(), Qt::LeftButton, {}, InCell(40));
  auto expectFits = [](const QLabel& label) {
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width())
        << label.text().toStdString();
  };
  for (int i = 0; i < kPropertyBarCount; ++i) {
    const ScrollBarElement& bar = Layout().propertyBars[static_cast<std::size_t>(i)];
    const QLabel& label = *Child<QLabel>(Layout().propertyLabels[static_cast<std::size_t>(i)].name);
    for (int value = bar.min; value <= bar.max; ++value) {
      Child<QWidget>(bar.name)->setProperty("value", value);
      expectFits(label);
    }
  }
  // The loop leaves each bar at its max, and the owner bar's last value, 6, reads Opponent 5. This
  // shows that the labels did follow the bars while they were measured.
  EXPECT_EQ(Child<QLabel>("lblPlSt")->text().toStdString(), "Owner: Opponent 5");
  expectFits(*Child<QLabel>(Layout().nameLabel.name));
  EXPECT_EQ(Child<QLabel>(Layout().nameLabel.name)->text().toStdString(), "Planet name:");
  for (int level = 1; level <= 3; ++level) {
    Child<QWidget>(Layout().levelBar.name)->setProperty("value", level);
    expectFits(*Child<QLabel>(Layout().levelLabel.name));
  }
}

// The statistics at their largest figures for every side, and the planet panel of every owner
// with the widest names the name box takes and longer ones from a file: inside their panels, with
// every figure whole.
TEST_F(EditorEnglishWindowTest, StatisticsAndPlanetPanelsFitWithTheLongestNamesAndFigures) {
  const PicturePanel& statistics = *Child<PicturePanel>("picGameSP");
  SideCounts counts;
  // The board's last cell is 550, so no side can hold more planets than that.
  counts.planets.fill(550);
  counts.forces.fill(32767);
  for (const PanelText& text : StatisticsTexts(counts, EditorStatisticsRows(6)))
    testing::ExpectFitsItsPanel(statistics, text, "picGameSP");

  PicturePanel* info = Child<PicturePanel>("picGameS");
  // The same size and background without any text, for comparison.
  const PicturePanel cleared(nullptr, info->geometry(),
                             LoadWindowPicture(kFolder, kEditorPictures, "picGameS"));
  for (const char* name : {"WWWWWWWWWW", "MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW"}) {
    for (int owner = 0; owner < kSideCount; ++owner) {
      SCOPED_TRACE(std::string(name) + " owner " + std::to_string(owner));
      // After the name and the present flag come picture, X, Y, development, resources, owner and
      // ships: here both levels are 10 and the ships 99.
      map->Planets[30] =
          Planet{name, true, 1, 0, 0, 10, 10, static_cast<std::uint8_t>(owner), 99, false, false, false};
      // The record was written without the window's knowledge. Going to the empty cell 31 and then
      // entering cell 30 makes the panel show the new values.
      QTest::mouseMove(Board(), InCell(31));
      QTest::mouseMove(Board(), InCell(30));
      const PanelTexts texts = PlanetInfo(map->Planets[30]);
      const QStringList shown = info->ShownTexts();
      // Must stop the test on a mismatch, because the loop below uses one index for both lists.
      ASSERT_EQ(shown.size(), static_cast<qsizetype>(texts.size()));
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString& text = shown[static_cast<qsizetype>(i)];
        // Only the figures are compared, so a text may be shortened to fit but must not lose a
        // digit.
        EXPECT_EQ(testing::Figures(text), testing::Figures(texts[i].prefix + texts[i].suffix))
            << text.toStdString();
        // The first text is not measured here; the check of the panel's edge below covers it.
        if (i > 0) testing::ExpectFitsItsPanel(*info, texts[i], "picGameS");
      }
      // Nothing reaches the panel's right edge.
      const QImage& picture = info->Picture();
      const QRect edge(picture.width() - 1, 0, 1, picture.height());
      EXPECT_EQ(picture.copy(edge), cleared.Picture().copy(edge)) << shown.join(" | ").toStdString();
    }
  }
}

}  // namespace
}  // namespace quorvane::editor
