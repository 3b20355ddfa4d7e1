// The program's own command line, after Qt has taken its options.
#pragma once

#include <string>
#include <vector>

namespace korvane {

// The text "korvane --help" prints.
const char* ProgramUsageText();

// An empty text when every argument after the program name is one Korvane
// knows ("--folder DIR"), else a message naming the first one it does not.
std::string CheckProgramArguments(const std::vector<std::string>& arguments);

}  // namespace korvane
