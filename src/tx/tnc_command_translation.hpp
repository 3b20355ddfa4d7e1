// The "^" translation of the TNC command settings (the gateway line and
// commands 1 to 10): "^" and the character after it stand for that
// character's control code, its low five bits, as every TNC reads a
// control character: "^M" is carriage return 13, "^C" control-C 3, "^Z" 26,
// "^[" escape 27; lower case works the same ("^m" is 13). A "^" as the last
// character, or a "^" that gives NUL ("^@", "^ "), ends the command there.
// Command file lines are never translated.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The translated command followed by its carriage return:
// «|AConv^M^C» becomes «|AConv», 13, 3, 13.
std::string TranslateTncCommand(std::string_view command);

}  // namespace korvane
