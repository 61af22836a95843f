/*
 * Reads the game window through Qt's accessibility interfaces, as a screen reader would, and
 * checks roles, names, values, descriptions, the press action and the Tab order. Each test first
 * changes the state or drives the window through the fixture, then compares what the interface
 * reports. Widgets are looked up by object name on each query, so a text is read as it stands
 * after the latest change.
 */
#include <gmock/gmock.h>

#include <QAccessible>

#include "StarsFixture.h"
#include "window/StarsLayout.h"

namespace quorvane::testing {
namespace {

class StarsAccessibilityTest : public StarsFixture {
 protected:
  // Gives null for an unknown name. Name dereferences the result unchecked, so it needs the name
  // of a widget the window has.
  QAccessibleInterface* Accessible(const char* name) {
    QWidget* widget = window.findChild<QWidget*>(name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }
  QString Name(const char* name) { return Accessible(name)->text(QAccessible::Name); }
};

TEST_F(StarsAccessibilityTest, EveryButtonIsAPushButtonNamedByItsTooltip) {
  for (const ButtonElement& element : kStarsButtons) {
    QAccessibleInterface* button = Accessible(element.name);
    ASSERT_NE(button, nullptr) << element.name;
    EXPECT_EQ(button->role(), QAccessible::Button) << element.name;
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(element.toolTip)) << element.name;
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << element.name;
  }
  EXPECT_EQ(Accessible("scrWrPl")->role(), QAccessible::Slider);
  EXPECT_EQ(Name("scrWrPl"), "Количество кораблей");
}

TEST_F(StarsAccessibilityTest, PressingNextTurnThroughItsInterfaceRunsATurn) {
  Put(0, 0, Side::Player, 20);
  Put(24, 21, Side::Independents, 10);
  Accessible("butNext")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Delivers events the press has queued before the turn panel is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(Name("picGameNP"), "Ход: 1");
}

TEST_F(StarsAccessibilityTest, PanelsAreStaticTextsReadingWhatTheyShow) {
  for (const PanelElement& element : kStarsPanels)
    EXPECT_EQ(Accessible(element.name)->role(), QAccessible::StaticText) << element.name;
  EXPECT_EQ(Name("picGameCR"), QString::fromUtf8(kAboutLine));
  EXPECT_EQ(Name("picGameS"), "");

  const int cell = Put(3, 4, Side::Opponent2, 42, "Vexa");
  state->Planets[cell].Development = 7;
  state->Planets[cell].Resources = 9;
  Hover(cell);
  EXPECT_EQ(Name("picGameS"), "Планета: Vexa Ст.: Оппонент 2 Корабли: 42 Развитие: 7 Ресурсы: 9");
  EXPECT_EQ(Accessible("picGameS")->text(QAccessible::Value), Name("picGameS"));
  // No planet was put at 10, 10, so hovering there must empty the panel again.
  Hover(CellAt(10, 10));
  EXPECT_EQ(Name("picGameS"), "");

  // The statistics keep their tooltip as the description.
  EXPECT_EQ(Accessible("picGameSP")->text(QAccessible::Description),
            QString::fromUtf8(kStarsPanels[0].toolTip));
}

TEST_F(StarsAccessibilityTest, TheReportLineAndMessageLineReadTheirCurrentText) {
  const auto cell = static_cast<std::int16_t>(Put(5, 5, Side::Player, 20, "Nova"));
  // The two reports differ only in their ships, 1 and then 2, so the line read below shows which
  // of them is current.
  for (int i = 0; i < 2; ++i)
    state->AddReport({.kind = ReportKind::ShipsBuilt, .cell = cell, .ships = i + 1});
  window.EndTurn(false);
  EXPECT_EQ(Name("picMesID"), "1 из 2");
  EXPECT_EQ(Name("picGameST"), "Завершено строительство кораблей на планете Nova в количестве 1 шт.");
  ClickControl("butRight");
  EXPECT_EQ(Name("picMesID"), "2 из 2");
  EXPECT_EQ(Name("picGameST"), "Завершено строительство кораблей на планете Nova в количестве 2 шт.");

  window.ShowRefusal(Refusal::GarrisonFull);
  EXPECT_EQ(Name("picGameH"), window.TextsOf("picGameH").join(' '));
  // Without this, the comparison above would also pass with both texts empty.
  EXPECT_FALSE(Name("picGameH").isEmpty());
}

TEST_F(StarsAccessibilityTest, TabFollowsTheReadingOrder) {
  window.activateWindow();
  // QApplication::focusWidget gives null while no window of the program is active, and the loop
  // below dereferences it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.Control("butMin")->setFocus(Qt::TabFocusReason);
  QStringList visited;
  // The name is noted before Tab is sent, so nine steps record eight stops and the return to
  // butMin, which shows that the order closes into a ring.
  for (int step = 0; step < 9; ++step) {
    visited.append(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The order panel and the report buttons are hidden at the start.
  EXPECT_EQ(visited, QStringList({"butMin", "butExt", "picGameB", "butSave", "butLoad", "butNew", "butHelp",
                                  "butNext", "butMin"}));
}

}  // namespace
}  // namespace quorvane::testing
