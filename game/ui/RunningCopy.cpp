#include "RunningCopy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <cstdio>

namespace quorvane {

namespace {
// A line longer than any path is no message of ours.
constexpr qint64 kLineLimit = 64 * 1024;
constexpr int kCallWaitMs = 3000;
}  // namespace

RunningCopyListener::RunningCopyListener(QString socket, Called called)
    : socket_(std::move(socket)), called_(std::move(called)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &RunningCopyListener::Accept);
}

bool RunningCopyListener::Listen() {
  if (server_.listen(socket_)) return true;
  QLocalServer::removeServer(socket_);
  return server_.listen(socket_);
}

void RunningCopyListener::Accept() {
  while (QLocalSocket* caller = server_.nextPendingConnection()) {
    connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
      if (!caller->canReadLine()) {
        if (caller->bytesAvailable() > kLineLimit) caller->abort();
        return;
      }
      const QString file = QString::fromUtf8(caller->readLine(kLineLimit)).chopped(1);
      caller->disconnectFromServer();
      if (called_) called_(file);
    });
  }
}

bool CallRunningCopy(const QString& socket, const QString& file) {
  QElapsedTimer waited;
  waited.start();
  QLocalSocket caller;
  // The running copy opens its socket once its first window is up; a start that close behind it
  // waits for that.
  for (;;) {
    caller.connectToServer(socket);
    if (caller.waitForConnected(kCallWaitMs)) break;
    if (waited.elapsed() >= kCallWaitMs) return false;
    QThread::msleep(50);
  }
  caller.write(file.toUtf8() + '\n');
  const bool sent = caller.waitForBytesWritten(kCallWaitMs);
  caller.disconnectFromServer();
  return sent;
}

int HandOverToRunningCopy(const SingleInstance& instance, const char* programName, const QString& file) {
  const QString said =
      CallRunningCopy(instance.socket, file)
          ? QCoreApplication::translate("RunningCopy", "уже запущена; её окно выведено вперёд")
          : QCoreApplication::translate("RunningCopy", "уже запущена, но не отвечает");
  std::fprintf(stderr, "%s: %s\n", programName, said.toLocal8Bit().constData());
  return 0;
}

void RaiseWorkingWindow() {
  // One working window has no parent window (menu, settings, about screen or game window); the
  // others shown belong to it. Each comes forward, the working one and then a modal one last, so
  // that the one the player acts in ends on top with the focus.
  QWidget* working = nullptr;
  const auto forward = [](QWidget* window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
  };
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (!window->isVisible() && !window->isMinimized()) continue;
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) continue;
    if (window->parentWidget() == nullptr && type != Qt::Tool && working == nullptr)
      working = window;
    else
      forward(window);
  }
  QWidget* active = QApplication::activeModalWidget();
  if (active == nullptr) active = working;
  if (working != nullptr && working != active) forward(working);
  if (active == nullptr) return;
  forward(active);
  active->activateWindow();
}

}  // namespace quorvane
