// The about screen's credits in the language of the texts, with the Russian ones to fall back on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>
#include <optional>

#include "shell/AboutLayout.h"
#include "shell/frmAbout.h"
#include "support/EnglishTranslation.h"

namespace quorvane {
namespace {

// The screen stands on the stack, so closing it must not delete it. Callers that want English
// credits install the translation before this call. Each call also checks that the viewport's
// accessible name is the whole credits text.
QString CreditsOf(const QString& programFolder) {
  frmAbout about(programFolder, [] {});
  about.setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(about.Viewport()->accessibleName(), about.Credits().toPlainText());
  return about.Credits().toPlainText();
}

// The Russian text is read before `english` exists, because that object then lives to the end of
// the test.
TEST(AboutScreenLanguage, TheShippedCreditsOfEachLanguage) {
  const QString russian = CreditsOf(QStringLiteral(QUORVANE_PROGRAM_DIR));
  EXPECT_TRUE(russian.contains(QString::fromUtf8("Спасибо, что играете!")));
  const testing::EnglishTranslation english;
  ASSERT_TRUE(english.Loaded());
  const QString translated = CreditsOf(QStringLiteral(QUORVANE_PROGRAM_DIR));
  EXPECT_TRUE(translated.contains("Thank you for playing!"));
  EXPECT_TRUE(translated.contains("version " QUORVANE_VERSION));
}

// One row of the table: the RTF written to each file, and in `shown` the plain text expected back,
// empty when neither file exists.
struct CreditsCase {
  const char* name;
  bool english;             // the English translation is installed
  const char* russianFile;  // nullptr: no such file
  const char* englishFile;
  const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const CreditsCase& credits, std::ostream* out) {
  *out << credits.name;
}

class CreditsByLanguage : public ::testing::TestWithParam<CreditsCase> {};

TEST_P(CreditsByLanguage, AreChosenWithTheRussianToFallBackOn) {
  const CreditsCase& credits = GetParam();
  // The optional holds the translation until the test ends, past the CreditsOf call, and stays
  // empty for the Russian case.
  std::optional<testing::EnglishTranslation> english;
  if (credits.english) english.emplace();
  QTemporaryDir folder;
  const QString path = folder.path() + "/";
  QDir().mkpath(path + "maps");
  const auto put = [&path](const QString& name, const char* rtf) {
    if (rtf == nullptr) return;
    QFile file(path + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
  };
  put(kCreditsFile, credits.russianFile);
  put(QString::fromLatin1(kTranslatedCreditsFile).arg("en"), credits.englishFile);
  EXPECT_EQ(CreditsOf(path), QString::fromUtf8(credits.shown));
}

// The case name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    AboutScreen, CreditsByLanguage,
    ::testing::Values(
        CreditsCase{"EnglishBesideRussian", true, R"({\rtf1 Russian})", R"({\rtf1 English})", "English"},
        CreditsCase{"NoEnglishFile", true, R"({\rtf1 Russian})", nullptr, "Russian"},
        CreditsCase{"EnglishOnly", true, nullptr, R"({\rtf1 English})", "English"},
        CreditsCase{"NeitherFile", true, nullptr, nullptr, ""},
        CreditsCase{"RussianReadsNoEnglish", false, R"({\rtf1 Russian})", R"({\rtf1 English})", "Russian"}),
    [](const ::testing::TestParamInfo<CreditsCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvane
