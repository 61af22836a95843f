#pragma once

#include <string_view>

namespace quorvane {

// The value of the longest leading part of text (after blanks) that forms a decimal number,
// such as "-12.5" in " -12.5abc"; 0 when there is none, an infinity when it is beyond a double.
double LeadingNumber(std::string_view text);

}  // namespace quorvane
