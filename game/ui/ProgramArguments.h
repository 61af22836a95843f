#pragma once

#include <QString>

namespace quorvane {

// What a program was started with: --help, --version, or at most one map package to open.
struct ProgramArguments {
  bool finished = false;  // --help, --version or bad arguments: printed, the run is over
  int exitCode = 0;       // of a finished run: 0, or 2 for bad arguments
  QString mapFile;        // the package to open, an absolute path; empty for none
};

// Reads the arguments without any application object, so --help and --version need no display.
// Help and version go to standard output; bad arguments to standard error in one line.
// description is the program's one line for --help; whatOpens says what a FILE.qvm does.
ProgramArguments ReadProgramArguments(int argc, char** argv, const char* programName,
                                      const QString& description, const QString& whatOpens);

}  // namespace quorvane
