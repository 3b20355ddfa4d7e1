/*
 * Supplies the usage text and checks the arguments from left to right, stopping at the first one
 * it cannot accept. The check does not know --help and --version, so they must be handled before
 * it runs.
 */
#include "app/command_line.hpp"

namespace korvane {

const char* ProgramUsageText() {
  return "usage: korvane [--folder DIR] [Qt options]\n"
         "       korvane --help | --version\n"
         "\n"
         "Korvane, an APRS station program for radio amateurs. It needs a graphical\n"
         "session (X11 or Wayland).\n"
         "\n"
         "  --folder DIR   use DIR as the program folder (default $XDG_DATA_HOME/korvane,\n"
         "                 normally ~/.local/share/korvane)\n"
         "  --help         print this text\n"
         "  --version      print the version\n";
}

std::string CheckProgramArguments(const std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--folder") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return "--folder needs a folder";
      // Steps over the folder name, which would otherwise be tested as an argument itself.
      ++i;
      continue;
    }
    return "unknown argument \"" + arguments[i] + "\" (see korvane --help)";
  }
  return {};
}

}  // namespace korvane
