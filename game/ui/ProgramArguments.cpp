#include "ProgramArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace quorvane {

namespace {
void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}
}  // namespace

ProgramArguments ReadProgramArguments(int argc, char** argv, const char* programName,
                                      const QString& description, const QString& whatOpens) {
  const QString program = QString::fromLatin1(programName);
  QStringList arguments{program};
  for (int i = 1; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));

  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("ProgramArguments", "Показать эту справку."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QCoreApplication::translate("ProgramArguments", "Показать версию."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("FILE.qvm"), whatOpens, QStringLiteral("[FILE.qvm]"));
  // Qt's own options (-platform, -session from a session manager, ...) pass on to the application.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style", "stylesheet",
        "session", "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  ProgramArguments read;
  const auto finish = [&read](int exitCode) {
    read.finished = true;
    read.exitCode = exitCode;
    return read;
  };
  if (!parser.parse(arguments)) {
    Print(stderr, program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n'));
    return finish(2);
  }
  if (parser.isSet(help)) {
    // Qt's own text without its usage line, which would name the program's path.
    const QString options = parser.helpText();
    Print(stdout, QCoreApplication::translate("ProgramArguments", "Использование: %1 [ПАРАМЕТРЫ] [FILE.qvm]")
                          .arg(program) +
                      QStringLiteral("\n\n") + description + QStringLiteral("\n\n") +
                      options.mid(options.indexOf(QStringLiteral("Options:"))));
    return finish(0);
  }
  if (parser.isSet(version)) {
    Print(stdout, program + QLatin1Char(' ') + QStringLiteral(QUORVANE_VERSION) + QLatin1Char('\n'));
    return finish(0);
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    Print(stderr,
          program + QStringLiteral(": ") +
              QCoreApplication::translate("ProgramArguments", "можно открыть только один файл карты") +
              QLatin1Char('\n'));
    return finish(2);
  }
  if (!files.isEmpty()) read.mapFile = QFileInfo(files.front()).absoluteFilePath();
  return read;
}

}  // namespace quorvane
