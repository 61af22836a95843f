/*
 * Checks a map description on its way to the file and back. DescriptionFileBytes turns typed text
 * into quoted Windows-1251 bytes; ReadDescriptionLines and ShownDescription turn the file into
 * text for display. SaveDescription also puts the current summary in place of a stored one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "SaveFolder.h"
#include "maps/MapDescription.h"
#include "saves/Windows1251.h"

namespace quorvane {
namespace {

using testing::CrLfLines;
using testing::SaveFolder;

const QString kSummary = "Оппонентов: 3, уровень: нормальный, планет: 27.\r\n";

// The description file's text as the editor writes it, in Windows-1251.
std::string Cp1251(const QString& text) {
  return DescriptionFileBytes(text).toStdString();
}

TEST(ShownDescription, RemovesQuotesAndEmptyLinesWithoutAFinalBreak) {
  // Quotes go first and empty lines after them, so a line of just two quotes disappears as well.
  const std::pair<QStringList, QString> cases[] = {
      {{"\"Первая строка", "вторая строка\""}, "Первая строка\nвторая строка"},
      {{"\"Одна\""}, "Одна"},
      {{"\"Начало", "", "\"\"", "конец\""}, "Начало\nконец"},
      {{"\"\""}, ""},
      {{}, ""},
      {{"с \"кавычками\" внутри"}, "с кавычками внутри"},
  };
  for (const auto& [lines, shown] : cases) EXPECT_EQ(ShownDescription(lines), shown) << shown.toStdString();
}

TEST(ReadDescriptionLines, ReadsWindows1251LinesAndNothingOfAMissingFile) {
  SaveFolder folder;
  // The escapes are the Windows-1251 bytes of the word expected below. CR LF, a lone CR and a lone
  // LF each end a line here.
  folder.Write("maps/duel.qvo", "\"\xc4\xf3\xfd\xeb\xfc\r\nline two\rthree\nfour\"\r\n");
  EXPECT_THAT(ReadDescriptionLines(folder.Path() + "maps/duel.qvo"),
              ::testing::ElementsAre("\"Дуэль", "line two", "three", "four\""));
  EXPECT_THAT(ReadDescriptionLines(folder.Path() + "maps/none.qvo"), ::testing::IsEmpty());
  // Opening a pipe for reading normally waits for a writer, so a reader that did not turn it away
  // first would hang.
  ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path() + "maps/pipe.qvo").constData(), 0600), 0);
  EXPECT_THAT(ReadDescriptionLines(folder.Path() + "maps/pipe.qvo"), ::testing::IsEmpty());
}

TEST(DescriptionFileBytes, IsOneQuotedTrimmedValueEndedByCrLf) {
  EXPECT_EQ(Cp1251("  Дуэль  "), "\"\xc4\xf3\xfd\xeb\xfc\"\r\n");
  // The break at the end is trimmed, while those inside become CR LF.
  EXPECT_EQ(
      Cp1251(kSummary + "Два мира\nрядом\n"),
      Windows1251().FromUtf8("\"Оппонентов: 3, уровень: нормальный, планет: 27.\r\nДва мира\r\nрядом\"\r\n"));
  EXPECT_EQ(Cp1251(""), "\"\"\r\n");
}

TEST(DescriptionFileBytes, ReadsBackAsTheTypedText) {
  SaveFolder folder;
  // Has no quotes, empty lines or outer blanks, since those would not come back.
  const QString typed = "Оппонентов: 2, уровень: легкий, планет: 12.\nДва мира рядом.\nСпешите!";
  folder.Write("maps/duel.qvo", Cp1251(typed));
  EXPECT_EQ(ShownDescription(ReadDescriptionLines(folder.Path() + "maps/duel.qvo")), typed);
}

TEST(SaveDescription, PutsTheEditedMapsSummaryInPlaceOfTheStoredOne) {
  // The opening word is matched regardless of case, and a text without a stored summary gets none
  // added.
  const std::pair<QStringList, QString> cases[] = {
      {{"\"Оппонентов: 1, уровень: легкий, планет: 9.", "Старое описание\""},
       "Оппонентов: 3, уровень: нормальный, планет: 27.\nСтарое описание"},
      {{"\"оППОНЕНТОВ: 5", "\""}, "Оппонентов: 3, уровень: нормальный, планет: 27."},
      // Only a line that begins with the quote is the stored summary.
      {{"\"Описание", "Оппонентов: 1\""}, "Описание\nОппонентов: 1"},
      {{"\"Просто текст\""}, "Просто текст"},
  };
  for (const auto& [lines, shown] : cases)
    EXPECT_EQ(SaveDescription(lines, kSummary), shown) << shown.toStdString();
}

}  // namespace
}  // namespace quorvane
