/*
 * Chooses between Russian and English and installs the translator that goes with the choice.
 * InstallTranslations asks SystemLanguage, which gathers the environment and the system's
 * languages and leaves the decision to LanguageFor, whose result depends on its arguments alone.
 * The application object must exist before translators are installed, since it owns them.
 */
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvane {

namespace {

// Loads a translation file into a translator that lives as long as the application.
void Install(const QString& fileName, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(fileName, folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// "C", "POSIX", "C.UTF-8" and the like, or nothing.
bool IsCLocale(const QString& locale) {
  // Cuts the codeset and the modifier, so "C.UTF-8" becomes "C" while "en_US.UTF-8" becomes
  // "en_US" and is no C locale.
  const QString base = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}

}  // namespace

ProgramLanguage LanguageFor(const QString& messagesLocale, const QStringList& uiLanguages) {
  if (IsCLocale(messagesLocale)) return ProgramLanguage::Russian;
  for (const QString& tag : uiLanguages) {
    // Tags may use either separator: "en-US" and "en_US" both give "en". Other languages are
    // passed over, so de-DE, ru-RU, en-US gives Russian.
    const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("ru")) return ProgramLanguage::Russian;
    if (language == QLatin1String("en")) return ProgramLanguage::English;
  }
  return ProgramLanguage::English;
}

ProgramLanguage SystemLanguage() {
  QString messagesLocale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messagesLocale = qEnvironmentVariable(variable);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (!messagesLocale.isEmpty()) break;
  }
  return LanguageFor(messagesLocale, QLocale::system().uiLanguages());
}

ProgramLanguage InstallTranslations(const QString& shippedFolder) {
  const ProgramLanguage language = SystemLanguage();
  if (language == ProgramLanguage::English)
    Install(QStringLiteral("quorvane_en"), shippedFolder + QStringLiteral("translations"));
  else
    Install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return language;
}

}  // namespace quorvane
