/*
 * Reads one subcommand's options and turns bad input into BadArguments. A caller names its options
 * with Add, calls Parse once, and only then asks for values through Has, Text, Required or Number.
 * Parse also answers the help and version options itself, in which case the caller has nothing
 * left to do.
 */
#include "SimArguments.h"

#include <charconv>
#include <iostream>

namespace quorvane::sim {

CommandLine::CommandLine(std::string usage, std::string description)
    : usage_(std::move(usage)),
      description_(std::move(description)),
      help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")),
      version_(QStringLiteral("version"), QStringLiteral("Shows the version.")) {
  parser_.addOption(help_);
  parser_.addOption(version_);
}

void CommandLine::Add(const char* name, const char* valueName, const char* description) {
  parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description),
                                       QString::fromLatin1(valueName)));
}

bool CommandLine::Parse(const QStringList& arguments) {
  // The parser skips the first entry, the program's name.
  if (!parser_.parse(QStringList{QStringLiteral("quorvane-sim")} + arguments)) {
    // parse() only reports an error, so the message can travel in the exception and the caller
    // decides how the program exits.
    throw BadArguments{parser_.errorText().toStdString()};
  }
  if (parser_.isSet(help_)) {
    // Qt's own text without its usage line, which would name the program's path.
    const QString options = parser_.helpText();
    std::cout << "usage: " << usage_ << "\n\n"
              << description_ << "\n\n"
              << options.mid(options.indexOf(QStringLiteral("Options:"))).toStdString();
    return false;
  }
  if (parser_.isSet(version_)) {
    std::cout << VersionText() << '\n';
    return false;
  }
  // Checked after help and version, so those still answer when a stray argument is present.
  if (!parser_.positionalArguments().isEmpty()) {
    throw BadArguments{"unexpected argument " + parser_.positionalArguments().front().toStdString()};
  }
  return true;
}

std::string CommandLine::Required(const char* name) const {
  if (!Has(name)) throw BadArguments{std::string("--") + name + " is required"};
  return Text(name);
}

// The fallback is returned without a range check, so a caller may pass one outside low to high.
long long CommandLine::Number(const char* name, long long fallback, long long low, long long high) const {
  if (!Has(name)) return fallback;
  const std::string text = Text(name);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x", an empty value and "+5" are refused, and a value
  // too large for long long sets the error.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    throw BadArguments{std::string("--") + name + " takes a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high)};
  }
  return value;
}

std::string VersionText() {
  return std::string("quorvane-sim ") + QUORVANE_VERSION;
}

QStringList ArgumentsAfterCommand(int argc, char** argv) {
  QStringList arguments;
  // Skips the program's name and the subcommand; with neither given the list is empty.
  for (int i = 2; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

}  // namespace quorvane::sim
