#pragma once

#include <QString>

namespace quorvane {

// The letter a side's planets carry on the board, by owner code: "B" for the player's, "Н" for the
// independents', "O1" to "O5" for the opponents'; empty for an owner no side has.
QString BoardLetter(int owner);

}  // namespace quorvane
