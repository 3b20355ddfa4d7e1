#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_table.hpp"
#include "platform/program_folder.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {
namespace fs = std::filesystem;

// A fresh temporary program folder per test.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("korvane-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Root() const { return root_.string(); }
  void Touch(const std::string& relative, const std::string& content = "") {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  fs::path root_;
};

using PathMapping = TempFolder;

TEST_F(PathMapping, ProgramPathsBecomeHostPaths) {
  Touch("Logs/APRS.log");
  Touch("sounds/new.WAV");
  Touch("DATA/airport.dat");
  ProgramFolder folder(Root());
  struct Case {
    const char* name;
    const char* programPath;
    std::string hostPath;
  };
  const Case cases[] = {
      {"colon separated with leading colon", ":Logs:APRS.log", Root() + "/Logs/APRS.log"},
      {"back-slash separated, case differs", "Sounds\\New.wav", Root() + "/sounds/new.WAV"},
      {"mixed separators and case", ":data:AIRPORT.DAT", Root() + "/DATA/airport.dat"},
      {"missing file keeps its spelling", ":Logs:Station.log", Root() + "/Logs/Station.log"},
      {"missing folder keeps the rest", ":Maps:World.map", Root() + "/Maps/World.map"},
      {"host absolute path unchanged", "/tmp/x", "/tmp/x"},
      {"drive path taken from the program folder", "C:\\Logs\\APRS.log", Root() + "/Logs/APRS.log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileSpec fileSpec;
    EXPECT_EQ(folder.MakeFileSpec(c.programPath, fileSpec), file_error::kNone);
    EXPECT_EQ(fileSpec.hostPath, c.hostPath);
    EXPECT_EQ(fileSpec.programPath, c.programPath);
  }
}

TEST_F(PathMapping, InvalidSpecifications) {
  ProgramFolder folder(Root());
  FileSpec fileSpec;
  EXPECT_EQ(folder.MakeFileSpec("", fileSpec), file_error::kNoSpecification);
  EXPECT_EQ(folder.MakeFileSpec(std::string(256, 'a'), fileSpec), file_error::kBadName);
  EXPECT_EQ(folder.MakeFileSpec(std::string(255, 'a'), fileSpec), file_error::kNone);
}

using FileTableTest = TempFolder;

TEST_F(FileTableTest, ErrorCodes) {
  ProgramFolder folder(Root());
  FileTable files;
  FileSpec missing, present;
  ASSERT_EQ(folder.MakeFileSpec(":none.txt", missing), file_error::kNone);
  ASSERT_EQ(folder.MakeFileSpec(":present.txt", present), file_error::kNone);
  FileRef ref = 0;

  EXPECT_EQ(files.Open(missing, 1, ref), file_error::kNotFound);
  EXPECT_EQ(files.Open(FileSpec{}, 1, ref), file_error::kNoSpecification);
  EXPECT_EQ(files.Create(present), file_error::kNone);
  EXPECT_EQ(files.Create(present), file_error::kDuplicateName);

  ASSERT_EQ(files.Open(present, 1, ref), file_error::kNone);
  char buffer[8];
  std::int32_t count = 8;
  EXPECT_EQ(files.Read(ref, count, buffer), file_error::kEndOfFile);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(files.Close(ref), file_error::kNone);
  EXPECT_EQ(files.Close(ref), file_error::kNotOpen);
  EXPECT_EQ(files.Close(0), file_error::kNotOpen);
  EXPECT_EQ(files.Close(32), file_error::kNotOpen);
  EXPECT_EQ(files.Read(ref, count, buffer), file_error::kNotOpen);
}

TEST_F(FileTableTest, ThirtySecondOpenIsRefused) {
  ProgramFolder folder(Root());
  FileTable files;
  FileSpec fileSpec;
  ASSERT_EQ(folder.MakeFileSpec(":f.txt", fileSpec), file_error::kNone);
  ASSERT_EQ(files.Create(fileSpec), file_error::kNone);
  FileRef ref = 0;
  for (int i = 1; i <= 31; ++i) {
    ASSERT_EQ(files.Open(fileSpec, 1, ref), file_error::kNone) << i;
    EXPECT_EQ(ref, i);  // slot 0 is never used
  }
  EXPECT_EQ(files.Open(fileSpec, 1, ref), file_error::kTooManyOpen);
  EXPECT_EQ(files.openCount(), 31);
  ASSERT_EQ(files.Close(7), file_error::kNone);
  EXPECT_EQ(files.Open(fileSpec, 1, ref), file_error::kNone);
  EXPECT_EQ(ref, 7);
}

TEST_F(FileTableTest, WritePositionAndEndOfFile) {
  ProgramFolder folder(Root());
  FileTable files;
  FileSpec fileSpec;
  ASSERT_EQ(folder.MakeFileSpec(":Prefs.prf", fileSpec), file_error::kNone);
  ASSERT_EQ(files.Create(fileSpec), file_error::kNone);
  FileRef ref = 0;
  ASSERT_EQ(files.Open(fileSpec, 2, ref), file_error::kNone);
  ASSERT_EQ(files.Write(ref, 10, "0123456789"), file_error::kNone);
  std::int32_t size = 0;
  ASSERT_EQ(files.GetSize(ref, size), file_error::kNone);
  EXPECT_EQ(size, 10);

  // Offset -1 cuts at the current position.
  ASSERT_EQ(files.SetPosition(ref, 1, 6), file_error::kNone);
  EXPECT_EQ(files.SetEndOfFile(ref, -1), file_error::kNone);
  ASSERT_EQ(files.GetSize(ref, size), file_error::kNone);
  EXPECT_EQ(size, 6);

  // A positive offset moves there and cuts.
  EXPECT_EQ(files.SetEndOfFile(ref, 4), file_error::kNone);
  ASSERT_EQ(files.GetSize(ref, size), file_error::kNone);
  EXPECT_EQ(size, 4);

  // Mode 2 from the end, mode 3 from the current position, mode 0 keeps it.
  ASSERT_EQ(files.SetPosition(ref, 2, -1), file_error::kNone);
  char c = 0;
  std::int32_t one = 1;
  ASSERT_EQ(files.Read(ref, one, &c), file_error::kNone);
  EXPECT_EQ(c, '3');
  ASSERT_EQ(files.SetPosition(ref, 1, 0), file_error::kNone);
  ASSERT_EQ(files.SetPosition(ref, 3, 2), file_error::kNone);
  ASSERT_EQ(files.SetPosition(ref, 0, 99), file_error::kNone);
  ASSERT_EQ(files.Read(ref, one, &c), file_error::kNone);
  EXPECT_EQ(c, '2');

  // Offset 0 empties the file: the preferences and configuration writers
  // cut to 0 before rewriting from the start, so a shorter record leaves no
  // stale tail behind.
  EXPECT_EQ(files.SetEndOfFile(ref, 0), file_error::kNone);
  ASSERT_EQ(files.GetSize(ref, size), file_error::kNone);
  EXPECT_EQ(size, 0);
  ASSERT_EQ(files.Close(ref), file_error::kNone);
}

TEST(TextFile, CountLinesAndNextLine) {
  struct Case {
    const char* name;
    std::string data;
    int count;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"LF", "a\nbb\n", 2, {"a", "bb"}},
      {"CR LF", "a\r\nbb\r\n", 2, {"a", "bb"}},
      {"CR", "a\rbb\r", 2, {"a", "bb"}},
      {"no end on the last line", "a\nbb", 2, {"a", "bb"}},
      {"empty", "", 0, {}},
      {"CR ends an empty line, a lone LF does not", "a\r\rb\n\nc", 5, {"a", "", "b", "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountLines(c.data), c.count);
    LineReader reader(c.data);
    std::vector<std::string> got;
    std::string line;
    while (reader.Next(line)) got.push_back(line);
    EXPECT_EQ(got, c.lines);
  }
}

TEST(TextFile, NextLineCutsLongLines) {
  LineReader reader("abcdefgh\nxy\n");
  std::string line;
  ASSERT_TRUE(reader.Next(line, 3));
  EXPECT_EQ(line, "abc");
  ASSERT_TRUE(reader.Next(line, 3));
  EXPECT_EQ(line, "xy");
  EXPECT_FALSE(reader.Next(line, 3));
}

TEST(TextFile, SplitLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitLine("a,b,,c", ','), (V{"a", "b", "", "c"}));
  EXPECT_EQ(SplitLine("a\tb,c\r\nignored", ','), (V{"a", "b", "c"}));
  EXPECT_EQ(SplitLine(std::string_view("a,b\0c", 5), ','), (V{"a", "b"}));
  EXPECT_EQ(SplitLine("", ','), V{});
  std::string many;
  for (int i = 0; i < 25; ++i) many += std::to_string(i) + ",";
  EXPECT_EQ(SplitLine(many, ',').size(), kMaxSplitFields);
  EXPECT_EQ(SplitLine(std::string(300, 'x'), ',')[0].size(), kMaxSplitFieldLength);
}

TEST(TextFile, ExtensionCode) {
  EXPECT_EQ(ExtensionCode("APRS.log"), FourCC(".LOG"));
  EXPECT_EQ(ExtensionCode("x.tar.Gz"), FourCC(".GZ "));
  EXPECT_EQ(ExtensionCode("world.mapx"), FourCC(".MAP"));
  EXPECT_EQ(ExtensionCode("README"), FourCC("    "));
  EXPECT_EQ(FourCCText(FourCC("MAPW")), "MAPW");
}

using Folders = TempFolder;

TEST_F(Folders, ListAndCount) {
  Touch("Maps/a.map");
  Touch("Maps/B.map");
  Touch("Maps/sub/c.map");
  EXPECT_EQ(CountFolderEntries(Root() + "/Maps"), 3);
  EXPECT_EQ(ListFolder(Root() + "/Maps"), (std::vector<std::string>{"B.map", "a.map", "sub"}));
  EXPECT_EQ(CountFolderEntries(Root() + "/none"), 0);
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(Root() + "/none.txt", bytes), file_error::kNotFound);
}

}  // namespace
}  // namespace korvane
