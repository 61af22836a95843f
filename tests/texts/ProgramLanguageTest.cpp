/*
 * Checks how the program's language is chosen, first as a plain function and then in a running
 * program. LanguageFor gets the name of the messages locale and the list of preferred languages
 * and must pick Russian or English. The second test starts the probe program under chosen locale
 * variables and compares the two lines it prints, one of our texts and one of Qt's. It needs a
 * process of its own for each case, since the probe installs its translations once, at start.
 */
#include <gmock/gmock.h>

#include <QProcess>

#include "texts/ProgramLanguage.h"

namespace quorvane {
namespace {

TEST(ProgramLanguage, FirstLanguageWithTextsWinsAndTheCLocaleKeepsRussian) {
  const ProgramLanguage ru = ProgramLanguage::Russian;
  const ProgramLanguage en = ProgramLanguage::English;
  // Each case is the messages locale, the languages in order of preference and the choice
  // expected. A C locale decides before the list is looked at. Otherwise the first Russian or
  // English entry wins, so "de", "en", "ru" gives English even under ru_RU, and a list with
  // neither, or an empty one, gives English.
  const std::tuple<QString, QStringList, ProgramLanguage> cases[] = {
      {"C", {"C"}, ru},
      {"POSIX", {"C"}, ru},
      {"", {"C"}, ru},
      // LANGUAGE=de beside C or C.UTF-8: Qt lists German, gettext ignores LANGUAGE in the C locale.
      {"C", {"de", "de-Latn-DE", "de-DE"}, ru},
      {"C.UTF-8", {"de", "de-Latn-DE", "de-DE"}, ru},
      {"ru_RU.UTF-8", {"ru-RU", "ru-Cyrl-RU", "ru"}, ru},
      {"ru_UA.UTF-8", {"ru-UA", "ru-Cyrl-UA"}, ru},
      {"en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, en},
      {"en_GB.UTF-8", {"en-GB", "en-Latn-GB", "en"}, en},
      {"de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, en},
      {"uk_UA.UTF-8", {"uk-UA", "uk-Cyrl-UA", "uk"}, en},
      // LANGUAGE=fr:ru and de:en:ru: the first language that has texts.
      {"en_GB.UTF-8", {"fr", "fr-Latn-FR", "fr-FR", "ru", "ru-Cyrl-RU", "ru-RU"}, ru},
      {"ru_RU.UTF-8", {"de", "en", "ru"}, en},
      {"ru_RU", {"ru_RU"}, ru},
      {"de_DE", {}, en},
  };
  for (const auto& [messages, languages, expected] : cases) {
    // Several cases share a locale name, so the trace gives the languages too.
    SCOPED_TRACE((messages + " " + languages.join(",")).toStdString());
    EXPECT_EQ(LanguageFor(messages, languages), expected);
  }
}

// A program started under the locale variables reads our texts and Qt's own in its language.
TEST(ProgramLanguage, TheSystemLocaleChoosesTheTranslations) {
  const QString russian = QStringLiteral("Ход независимых\nВыделить всё\n");
  const QString english = QStringLiteral("Independents' turn\nSelect All\n");
  // C and POSIX keep the original Russian, Qt's own texts with it.
  const QString original = russian;
  // LC_ALL goes before LC_MESSAGES, and that before LANG: German in LANG does not count beside
  // LC_ALL=C. No variables at all means the C locale.
  const std::pair<QStringList, QString> cases[] = {
      {{"LANG=C"}, original},
      {{"LANG=POSIX"}, original},
      {{"LANG=C.UTF-8", "LANGUAGE=de"}, original},
      {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, original},
      {{"LC_MESSAGES=POSIX", "LANG=de_DE.UTF-8", "LANGUAGE=de"}, original},
      {{}, original},
      {{"LANG=ru_RU.UTF-8"}, russian},
      {{"LANG=en_US.UTF-8"}, english},
      {{"LANG=de_DE.UTF-8"}, english},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:ru"}, russian},
      {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, english},
  };
  for (const auto& [variables, expected] : cases) {
    SCOPED_TRACE(variables.join(" ").toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment stays, but the locale variables of the machine that runs the
    // test must go, or they would mix with the case's own. keys() returns a separate list, so
    // removing entries does not disturb the loop.
    for (const QString& name : environment.keys())
      if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_")) environment.remove(name);
    // Splits at the first "=": "LANG=C.UTF-8" gives the name LANG and the value C.UTF-8.
    for (const QString& variable : variables)
      environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QUORVANE_LANGUAGE_PROBE), {});
    // This also fails when the probe cannot be started, and ends the test there, before output
    // that never came is compared.
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), expected);
  }
}

}  // namespace
}  // namespace quorvane
