#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "LocalSocket.h"
#include "SingleInstance.h"

class QSocketNotifier;

namespace quorvane {

// What a second start asks of the running copy.
struct RunningCopyCall {
  QString file;  // a package to open; empty for none
  // The desktop's leave for the running copy to come forward (Wayland's XDG_ACTIVATION_TOKEN,
  // which the launcher gave the second start); empty for none.
  QString activationToken;
};

// The copy that holds the program's lock listens on its socket; a second start connects, sends two
// lines (the file, then the activation token) and ends. Each call received runs called(call); a
// caller that sends the file's line alone and hangs up is heard too. A caller that says nothing or
// too much keeps no one waiting.
class RunningCopyListener final : public QObject {
  Q_OBJECT

 public:
  using Called = std::function<void(const RunningCopyCall& call)>;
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

// The second start's side: asks the copy listening on socket to come forward and open the call's
// file. It waits a little for a copy still starting; false when none answered.
bool CallRunningCopy(const QString& socket, const RunningCopyCall& call);

// What a second start does: calls the running copy with file and the activation token it was
// started with, and says so in one line on standard error. Returns the exit code, 0: the program
// is running, whether or not it answered.
int HandOverToRunningCopy(const SingleInstance& instance, const char* programName, const QString& file);

// Brings the program's working window forward: the open modal window if any, else the last shown
// visible top-level window; a minimised one is restored first. Nothing when no window is open. On
// Wayland a window comes forward only with an activation token from the desktop (the one a second
// start was launched with); without one the desktop may only mark the window as asking for attention.
void RaiseWorkingWindow(const QString& activationToken);

}  // namespace quorvane
