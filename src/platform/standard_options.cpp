#include "platform/standard_options.hpp"

#include <string>

#include "platform/program_version.hpp"

namespace korvane {

std::optional<int> AnswerStandardOptions(int argc, const char* const* argv, std::string_view program,
                                         std::string_view usage, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] == nullptr ? std::string_view() : std::string_view(argv[i]);
    if (arg == "--") break;  // what follows is not an option
    if (arg == "--help" || arg == "-h") {
      std::fwrite(usage.data(), 1, usage.size(), out);
      return 0;
    }
    if (arg == "--version") {
      const std::string line = std::string(program) + " (Korvane) " + kProgramVersionText + "\n";
      std::fwrite(line.data(), 1, line.size(), out);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace korvane
