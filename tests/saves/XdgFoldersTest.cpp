/*
 * Checks that folder variables holding relative paths are dropped and that the folders looked up
 * afterwards lie below HOME. A test sets a variable, calls IgnoreRelativeXdgFolders, then reads
 * back the environment or a resulting folder. Environment and current folder belong to the whole
 * process, so the fixture saves both before a test and restores them after it.
 */
#include "files/XdgFolders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "SaveFolder.h"
#include "files/ProgramFolder.h"

namespace quorvane {
namespace {

using testing::SaveFolder;

constexpr const char* kVariables[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                      "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
                                      "XDG_DATA_DIRS",  "XDG_CONFIG_DIRS"};

// Runs in a folder of its own as the current folder, with HOME below it; puts the environment and the
// current folder back afterwards.
class XdgFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flag beside the value lets TearDown tell a variable that was unset from one that was
    // empty.
    for (const char* name : kVariables)
      saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
    earlierFolder_ = QDir::currentPath();
    QDir(folder_.Path()).mkdir("home");
    qputenv("HOME", (folder_.Path() + "home").toLocal8Bit());
    for (const char* name : kVariables) {
      // HOME already has its test value; the others start unset, so the user's own session decides
      // no result.
      if (std::string_view(name) != "HOME") qunsetenv(name);
    }
    QDir::setCurrent(folder_.Path());
  }
  void TearDown() override {
    // folder_ is removed from disk after TearDown, so the process must not still stand in it.
    QDir::setCurrent(earlierFolder_);
    for (const auto& [name, value, set] : saved_) {
      if (set) {
        qputenv(name, value);
      } else {
        qunsetenv(name);
      }
    }
  }
  QString Home() const { return folder_.Path() + "home"; }

  SaveFolder folder_;

 private:
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
  QString earlierFolder_;
};

TEST_F(XdgFolders, ARelativeDataHomeIsIgnoredForTheDefaultBelowHome) {
  qputenv("XDG_DATA_HOME", "relative/data");
  IgnoreRelativeXdgFolders();
  EXPECT_EQ(PlayerDataFolder(), Home() + "/.local/share/Tessoral/Quorvane/");
  // A save made there leaves the current folder as it was.
  const QString player = PlayerDataFolder();
  ASSERT_TRUE(QDir().mkpath(player));
  // A relative data home would resolve against the current folder, which is folder_, so a stray
  // one would appear here.
  EXPECT_FALSE(QDir(folder_.Path() + "relative").exists());
}

TEST_F(XdgFolders, AnAbsoluteFolderIsKept) {
  const QString data = folder_.Path() + "data";
  qputenv("XDG_DATA_HOME", data.toLocal8Bit());
  IgnoreRelativeXdgFolders();
  EXPECT_EQ(PlayerDataFolder(), data + "/Tessoral/Quorvane/");
}

TEST_F(XdgFolders, EveryFolderVariableDropsWhatIsRelative) {
  struct Case {
    const char* name;
    QByteArray value;
    std::optional<QByteArray> kept;
  };
  // Lists are filtered entry by entry: the second last case loses "share" and the empty entry and
  // keeps the two absolute ones in order. With nothing left, as for "etc:xdg", the variable is
  // unset. A leading "~" counts as relative.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", "config", std::nullopt},
      {"XDG_CACHE_HOME", "./cache", std::nullopt},
      {"XDG_STATE_HOME", "~/state", std::nullopt},
      {"XDG_RUNTIME_DIR", "run", std::nullopt},
      {"XDG_CONFIG_HOME", "/etc/mine", QByteArray("/etc/mine")},
      {"XDG_DATA_DIRS", "/usr/local/share:share::/usr/share", QByteArray("/usr/local/share:/usr/share")},
      {"XDG_CONFIG_DIRS", "etc:xdg", std::nullopt},
  };
  for (const Case& c : cases) {
    qputenv(c.name, c.value);
    IgnoreRelativeXdgFolders();
    EXPECT_EQ(qEnvironmentVariableIsSet(c.name), c.kept.has_value()) << c.name << " " << c.value.constData();
    if (c.kept) {
      EXPECT_EQ(qgetenv(c.name), *c.kept) << c.name;
    }
    qunsetenv(c.name);
  }
}

TEST_F(XdgFolders, TheSettingsFolderFallsBackBelowHome) {
  qputenv("XDG_CONFIG_HOME", "relative/config");
  IgnoreRelativeXdgFolders();
  EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), Home() + "/.config");
}

}  // namespace
}  // namespace quorvane
