#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "LocalSocket.h"
#include "SingleInstance.h"

class QSocketNotifier;

namespace quorvane {

// The copy that holds the program's lock listens on its socket; a second start connects, sends one
// line (a file to open, or nothing) and ends. Each line received runs called(file); a caller that
// says nothing or too much keeps no one waiting.
class RunningCopyListener final : public QObject {
  Q_OBJECT

 public:
  using Called = std::function<void(const QString& file)>;
  RunningCopyListener(QString socket, Called called);
  ~RunningCopyListener() override;

  // Starts listening; a socket left behind by a copy that died is replaced (the lock is ours). False
  // when the socket cannot be made: the program runs on, only not reachable.
  bool Listen();

 private:
  void Accept();

  QString socket_;
  Called called_;
  LocalSocket listening_;
  std::unique_ptr<QSocketNotifier> waiting_;
};

// The second start's side: asks the copy listening on socket to come forward and open file (empty
// for none). It waits a little for a copy still starting; false when none answered.
bool CallRunningCopy(const QString& socket, const QString& file);

// What a second start does: calls the running copy and says so in one line on standard error.
// Returns the exit code, 0: the program is running, whether or not it answered.
int HandOverToRunningCopy(const SingleInstance& instance, const char* programName, const QString& file);

// Brings the program's working window forward: the open modal window if any, else the last shown
// visible top-level window; a minimised one is restored first. Nothing when no window is open.
void RaiseWorkingWindow();

}  // namespace quorvane
