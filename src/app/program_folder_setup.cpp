#include "app/program_folder_setup.hpp"

#include <filesystem>
#include <system_error>

namespace korvane {
namespace fs = std::filesystem;

std::string ChooseProgramFolder(const std::vector<std::string>& arguments,
                                const char* xdgDataHome, const char* home) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "--folder") return arguments[i + 1];
  }
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/korvane";
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/korvane";
  return "korvane";
}

std::string PrepareProgramFolder(const std::string& programFolder, const std::string& shippedData) {
  std::error_code ec;
  fs::create_directories(programFolder, ec);
  if (ec) return "Cannot create the program folder " + programFolder + ": " + ec.message();
  if (shippedData.empty() || !fs::is_directory(shippedData, ec)) return {};
  for (fs::recursive_directory_iterator it(shippedData, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path relative = fs::relative(it->path(), shippedData, ec);
    if (ec) break;
    const fs::path target = fs::path(programFolder) / relative;
    if (it->is_directory()) {
      fs::create_directories(target, ec);
    } else if (!fs::exists(target)) {
      fs::copy_file(it->path(), target, ec);
    }
    if (ec) return "Cannot copy " + it->path().string() + " into the program folder: " + ec.message();
  }
  return {};
}

}  // namespace korvane
