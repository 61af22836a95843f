#pragma once

namespace quorvane {

// The XDG base directory rule: a folder variable that holds a relative path is invalid and must be
// ignored. Qt would take such a path relative to the current folder, so the programs drop every
// relative XDG folder from their environment before anything reads it: XDG_DATA_HOME,
// XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR are unset when relative, and
// the relative entries of XDG_DATA_DIRS and XDG_CONFIG_DIRS are dropped. Qt then uses its defaults
// (~/.local/share and the others).
void IgnoreRelativeXdgFolders();

}  // namespace quorvane
