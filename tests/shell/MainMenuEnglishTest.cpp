#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <vector>

#include "WindowPictureTable.h"
#include "shell/frmGamesGL.h"
#include "support/EnglishTranslation.h"
#include "ui/WindowPictures.h"

namespace quorvane {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

// The picture list's caption of a menu item.
QString ListedCaption(const char* element) {
  for (const art::WindowPicture& picture : art::WindowPictures())
    if (QLatin1String(picture.window) == QLatin1String("menu") &&
        QLatin1String(picture.element) == QLatin1String(element))
      return QString::fromUtf8(picture.caption);
  return {};
}

// The item's place as the menu shows it, and that place with only the picture file over what lies
// under the item.
std::pair<QImage, QImage> ShownAndComposed(QWidget& menu, QWidget& item, const QString& file) {
  const QImage shown = menu.grab(item.geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
  item.hide();
  QImage composed = menu.grab(item.geometry()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  item.show();
  QPainter(&composed).drawImage(0, 0, QImage(kFolder + file));
  return {shown, composed.convertToFormat(QImage::Format_ARGB32)};
}

// An item's caption is the caption its pictures are drawn with, by one source text, so its name
// and its letter follow the pictures in every language.
TEST(MainMenuCaptions, AreThePictureListsCaptions) {
  for (const MenuItemElement& element : kMenuItems)
    EXPECT_EQ(QString::fromUtf8(element.caption), ListedCaption(element.name)) << element.name;
}

// In English the items show the English pictures, are named by their English captions, and the
// first letters of those captions run them; the Russian letters no longer do.
TEST(MainMenuInEnglish, ItemsShowTheEnglishPicturesAndTheirLettersRunThem) {
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  std::vector<MenuCommand> ran;
  auto* menu = new frmGamesGL(kFolder, [&ran](MenuCommand command, frmGamesGL&) { ran.push_back(command); });
  menu->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

  const std::pair<const char*, const char*> names[] = {
      {"imgNewG", "New Game"}, {"imgNetG", "Play a Map"}, {"imgLoadG", "Load Game"},
      {"imgAboutG", "About"},  {"imgExitG", "Exit"},
  };
  for (const auto& [element, name] : names) {
    QWidget* item = menu->findChild<QWidget*>(element);
    ASSERT_NE(item, nullptr) << element;
    EXPECT_EQ(item->accessibleName().toStdString(), name);
    const QString picture = QStringLiteral("menu/") + QLatin1String(element) + QStringLiteral("-0.png");
    const auto [shown, composed] = ShownAndComposed(*menu, *item, QStringLiteral("pictures/en/") + picture);
    EXPECT_EQ(shown, composed) << element;
    EXPECT_NE(shown, ShownAndComposed(*menu, *item, QStringLiteral("pictures/") + picture).second) << element;
  }

  const std::pair<QString, MenuCommand> letters[] = {
      {"n", MenuCommand::NewGame}, {"P", MenuCommand::MapGame}, {"l", MenuCommand::LoadGame},
      {"A", MenuCommand::About},   {"e", MenuCommand::Exit},
  };
  for (const auto& [letter, command] : letters) {
    ran.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
    QApplication::sendEvent(menu, &press);
    ASSERT_EQ(ran.size(), 1u) << letter.toStdString();
    EXPECT_EQ(ran[0], command) << letter.toStdString();
  }
  ran.clear();
  for (const QString& russian : {QStringLiteral("Н"), QStringLiteral("И"), QStringLiteral("З"),
                                 QStringLiteral("О"), QStringLiteral("В")}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, russian);
    QApplication::sendEvent(menu, &press);
  }
  EXPECT_TRUE(ran.empty());
  delete menu;
}

}  // namespace
}  // namespace quorvane
