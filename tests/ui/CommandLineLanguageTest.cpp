/*
 * Starts both real programs as child processes under nine sets of locale variables and compares
 * exit codes and printed text with the Russian or the English wording. A table parallel to the
 * locale sets says which of the two languages is due. Of this process's own environment the child
 * gets PATH alone, so the locale of the machine running the tests cannot change the result.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace quorvane {
namespace {

struct ProgramRun {
  // Stays -1 when the program did not finish, which matches neither of the codes 0 and 2 the test
  // expects.
  int exitCode = -1;
  QString out;
  QString err;
};

// The real program with only the given locale variables and a private home, without a display.
ProgramRun Start(const QString& program, const QStringList& variables, const QStringList& arguments) {
  // Declared before the process, so the folder is removed only after the process object is gone.
  const QTemporaryDir home;
  // A default-made environment is empty and inherits nothing.
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  environment.insert("HOME", home.path());
  environment.insert("XDG_RUNTIME_DIR", home.path());
  // Split at the first '=': "LANG=C" gives the name "LANG" and the value "C".
  for (const QString& variable : variables)
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORVANE_PROGRAM_DIR) + program, arguments);
  // Also false when the program could not be started.
  if (!process.waitForFinished(20000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// What a program prints on its command line, in the language the locale picks (the C and POSIX
// locales keep the original Russian), for both programs; exit 0 for help and version, 2 for a bad
// argument.
TEST(CommandLineLanguage, HelpVersionAndBadArgumentsSpeakTheSystemsLanguage) {
  const QStringList locales[] = {
      {"LANG=ru_RU.UTF-8"},
      {"LANG=C"},
      {"LANG=POSIX", "LANGUAGE=en"},
      {},
      {"LANG=en_US.UTF-8"},
      {"LANG=de_DE.UTF-8"},
      {"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_GB.UTF-8"},
      {"LANG=en_US.UTF-8", "LANGUAGE=ru"},
      {"LC_ALL=ru_RU.UTF-8", "LANG=en_US.UTF-8"},
  };
  // Goes by index with locales. LC_MESSAGES beats LANG (entry 6), LANGUAGE beats LANG (7) and
  // LC_ALL beats LANG (8), but LANGUAGE=en counts for nothing under the POSIX locale (2).
  const bool english[] = {false, false, false, false, true, true, true, false, false};
  struct Texts {
    QString usage, options, badOption, twoFiles;
  };
  const Texts russian{"Использование: %1 [ПАРАМЕТРЫ] [FILE.qvm]\n\n",
                      "\n\nПараметры:\n  -h, --help  Показать эту справку.",
                      "%1: Неизвестный параметр «bogus».\n", "%1: можно открыть только один файл карты\n"};
  const Texts inEnglish{"Usage: %1 [OPTIONS] [FILE.qvm]\n\n", "\n\nOptions:\n  -h, --help  Show this help.",
                        "%1: Unknown option 'bogus'.\n", "%1: only one map file can be opened\n"};
  // In each pair the Russian line stands first, the English one second.
  const std::pair<QString, QString> programs[][2] = {
      {{"quorvane", "Quorvane — пошаговая космическая стратегия."},
       {"quorvane", "Quorvane — a turn-based space strategy game."}},
      {{"qvedit", "QVEdit — редактор карт игры Quorvane."},
       {"qvedit", "QVEdit — the map editor of Quorvane."}},
  };
  for (std::size_t i = 0; i < std::size(locales); ++i) {
    const Texts& texts = english[i] ? inEnglish : russian;
    for (const auto& both : programs) {
      const auto& [program, line] = both[english[i] ? 1 : 0];
      SCOPED_TRACE((program + " " + locales[i].join(' ')).toStdString());

      const ProgramRun help = Start(program, locales[i], {"--help"});
      EXPECT_EQ(help.exitCode, 0);
      // Compared as a beginning, so options listed after --help are left open.
      EXPECT_TRUE(help.out.startsWith(texts.usage.arg(program) + line + texts.options))
          << help.out.toStdString();
      EXPECT_EQ(help.err, "");

      const ProgramRun version = Start(program, locales[i], {"--version"});
      EXPECT_EQ(version.exitCode, 0);
      EXPECT_EQ(version.out, program + " " QUORVANE_VERSION "\n");
      EXPECT_EQ(version.err, "");

      const ProgramRun bad = Start(program, locales[i], {"--bogus"});
      EXPECT_EQ(bad.exitCode, 2);
      EXPECT_EQ(bad.out, "");
      EXPECT_EQ(bad.err, texts.badOption.arg(program));

      const ProgramRun two = Start(program, locales[i], {"a.qvm", "b.qvm"});
      EXPECT_EQ(two.exitCode, 2);
      EXPECT_EQ(two.err, texts.twoFiles.arg(program));
    }
  }
}

}  // namespace
}  // namespace quorvane
