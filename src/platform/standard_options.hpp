// The two options every Korvane command answers the same way: "--help"
// prints the command's usage and "--version" its name and version, both on
// standard output, and the command then ends with status 0.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace korvane {

// The exit status when the command line holds "--help" (or "-h") or
// "--version", after printing the answer to `out`; nullopt otherwise, so
// the command goes on. `usage` is the whole usage text, ending in a new line.
std::optional<int> AnswerStandardOptions(int argc, const char* const* argv, std::string_view program,
                                         std::string_view usage, std::FILE* out);

}  // namespace korvane
