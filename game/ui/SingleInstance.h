#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace quorvane {

// The program's lock in the user's runtime folder, kept for the program's life, and the local
// socket beside it on which the copy that holds the lock is asked to come forward.
struct SingleInstance {
  std::unique_ptr<QLockFile> lock;  // null when not taken
  bool otherCopyRuns = false;       // a live copy holds the lock: this one ends
  QString problem;                  // why no lock could be taken otherwise (one English line)
  QString socket;                   // the running copy's socket, whoever holds the lock
};

// The lock file and the socket of the copy of a program in programFolder: copies in other folders
// (a second portable copy, the installed one) have their own and run side by side.
struct InstancePaths {
  QString lock;
  QString socket;
};
InstancePaths InstancePathsOf(const QString& programName, const QString& programFolder);

// The folder of the running executable, links resolved; known before any QCoreApplication.
QString RunningExecutableFolder();

// Takes the lock; a lock left by a copy that died is taken over. When the lock file cannot be
// made at all (a read-only runtime folder, a folder in its place), no copy is known to run and the
// program starts without the lock.
SingleInstance LockSingleInstance(const QString& programName,
                                  const QString& programFolder = RunningExecutableFolder());

// What start-up does with the lock: false when this copy ends; otherwise true, after telling
// standard error why no lock was taken if so.
bool MayStart(const SingleInstance& instance, const char* programName);

}  // namespace quorvane
