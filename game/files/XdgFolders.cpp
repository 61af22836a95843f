/*
 * Cleans the XDG variables in the process's own environment, which child processes started later
 * inherit too.
 */
#include "XdgFolders.h"

#include <QByteArray>
#include <QByteArrayList>

namespace quorvane {

namespace {

constexpr const char* kSingleFolders[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                          "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
constexpr const char* kFolderLists[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

bool IsAbsolute(const QByteArray& path) {
  return path.startsWith('/');
}

}  // namespace

void IgnoreRelativeXdgFolders() {
  for (const char* name : kSingleFolders) {
    // A variable set to an empty string fails the test as well and is unset.
    if (qEnvironmentVariableIsSet(name) && !IsAbsolute(qgetenv(name))) qunsetenv(name);
  }
  for (const char* name : kFolderLists) {
    if (!qEnvironmentVariableIsSet(name)) continue;
    QByteArrayList kept;
    // The order is kept and empty entries go too: "/a:b::/c" becomes "/a:/c".
    for (const QByteArray& entry : qgetenv(name).split(':')) {
      if (IsAbsolute(entry)) kept.append(entry);
    }
    if (kept.isEmpty()) {
      qunsetenv(name);
    } else {
      qputenv(name, kept.join(':'));
    }
  }
}

}  // namespace quorvane
