/*
 * Runs the zip and unzip commands found on the search path and lets a test skip itself where
 * either is absent.
 */
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace quorvane::testing {

// Runs Info-ZIP's zip or unzip in a folder; the standard output, or nothing when it failed.
inline std::optional<QByteArray> RunInfoZip(const QString& program, const QStringList& arguments,
                                            const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(QStandardPaths::findExecutable(program), arguments);
  // A program that could not be started also ends here, as does one running longer than 30
  // seconds.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

inline bool HasInfoZip() {
  return !QStandardPaths::findExecutable("zip").isEmpty() &&
         !QStandardPaths::findExecutable("unzip").isEmpty();
}

}  // namespace quorvane::testing

// Belongs directly in the test's body, because GTEST_SKIP returns from the function it stands in.
#define SKIP_WITHOUT_INFO_ZIP() \
  if (!::quorvane::testing::HasInfoZip()) GTEST_SKIP() << "Info-ZIP's zip and unzip are not installed"
