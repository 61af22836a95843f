#include "RunningCopy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace quorvane {

namespace {
// A line longer than any path is no message of ours.
constexpr qsizetype kLineLimit = 64 * 1024;
constexpr int kCallWaitMs = 3000;
// Tokens are short printable words; anything else is no token.
constexpr qsizetype kTokenLimit = 1024;

QString ActivationToken(const QByteArray& line) {
  if (line.size() > kTokenLimit) return {};
  for (const char c : line) {
    if (c < 0x21 || c > 0x7e) return {};
  }
  return QString::fromLatin1(line);
}

// One caller of the running copy, read as its bytes arrive; it is hung up on once its two lines are
// in, once it sends too much, or when it hangs up itself.
class Caller final : public QObject {
 public:
  Caller(LocalSocket socket, const RunningCopyListener::Called& called, QObject* parent)
      : QObject(parent),
        socket_(std::move(socket)),
        notifier_(socket_.descriptor(), QSocketNotifier::Read),
        called_(called) {
    connect(&notifier_, &QSocketNotifier::activated, this, &Caller::ReadOn);
  }

 private:
  void ReadOn() {
    const bool open = socket_.Read(received_);
    const qsizetype fileEnd = received_.indexOf('\n');
    const qsizetype tokenEnd = fileEnd < 0 ? -1 : received_.indexOf('\n', fileEnd + 1);
    if (tokenEnd < 0 && open && received_.size() <= kLineLimit + kTokenLimit + 2) return;
    notifier_.setEnabled(false);
    socket_ = LocalSocket();
    deleteLater();
    if (fileEnd < 0 || fileEnd > kLineLimit || !called_) return;
    const QByteArray token = tokenEnd < 0 ? QByteArray() : received_.mid(fileEnd + 1, tokenEnd - fileEnd - 1);
    called_({QString::fromUtf8(received_.left(fileEnd)), ActivationToken(token)});
  }

  LocalSocket socket_;
  QSocketNotifier notifier_;
  const RunningCopyListener::Called& called_;
  QByteArray received_;
};
}  // namespace

RunningCopyListener::RunningCopyListener(QString socket, Called called)
    : socket_(std::move(socket)), called_(std::move(called)) {}

RunningCopyListener::~RunningCopyListener() {
  if (listening_.valid()) QFile::remove(socket_);
}

bool RunningCopyListener::Listen() {
  listening_ = LocalSocket::Listen(QFile::encodeName(socket_));
  if (!listening_.valid()) return false;
  waiting_ = std::make_unique<QSocketNotifier>(listening_.descriptor(), QSocketNotifier::Read);
  connect(waiting_.get(), &QSocketNotifier::activated, this, &RunningCopyListener::Accept);
  return true;
}

void RunningCopyListener::Accept() {
  for (LocalSocket caller = listening_.Accept(); caller.valid(); caller = listening_.Accept())
    new Caller(std::move(caller), called_, this);
}

bool CallRunningCopy(const QString& socket, const RunningCopyCall& call) {
  const QByteArray path = QFile::encodeName(socket);
  if (!LocalSocket::Fits(path)) return false;
  // The running copy opens its socket once its first window is up; a start that close behind it
  // waits for that.
  const QDeadlineTimer connecting(kCallWaitMs);
  LocalSocket caller;
  while (!(caller = LocalSocket::Connect(path)).valid()) {
    if (connecting.hasExpired()) return false;
    QThread::msleep(50);
  }
  return caller.Send(call.file.toUtf8() + '\n' + call.activationToken.toLatin1() + '\n',
                     QDeadlineTimer(kCallWaitMs));
}

int HandOverToRunningCopy(const SingleInstance& instance, const char* programName, const QString& file) {
  const QString said =
      CallRunningCopy(instance.socket, {file, qEnvironmentVariable("XDG_ACTIVATION_TOKEN")})
          ? QCoreApplication::translate("RunningCopy", "уже запущена; её окно выведено вперёд")
          : QCoreApplication::translate("RunningCopy", "уже запущена, но не отвечает");
  std::fprintf(stderr, "%s: %s\n", programName, said.toLocal8Bit().constData());
  return 0;
}

void RaiseWorkingWindow(const QString& activationToken) {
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
  // Qt's Wayland windows take the token from there on their next activation, and use it up.
  if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
  active->activateWindow();
}

}  // namespace quorvane
