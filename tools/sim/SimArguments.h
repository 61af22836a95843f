#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <string>

namespace quorvane::sim {

// Ends the run with exit code 2 and its message as the one line on stderr.
struct BadArguments {
  std::string message;
};

// The options of one subcommand, read with QCommandLineParser, each with its --help and --version.
class CommandLine {
 public:
  CommandLine(std::string usage, std::string description);

  void Add(const char* name, const char* valueName, const char* description);
  // Reads the arguments after the subcommand. False when --help or --version was asked for: its
  // text is printed and the run is over.
  bool Parse(const QStringList& arguments);

  bool Has(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
  std::string Text(const char* name) const { return parser_.value(QString::fromLatin1(name)).toStdString(); }
  std::string Required(const char* name) const;
  long long Number(const char* name, long long fallback, long long low, long long high) const;

 private:
  std::string usage_;
  std::string description_;
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
};

// "quorvane-sim " and the version the build was made from.
std::string VersionText();

// The arguments after the subcommand.
QStringList ArgumentsAfterCommand(int argc, char** argv);

}  // namespace quorvane::sim
