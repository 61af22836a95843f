#pragma once

#include <QString>

#include "board/BoardPictures.h"

namespace quorvane::art {

// Draws every board picture of the set for that pixel ratio (the label font is left as it is: it
// ships as a file of its own).
BoardPictures DrawBoardPictures(int ratio = 1);

// Writes the pictures as PNG files where BoardPictures::Load reads them, below `programFolder`
// (with a trailing slash), as files of the pictures' ratio; false if a folder or file could not be written.
bool WriteBoardPictures(const BoardPictures& pictures, const QString& programFolder);

}  // namespace quorvane::art
