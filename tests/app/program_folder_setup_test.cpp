#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/program_folder_setup.hpp"

namespace korvane {
namespace {
namespace fs = std::filesystem;

TEST(ChooseProgramFolder, OptionThenXdgThenHome) {
  EXPECT_EQ(ChooseProgramFolder({"korvane", "--folder", "/srv/k"}, "/x", "/home/a"), "/srv/k");
  EXPECT_EQ(ChooseProgramFolder({"korvane"}, "/x", "/home/a"), "/x/korvane");
  EXPECT_EQ(ChooseProgramFolder({"korvane"}, nullptr, "/home/a"), "/home/a/.local/share/korvane");
  EXPECT_EQ(ChooseProgramFolder({"korvane"}, "relative", "/home/a"), "/home/a/.local/share/korvane");
}

TEST(PrepareProgramFolder, CopiesShippedFilesWithoutOverwriting) {
  const fs::path root = fs::temp_directory_path() / ("korvane-prep-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "shipped/Sounds");
  std::ofstream(root / "shipped/Sounds/New.wav") << "RIFF";
  std::ofstream(root / "shipped/Demo.log") << "shipped";
  fs::create_directories(root / "folder");
  std::ofstream(root / "folder/Demo.log") << "mine";

  EXPECT_EQ(PrepareProgramFolder((root / "folder").string(), (root / "shipped").string()), "");
  EXPECT_TRUE(fs::exists(root / "folder/Sounds/New.wav"));
  std::ifstream kept(root / "folder/Demo.log");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "mine");
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvane
