#pragma once

#include <QStringList>

#include "files/WriteProblem.h"

namespace quorvane {

// The message line's two lines for a save that failed: which folder it went to (the program's own
// in a portable copy, the player's data folder otherwise) and why, briefly.
QStringList SaveFailureText(WriteProblem problem, bool portableCopy);

}  // namespace quorvane
