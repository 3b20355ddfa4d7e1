#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/shipped_data_location.hpp"

namespace korvane {
namespace {
namespace fs = std::filesystem;

TEST(CheckProgramArguments, OnlyTheFolderOptionIsKorvanes) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
  };
  const Row rows[] = {
      {"nothing", {"korvane"}, ""},
      {"a folder", {"korvane", "--folder", "/srv/k"}, ""},
      {"a folder without its name", {"korvane", "--folder"}, "--folder needs a folder"},
      {"an empty folder name", {"korvane", "--folder", ""}, "--folder needs a folder"},
      {"an unknown option", {"korvane", "--colour"}, "unknown argument \"--colour\" (see korvane --help)"},
      {"a stray word after the folder", {"korvane", "--folder", "/k", "extra"},
       "unknown argument \"extra\" (see korvane --help)"},
  };
  for (const Row& row : rows) EXPECT_EQ(CheckProgramArguments(row.arguments), row.error) << row.name;
}

TEST(FindShippedData, InstalledDataBeforeTheCheckout) {
  const fs::path root = fs::temp_directory_path() / ("korvane-shipped-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "prefix/bin");
  fs::create_directories(root / "checkout/data");
  const std::string bin = (root / "prefix/bin").string();
  const std::string checkout = (root / "checkout/data").string();

  // Without an installed data folder the checkout's is used (a program run from its build folder).
  EXPECT_EQ(FindShippedData(bin, "../share/korvane", checkout), checkout);
  EXPECT_EQ(FindShippedData(bin, "../share/korvane", (root / "gone").string()), "");

  fs::create_directories(root / "prefix/share/korvane");
  EXPECT_EQ(FindShippedData(bin, "../share/korvane", checkout), (root / "prefix/share/korvane").string());
  EXPECT_EQ(FindShippedData("", "../share/korvane", checkout), checkout);
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvane
