#pragma once

#include <QString>
#include <functional>

namespace quorvane {

// What a program was started with: --help, --version, or at most one map package to open.
struct ProgramArguments {
  bool finished = false;  // --help, --version or bad arguments: printed, the run is over
  int exitCode = 0;       // of a finished run: 0, or 2 for bad arguments
  QString mapFile;        // the package to open, an absolute path; empty for none
};

// A program's own lines of its --help, as source texts of context for the translation (marked with
// QT_TRANSLATE_NOOP): its one line, and what a FILE.qvm does.
struct ProgramHelp {
  const char* context;
  const char* description;
  const char* whatOpens;
};

// Reads the arguments. A start that prints nothing makes no application object, so --help and
// --version need no display; what is printed (help and version to standard output, bad arguments to
// standard error in one line) speaks the system's language: speakSystemLanguage installs its
// translations into the core application object made just for that, when there is none yet.
ProgramArguments ReadProgramArguments(int argc, char** argv, const char* programName, const ProgramHelp& help,
                                      const std::function<void()>& speakSystemLanguage);

}  // namespace quorvane
