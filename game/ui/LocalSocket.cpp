#include "LocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

namespace quorvane {

namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// The address of path; Fits(path) holds.
sockaddr_un AddressOf(const QByteArray& path, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<std::size_t>(path.size()) + 1);
  return address;
}

// Polls for events until deadline; false when it passed or polling failed.
bool WaitFor(int fd, short events, QDeadlineTimer deadline) {
  for (;;) {
    pollfd wanted{fd, events, 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(deadline.remainingTime()));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

LocalSocket::LocalSocket(LocalSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LocalSocket::~LocalSocket() {
  if (fd_ >= 0) ::close(fd_);
}

bool LocalSocket::Fits(const QByteArray& path) {
  // A leading zero byte would name an abstract socket, one inside would cut the path short.
  return !path.isEmpty() && !path.contains('\0') &&
         static_cast<std::size_t>(path.size()) < sizeof(sockaddr_un::sun_path);
}

LocalSocket LocalSocket::Listen(const QByteArray& path) {
  if (!Fits(path)) return {};
  LocalSocket listening(::socket(AF_UNIX, SOCK_STREAM | kSocketFlags, 0));
  if (!listening.valid()) return {};
  // On Linux the socket's own mode becomes the bound file's, so the file is never open to others.
  if (::fchmod(listening.fd_, S_IRUSR | S_IWUSR) != 0) return {};
  socklen_t length = 0;
  const sockaddr_un address = AddressOf(path, length);
  const auto bind = [&] {
    return ::bind(listening.fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  };
  if (!bind()) {
    if (errno != EADDRINUSE || ::unlink(path.constData()) != 0 || !bind()) return {};
  }
  if (::listen(listening.fd_, SOMAXCONN) != 0) return {};
  return listening;
}

LocalSocket LocalSocket::Accept() const {
  for (;;) {
    const int caller = ::accept4(fd_, nullptr, nullptr, kSocketFlags);
    if (caller >= 0 || errno != EINTR) return LocalSocket(caller);
  }
}

LocalSocket LocalSocket::Connect(const QByteArray& path) {
  if (!Fits(path)) return {};
  LocalSocket caller(::socket(AF_UNIX, SOCK_STREAM | kSocketFlags, 0));
  if (!caller.valid()) return {};
  socklen_t length = 0;
  const sockaddr_un address = AddressOf(path, length);
  // A local connect completes at once or fails; a full queue (EAGAIN) counts as no answer yet.
  while (::connect(caller.fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    if (errno != EINTR) return {};
  }
  return caller;
}

bool LocalSocket::Read(QByteArray& into) const {
  // One chunk a call: a peer that never stops sending cannot hold the reader in here.
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got > 0) into.append(chunk, got);
    if (got >= 0) return got > 0;
    if (errno != EINTR) return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

bool LocalSocket::Send(const QByteArray& data, QDeadlineTimer deadline) const {
  qsizetype sent = 0;
  while (sent < data.size()) {
    // No SIGPIPE when the peer has gone: that is an answer of its own.
    const ssize_t put =
        ::send(fd_, data.constData() + sent, static_cast<std::size_t>(data.size() - sent), MSG_NOSIGNAL);
    if (put >= 0) {
      sent += put;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(fd_, POLLOUT, deadline)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace quorvane
