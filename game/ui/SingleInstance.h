#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace quorvane {

// The program's lock in the user's runtime folder, kept for the program's life.
struct SingleInstance {
  std::unique_ptr<QLockFile> lock;  // null when not taken
  bool otherCopyRuns = false;       // a live copy holds the lock: this one ends
  QString problem;                  // why no lock could be taken otherwise (one English line)
};

// Takes the lock; a lock left by a copy that died is taken over. When the lock file cannot be
// made at all (a read-only runtime folder, a folder in its place), no copy is known to run and the
// program starts without the lock.
SingleInstance LockSingleInstance(const QString& programName);

// What start-up does with the lock: false when this copy ends; otherwise true, after telling
// standard error why no lock was taken if so.
bool MayStart(const SingleInstance& instance, const char* programName);

}  // namespace quorvane
