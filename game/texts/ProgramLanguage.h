#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// The languages the programs speak: Russian, their own, and the English translation.
enum class ProgramLanguage { Russian, English };

// The language for the messages locale (the first set of LC_ALL, LC_MESSAGES and LANG) and the
// languages in order of preference (QLocale::uiLanguages, which reads LANGUAGE too): the first of
// them that is Russian or English, English when none is. The C and POSIX locales (C.UTF-8 too, and
// none set at all) keep the original Russian whatever LANGUAGE says, as gettext ignores it there;
// Qt would take LANGUAGE beside C.UTF-8.
ProgramLanguage LanguageFor(const QString& messagesLocale, const QStringList& uiLanguages);

// The language of the running program's system.
ProgramLanguage SystemLanguage();

// Installs the translators of the system's language into the application: for English ours from
// shippedFolder's translations/, for Russian Qt's own texts in Russian. Gives the language; a
// missing translation file leaves those texts in the source language.
ProgramLanguage InstallTranslations(const QString& shippedFolder);

}  // namespace quorvane
