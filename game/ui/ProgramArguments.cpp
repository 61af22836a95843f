#include "ProgramArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace quorvane {

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

QString Translated(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

// The program's options, their descriptions in the language translated to when they are made.
struct Options {
  explicit Options(const ProgramHelp& texts)
      : help({QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("ProgramArguments", "Показать эту справку.")),
        version(QStringLiteral("version"),
                QCoreApplication::translate("ProgramArguments", "Показать версию.")) {
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE.qvm"), Translated(texts.context, texts.whatOpens),
                                 QStringLiteral("[FILE.qvm]"));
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
  }

  // Whether the run goes on: the arguments parse, ask for neither help nor version and name at most
  // one file.
  bool Parse(const QStringList& arguments) {
    parsed = parser.parse(arguments);
    return parsed && !parser.isSet(help) && !parser.isSet(version) &&
           parser.positionalArguments().size() <= 1;
  }

  QCommandLineParser parser;
  QCommandLineOption help;
  QCommandLineOption version;
  bool parsed = false;
};

}  // namespace

ProgramArguments ReadProgramArguments(int argc, char** argv, const char* programName, const ProgramHelp& help,
                                      const std::function<void()>& speakSystemLanguage) {
  const QString program = QString::fromLatin1(programName);
  QStringList arguments{program};
  for (int i = 1; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));

  ProgramArguments read;
  {
    Options options(help);
    if (options.Parse(arguments)) {
      const QStringList files = options.parser.positionalArguments();
      if (!files.isEmpty()) read.mapFile = QFileInfo(files.front()).absoluteFilePath();
      return read;
    }
  }

  // Something is printed. Translations need an application object: a core one needs no display and
  // is gone again before the program's own is made.
  int count = argc;
  std::unique_ptr<QCoreApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    application = std::make_unique<QCoreApplication>(count, argv);
    speakSystemLanguage();
  }
  Options options(help);
  options.Parse(arguments);
  const QCommandLineParser& parser = options.parser;
  read.finished = true;
  read.exitCode = 2;
  if (!options.parsed) {
    Print(stderr, program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n'));
  } else if (parser.isSet(options.help)) {
    // Qt's own text without its usage line, which would name the program's path.
    const QString text = parser.helpText();
    Print(stdout, QCoreApplication::translate("ProgramArguments", "Использование: %1 [ПАРАМЕТРЫ] [FILE.qvm]")
                          .arg(program) +
                      QStringLiteral("\n\n") + Translated(help.context, help.description) +
                      QStringLiteral("\n\n") + text.mid(text.indexOf(QStringLiteral("\n\n")) + 2));
    read.exitCode = 0;
  } else if (parser.isSet(options.version)) {
    Print(stdout, program + QLatin1Char(' ') + QStringLiteral(QUORVANE_VERSION) + QLatin1Char('\n'));
    read.exitCode = 0;
  } else {
    Print(stderr,
          program + QStringLiteral(": ") +
              QCoreApplication::translate("ProgramArguments", "можно открыть только один файл карты") +
              QLatin1Char('\n'));
  }
  return read;
}

}  // namespace quorvane
