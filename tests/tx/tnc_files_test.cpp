// Locating the TNC command files in the program folder and reading their
// command lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_test_folder.hpp"
#include "tx/tnc_files.hpp"

namespace korvane {
namespace {

using testing::TemporaryProgramFolder;
using Lines = std::vector<std::string>;

// The file name each of the four files was found under ("" when not found).
std::vector<std::string> FoundNames(const TncFiles& files) {
  std::vector<std::string> names;
  for (const LocatedTncFile& f : files.files) {
    names.push_back(f.found ? std::filesystem::path(f.file.hostPath).filename().string() : "");
  }
  return names;  // VHF init, VHF exit, HF init, HF exit
}

TEST(TncFiles, NamesAreTriedInOrder) {
  struct Row {
    const char* name;
    Lines present;
    Lines found;
  };
  const Row rows[] = {
      {"none", {}, {"", "", "", ""}},
      {"own files win", {"InitVHF.TNC", "INITTAPR.TNC", "ExitVHF.TNC", "RESTORE.TNC", "InitHF.TNC", "ExitHF.TNC"},
       {"InitVHF.TNC", "ExitVHF.TNC", "InitHF.TNC", "ExitHF.TNC"}},
      {"the fall-backs serve both ports", {"INITTAPR.TNC", "INITAEA.TNC", "RESTORE.TNC"},
       {"INITTAPR.TNC", "RESTORE.TNC", "INITTAPR.TNC", "RESTORE.TNC"}},
      {"the last fall-back", {"INITAEA.TNC", "ExitHF.TNC"}, {"INITAEA.TNC", "", "INITAEA.TNC", "ExitHF.TNC"}},
      {"names in another case", {"initvhf.tnc", "exithf.TNC"}, {"initvhf.tnc", "", "", "exithf.TNC"}},
  };
  for (const Row& r : rows) {
    const TemporaryProgramFolder folder;
    for (const std::string& name : r.present) folder.Write(name, "MONITOR ON\r");
    EXPECT_EQ(FoundNames(LocateTncFiles(folder.folder())), r.found) << r.name;
  }
}

TEST(TncFiles, AFolderOfTheNameIsNotAFile) {
  const TemporaryProgramFolder folder;
  std::filesystem::create_directories(folder.File("InitVHF.TNC"));
  folder.Write("INITAEA.TNC", "x\r");
  const TncFiles files = LocateTncFiles(folder.folder());
  EXPECT_EQ(FoundNames(files)[0], "INITAEA.TNC");
}

TEST(TncFiles, CommandLines) {
  const std::string longest(kMaxTncFileLineLength, 'A');
  const std::string tooLong(kMaxTncFileLineLength + 1, 'B');
  struct Row {
    const char* name;
    std::string text;
    Lines commands;
  };
  const Row rows[] = {
      {"line ends CR, LF and CR LF", "ONE\rTWO\nTHREE\r\nFOUR", {"ONE", "TWO", "THREE", "FOUR"}},
      {"comments and empty lines", "!title\r*comment\r\r\n\nMONITOR ON\r !not a comment\r",
       {"MONITOR ON", " !not a comment"}},
      {"no caret translation", "|AConv^M^C\r", {"|AConv^M^C"}},
      {"the longest line is sent whole", longest + "\r" + tooLong + "\rEND\r", {longest, "END"}},
      {"empty text", "", {}},
  };
  for (const Row& r : rows) EXPECT_EQ(TncFileCommands(r.text), r.commands) << r.name;
}

TEST(TncFiles, ReadingAMissingFile) {
  const TemporaryProgramFolder folder;
  std::vector<std::string> commands{"stale"};
  const FileSpec missing{"InitVHF.TNC", folder.File("InitVHF.TNC").string()};
  EXPECT_EQ(ReadTncFileCommands(missing, commands), file_error::kNotFound);
  EXPECT_TRUE(commands.empty());
}

}  // namespace
}  // namespace korvane
