#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

namespace quorvane {

// A local (AF_UNIX) stream socket's descriptor, closed with the object. Every descriptor is
// non-blocking and closed on exec, so neither side ever waits on the other unbounded.
class LocalSocket {
 public:
  LocalSocket() = default;
  LocalSocket(LocalSocket&& other) noexcept;
  LocalSocket& operator=(LocalSocket&& other) noexcept;
  LocalSocket(const LocalSocket&) = delete;
  LocalSocket& operator=(const LocalSocket&) = delete;
  ~LocalSocket();

  // Whether path fits a socket address whole; a longer one would name another socket.
  static bool Fits(const QByteArray& path);

  // Listens on path, which only this user may connect to; a file left in its place (a socket whose
  // program died) is replaced. Invalid when the path does not fit or cannot be bound.
  static LocalSocket Listen(const QByteArray& path);
  // The next caller waiting on this listening socket; invalid when none waits.
  LocalSocket Accept() const;
  // Connected to the socket listening on path; invalid when none listens there (yet).
  static LocalSocket Connect(const QByteArray& path);

  // Appends what has arrived to into, a piece at a time; false once the peer has hung up or the
  // socket failed.
  bool Read(QByteArray& into) const;
  // Sends all of data by deadline; false when the peer is gone or too slow.
  bool Send(const QByteArray& data, QDeadlineTimer deadline) const;

  bool valid() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }

 private:
  explicit LocalSocket(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace quorvane
