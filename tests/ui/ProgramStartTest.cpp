/*
 * Checks what happens around a program's start: the lock that makes a second copy notice the
 * first, the socket over which it hands on its file and activation token, the reading of
 * arguments, the portable settings file and the icons. The locks and sockets lie in the folder
 * named by XDG_RUNTIME_DIR, so a test sets that variable to a fresh folder before it takes a lock.
 * A listener gets its calls through the event loop, which is why the tests wait with QTRY macros
 * rather than compare at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "files/ProgramFolder.h"
#include "files/SettingsLocation.h"
#include "ui/LocalSocket.h"
#include "ui/ProgramArguments.h"
#include "ui/RunningCopy.h"
#include "ui/SingleInstance.h"
#include "ui/WindowPictures.h"

namespace quorvane {
namespace {

// A private runtime folder for the locks and sockets of one test.
struct RuntimeFolder {
  // The folder exists before this body runs, since members are initialised first. The variable
  // stays set afterwards, so a test that needs the folder makes its own.
  RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8()); }
  QTemporaryDir dir;
};

// The lock is tied to the program's name and its folder together: the same name in two folders
// gives two locks and two sockets.
TEST(SingleInstanceTest, CopiesInOtherFoldersRunSideBySide) {
  const RuntimeFolder runtime;
  const QTemporaryDir here;
  const QTemporaryDir elsewhere;
  SingleInstance first = LockSingleInstance("kit-test", here.path());
  ASSERT_NE(first.lock, nullptr);
  // A trailing slash must not make the folder count as another one.
  EXPECT_TRUE(LockSingleInstance("kit-test", here.path() + "/").otherCopyRuns);  // the same copy
  const SingleInstance other = LockSingleInstance("kit-test", elsewhere.path());
  EXPECT_NE(other.lock, nullptr);
  EXPECT_NE(other.socket, first.socket);
  // Lock and socket lie side by side in the runtime folder.
  EXPECT_EQ(QFileInfo(first.socket).absolutePath(), QFileInfo(runtime.dir.path()).absoluteFilePath());
  // Without ".socket" (7 characters) and ".lock" (5 characters) both paths must be the same.
  EXPECT_EQ(first.socket.chopped(7), InstancePathsOf("kit-test", here.path()).lock.chopped(5));
}

// A running copy of the kit's test program, listening, with the calls it received.
struct ListeningCopy {
  // The order of the members matters: the runtime folder has to be set before the lock is taken,
  // the lock gives the listener its socket path, and the received calls must exist before and
  // outlive the listener that adds to them.
  const RuntimeFolder runtime;
  const QTemporaryDir folder;
  const SingleInstance running = LockSingleInstance("kit-test", folder.path());
  std::vector<RunningCopyCall> received;
  // Making the listener does not open the socket; a test calls Listen() itself and can prepare the
  // folder first.
  RunningCopyListener listener{running.socket,
                               [this](const RunningCopyCall& call) { received.push_back(call); }};
};

// Sends the four combinations of file and token, present or empty, over one listener, so a call
// must also leave it ready for the next.
TEST(RunningCopyTest, ASecondStartHandsItsFileAndActivationTokenToTheRunningCopy) {
  ListeningCopy copy;
  // A socket left by a copy that died does not keep the next one from listening.
  QFile leftOver(copy.running.socket);
  ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();
  ASSERT_TRUE(copy.listener.Listen());

  const std::vector<RunningCopyCall> calls = {
      {QString(), QString()},
      {"/карты/дуэль 2.qvm", QString()},
      {QString(), "kwin-1234_TIME0"},
      {"/карты/дуэль.qvm", "b5e2f6c0-33a1-4f0e-9d2c-7a1e5c0d8f41"},
  };
  for (const RunningCopyCall& call : calls) {
    ASSERT_TRUE(CallRunningCopy(copy.running.socket, call));
    // The distance from the first call gives the count expected so far: for the third call 2 + 1 =
    // 3. This needs the loop variable to be a reference into the vector.
    QTRY_COMPARE(copy.received.size(), static_cast<std::size_t>(&call - calls.data() + 1));
    EXPECT_EQ(copy.received.back().file, call.file);
    EXPECT_EQ(copy.received.back().activationToken, call.activationToken);
  }
}

// A caller that sends the file's line alone (as an earlier version did) is heard; a token that is
// no printable word is dropped and the file still opens.
TEST(RunningCopyTest, AFileAloneOrWithABadTokenIsStillHeard) {
  ListeningCopy copy;
  ASSERT_TRUE(copy.listener.Listen());
  const QByteArray path = QFile::encodeName(copy.running.socket);
  // In turn: no token line, a token with a blank in it, a token of 2000 characters, and a token
  // line without its newline.
  const QByteArray sent[] = {
      "/карты/один.qvm\n",
      "/карты/два.qvm\nwith blank\n",
      "/карты/три.qvm\n" + QByteArray(2000, 't') + "\n",
      "/карты/четыре.qvm\nunfinished",
  };
  for (const QByteArray& bytes : sent) {
    const LocalSocket caller = LocalSocket::Connect(path);
    ASSERT_TRUE(caller.valid());
    ASSERT_TRUE(caller.Send(bytes, QDeadlineTimer(1000)));
  }
  QTRY_COMPARE(copy.received.size(), 4u);
  QStringList files;
  for (const RunningCopyCall& call : copy.received) {
    files << call.file;
    EXPECT_EQ(call.activationToken, QString()) << call.file.toStdString();
  }
  // Sorted on both sides, because the order in which the four connections are heard is not part of
  // the rule.
  files.sort();
  QStringList expected{"/карты/один.qvm", "/карты/два.qvm", "/карты/три.qvm", "/карты/четыре.qvm"};
  expected.sort();
  EXPECT_EQ(files, expected);
}

// Three callers misbehave in different ways while a proper one calls: one sends nothing and stays
// connected, one leaves in the middle of its line, one sends 102401 bytes. Just the proper call
// may reach the callback.
TEST(RunningCopyTest, CallersThatSayNothingOrTooMuchKeepNoOneWaiting) {
  const RuntimeFolder runtime;
  const QTemporaryDir folder;
  const SingleInstance running = LockSingleInstance("kit-test", folder.path());
  std::vector<QString> received;
  RunningCopyListener listener(running.socket,
                               [&received](const RunningCopyCall& call) { received.push_back(call.file); });
  ASSERT_TRUE(listener.Listen());
  // Only this user may call the running copy.
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
  EXPECT_FALSE(QFileInfo(running.socket).permissions() & others);

  const QByteArray path = QFile::encodeName(running.socket);
  const LocalSocket silent = LocalSocket::Connect(path);
  ASSERT_TRUE(silent.valid());
  {
    // The inner scope ends this caller before its line has a newline, so the unfinished path must
    // not be taken for a file.
    const LocalSocket halfALine = LocalSocket::Connect(path);
    ASSERT_TRUE(halfALine.valid());
    ASSERT_TRUE(halfALine.Send("/карты/недописан", QDeadlineTimer(1000)));
  }
  const LocalSocket tooMuch = LocalSocket::Connect(path);
  ASSERT_TRUE(tooMuch.valid());
  ASSERT_TRUE(tooMuch.Send(QByteArray(100 * 1024, 'x') + '\n', QDeadlineTimer(1000)));
  // The running copy hangs up on the one that says too much and still answers the next start.
  QByteArray answer;
  // Read is repeated until it reports false, the sign that the other end has hung up; nothing may
  // have been answered before that.
  QTRY_VERIFY(!tooMuch.Read(answer));
  EXPECT_TRUE(answer.isEmpty());
  EXPECT_TRUE(CallRunningCopy(running.socket, {"/карты/дуэль.qvm", QString()}));
  QTRY_COMPARE(received.size(), 1u);
  EXPECT_EQ(received[0], "/карты/дуэль.qvm");
  // One more turn of the event loop, so that a late call from the other three would still be
  // counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(received.size(), 1u);
}

// A Unix socket address holds 108 bytes on Linux. The file name alone has 127 characters here, so
// both the listener and the caller must refuse it.
TEST(RunningCopyTest, ASocketPathTooLongIsNeitherOpenedNorCut) {
  const RuntimeFolder runtime;
  const QString tooLong = runtime.dir.filePath(QString(120, QLatin1Char('k')) + ".socket");
  const QString fits = runtime.dir.filePath("kit-test.socket");
  {
    RunningCopyListener listener(tooLong, {});
    EXPECT_FALSE(listener.Listen());
    // A path cut to fit would have left a socket under a shorter name in this folder.
    EXPECT_TRUE(QDir(runtime.dir.path()).isEmpty());
    EXPECT_FALSE(CallRunningCopy(tooLong, {}));
    // The same folder with a short name works, so the refusal above comes from the length.
    RunningCopyListener fitting(fits, {});
    EXPECT_TRUE(fitting.Listen());
    EXPECT_TRUE(QFileInfo::exists(fits));
  }
  // The socket goes with the copy that listened on it.
  EXPECT_TRUE(QDir(runtime.dir.path()).isEmpty());
}

TEST(RunningCopyTest, NobodyListeningIsToldInOneLine) {
  const RuntimeFolder runtime;
  // The lock is taken but no listener is made, so the hand-over finds nobody at the socket.
  const SingleInstance instance = LockSingleInstance("kit-test", runtime.dir.path() + "/nowhere");
  ::testing::internal::CaptureStderr();
  // The exit code is 0 even though nobody answered; the message on standard error tells the user.
  EXPECT_EQ(HandOverToRunningCopy(instance, "kit-test", QString()), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "kit-test: уже запущена, но не отвечает\n");
}

TEST(RunningCopyTest, TheWorkingWindowComesBackFromTheTaskBar) {
  QWidget working;
  working.setWindowTitle("working");
  // A window of its own that belongs to the first one. The call below must pick its owner, not
  // this one.
  QWidget belonging(&working, Qt::Window);
  working.show();
  belonging.show();
  working.showMinimized();
  ASSERT_TRUE(working.isMinimized());

  RaiseWorkingWindow(QString());

  EXPECT_FALSE(working.isMinimized());
  EXPECT_TRUE(working.isVisible());
  // Activation may arrive with a later event, hence the waiting.
  QTRY_COMPARE(QApplication::activeWindow(), &working);
}

// Runs the reader on whole argument lists and checks whether the program is finished, with which
// code, and what it printed on which stream.
TEST(ProgramArgumentsTest, HelpVersionAndAFileToOpen) {
  struct Case {
    std::vector<std::string> arguments;
    bool finished;
    int exitCode;
    std::string out;  // the beginning of standard output
    std::string err;
  };
  const Case cases[] = {
      {{"--help"}, true, 0, "Использование: test [ПАРАМЕТРЫ] [FILE.qvm]\n\nописание\n", ""},
      {{"-h"}, true, 0, "Использование: test", ""},
      {{"--version"}, true, 0, std::string("test ") + QUORVANE_VERSION + "\n", ""},
      {{"--bogus"}, true, 2, "", "test: Unknown option 'bogus'.\n"},
      {{"a.qvm", "b.qvm"}, true, 2, "", "test: можно открыть только один файл карты\n"},
      {{}, false, 0, "", ""},
      {{"duel.qvm"}, false, 0, "", ""},
      // Qt's own options are the application's.
      {{"-platform", "offscreen", "duel.qvm"}, false, 0, "", ""},
      {{"-session", "1234", "-reverse"}, false, 0, "", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words{"test"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so the list must be complete before they are
    // taken: adding a word later could move the strings.
    for (std::string& word : words) argv.push_back(word.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const ProgramArguments read = ReadProgramArguments(static_cast<int>(argv.size()), argv.data(), "test",
                                                       {"Test", "описание", "что делает файл"}, [] {});
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(read.finished, c.finished) << name;
    EXPECT_EQ(read.exitCode, c.exitCode) << name;
    // Compared over the length of the expected text, so "-h" needs to match just the first words
    // of the help.
    EXPECT_EQ(out.substr(0, c.out.size()), c.out) << name;
    EXPECT_EQ(err, c.err) << name;
    // A map file is expected only where the last argument is duel.qvm. The 1234 after -session
    // must not be taken for one, and two files together give none.
    EXPECT_EQ(read.mapFile.isEmpty(), c.arguments.empty() || c.arguments.back() != "duel.qvm") << name;
  }
}

// A relative name is resolved against the current folder, so it keeps its meaning when it is
// passed on to a copy started elsewhere.
TEST(ProgramArgumentsTest, TheFileToOpenIsMadeAbsolute) {
  std::string program = "test";
  std::string file = "maps/duel.qvm";
  char* argv[] = {program.data(), file.data()};
  const ProgramArguments read = ReadProgramArguments(2, argv, "test", {"Test", "", ""}, [] {});
  EXPECT_EQ(read.mapFile, QDir::current().absoluteFilePath("maps/duel.qvm"));
}

TEST(PortableSettingsTest, APortableCopyKeepsItsSettingsInItsFolder) {
  const QTemporaryDir installed;
  // An empty name means that the folder is not portable.
  EXPECT_EQ(PortableSettingsFile(installed.path()), QString());
  const QTemporaryDir portable;
  // The marker's presence is enough; the file stays empty.
  QFile marker(portable.path() + "/" + kPortableMarker);
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  EXPECT_EQ(PortableSettingsFile(portable.path()), portable.path() + "/Quorvane.ini");
  // A trailing slash must not be doubled in the result.
  EXPECT_EQ(PortableSettingsFile(portable.path() + "/"), portable.path() + "/Quorvane.ini");
}

TEST(ProgramIconTest, BothProgramsHaveTheirShippedIcons) {
  for (const char* program : {"quorvane", "qvedit"}) {
    const QIcon icon = ProgramIcon(QUORVANE_PROGRAM_DIR, program);
    ASSERT_FALSE(icon.isNull()) << program;
    EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48))) << program;
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256))) << program;
  }
  // A folder without icon files gives a null icon.
  EXPECT_TRUE(ProgramIcon(QTemporaryDir().path() + "/", "quorvane").isNull());
}

}  // namespace
}  // namespace quorvane
