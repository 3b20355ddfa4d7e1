#include "app/shipped_data_location.hpp"

#include <filesystem>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

std::string FindShippedData(const std::string& programDirectory, const std::string& installedRelative,
                            const std::string& checkoutData) {
  std::error_code ec;
  if (!programDirectory.empty() && !installedRelative.empty()) {
    const fs::path installed = (fs::path(programDirectory) / installedRelative).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  if (!checkoutData.empty() && fs::is_directory(checkoutData, ec)) return checkoutData;
  return {};
}

}  // namespace korvane
