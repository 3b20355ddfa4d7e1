// The alternate paths of "AltPath.txt" and the two alternate-path menus.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/settings_test_folder.hpp"
#include "transmit_fakes.hpp"
#include "tx/alternate_path_menus.hpp"
#include "tx/alternate_path_table.hpp"

namespace korvane {
namespace {

using fakes::TransmitRig;
using testing::TemporaryProgramFolder;
using Lines = std::vector<std::string>;

Lines Paths(const AlternatePathTable& table) {
  Lines paths;
  for (const AlternatePathEntry& e : table.entries) paths.push_back(e.path);
  return paths;
}

TEST(AlternatePathTable, LinesOfTheFile) {
  const std::string sixtyFour(64, 'W');
  struct Row {
    const char* name;
    std::string text;
    Lines paths;
  };
  const Row rows[] = {
      {"CR, LF and CR LF", "WIDE1-1\rWIDE2-2\nRELAY,WIDE\r\nLAST", {"WIDE1-1", "WIDE2-2", "RELAY,WIDE", "LAST"}},
      {"empty lines are skipped", "\r\nA\r\n\r\n\nB\r\r", {"A", "B"}},
      {"lines cut at 63 characters", sixtyFour + "\rNEXT\r", {std::string(63, 'W'), "NEXT"}},
      {"empty file", "", {}},
  };
  for (const Row& r : rows) EXPECT_EQ(Paths(AlternatePathTableFromText(r.text)), r.paths) << r.name;
}

TEST(AlternatePathTable, IdsAndTheLimitOf97Entries) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += "PATH" + std::to_string(i) + "\r\n";
  const AlternatePathTable table = AlternatePathTableFromText(text);
  ASSERT_EQ(table.entries.size(), 97u);
  EXPECT_EQ(table.entries.front(), (AlternatePathEntry{20103, 20203, "PATH0"}));
  // The last VHF id stays below the HF menu's first id.
  EXPECT_EQ(table.entries.back(), (AlternatePathEntry{20199, 20299, "PATH96"}));
  EXPECT_EQ(table.vhfChecked, 20101);
  EXPECT_EQ(table.hfChecked, 20201);
}

TEST(AlternatePathTable, LoadFromTheProgramFolder) {
  const TemporaryProgramFolder folder;
  AlternatePathTable table;
  EXPECT_EQ(LoadAlternatePaths(folder.folder(), table), file_error::kNotFound);
  EXPECT_TRUE(table.entries.empty());

  folder.Write("altpath.TXT", "WIDE3-3\r\n");  // found whatever its case
  ASSERT_EQ(LoadAlternatePaths(folder.folder(), table), file_error::kNone);
  EXPECT_EQ(Paths(table), Lines{"WIDE3-3"});
}

class ScriptedPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view prompt, std::string_view defaultText) override {
    asked.push_back(std::string(prompt) + "|" + std::string(defaultText));
    return answer;
  }
  std::optional<std::string> answer;
  Lines asked;
};

class AlternatePathMenus : public ::testing::Test {
 protected:
  AlternatePathMenus() {
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::VhfTnc);
    table = AlternatePathTableFromText("WIDE2-2\rRELAY\r");
  }
  // The unproto commands written, e.g. "V>unproto KVX227 via WIDE2-2\r".
  Lines UnprotoWrites() {
    Lines writes;
    for (const std::string& w : rig.ports.Writes()) {
      if (w.find("unproto") != std::string::npos) writes.push_back(w);
    }
    return writes;
  }
  TransmitRig rig;
  AlternatePathTable table;
  ScriptedPrompt prompt;
};

TEST_F(AlternatePathMenus, EachItemSetsItsPathOnItsTnc) {
  struct Row {
    int id;
    const char* unproto;
    int vhfChecked;
    int hfChecked;
  };
  const Row rows[] = {
      {20100, "V>unproto KVX227\r", 20100, 20201},
      {20101, "V>unproto KVX227 via WIDE1-1,WIDE2-1\r", 20101, 20201},
      {20103, "V>unproto KVX227 via WIDE2-2\r", 20103, 20201},
      {20104, "V>unproto KVX227 via RELAY\r", 20104, 20201},
      {20200, "H>unproto KVX227\r", 20101, 20200},
      {20201, "H>unproto KVX227 via WIDE1-1,WIDE2-1\r", 20101, 20201},
      {20204, "H>unproto KVX227 via RELAY\r", 20101, 20204},
  };
  for (const Row& r : rows) {
    table.vhfChecked = 20101;
    table.hfChecked = 20201;
    rig.Forget();
    EXPECT_TRUE(HandleAlternatePathCommand(rig.context, table, prompt, r.id)) << r.id;
    EXPECT_EQ(UnprotoWrites(), Lines{r.unproto}) << r.id;
    EXPECT_EQ(table.vhfChecked, r.vhfChecked) << r.id;
    EXPECT_EQ(table.hfChecked, r.hfChecked) << r.id;
  }
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(AlternatePathMenus, HfChoiceLeavesTheVhfCheckMark) {
  ASSERT_TRUE(HandleAlternatePathCommand(rig.context, table, prompt, 20104));
  ASSERT_TRUE(HandleAlternatePathCommand(rig.context, table, prompt, 20203));
  EXPECT_EQ(table.vhfChecked, 20104);
  EXPECT_EQ(table.hfChecked, 20203);
}

TEST_F(AlternatePathMenus, OtherAsksForThePath) {
  prompt.answer = "KVNDW via WIDE3-3";
  ASSERT_TRUE(HandleAlternatePathCommand(rig.context, table, prompt, 20102));
  ASSERT_TRUE(HandleAlternatePathCommand(rig.context, table, prompt, 20202));
  EXPECT_EQ(prompt.asked,
            (Lines{"Enter alternate path for VHF TNC|KVNDW via ", "Enter alternate path for HF TNC|KVNDW via "}));
  EXPECT_EQ(UnprotoWrites(), (Lines{"V>unproto KVX227 via KVNDW via WIDE3-3\r",
                                    "H>unproto KVX227 via KVNDW via WIDE3-3\r"}));
  EXPECT_EQ(table.vhfChecked, 20102);
  EXPECT_EQ(table.hfChecked, 20202);
}

TEST_F(AlternatePathMenus, CancelledOtherChangesNothing) {
  table.vhfChecked = 20103;
  prompt.answer.reset();
  EXPECT_TRUE(HandleAlternatePathCommand(rig.context, table, prompt, 20102));
  EXPECT_TRUE(rig.ports.Transcript().empty());
  EXPECT_EQ(table.vhfChecked, 20103);
}

TEST_F(AlternatePathMenus, IdsWithoutAnItemAreNotHandled) {
  for (const int id : {20099, 20105, 20199, 20205, 20300, 3201}) {
    EXPECT_FALSE(HandleAlternatePathCommand(rig.context, table, prompt, id)) << id;
  }
  EXPECT_TRUE(rig.ports.Transcript().empty());
  EXPECT_EQ(table.vhfChecked, 20101);
  EXPECT_EQ(table.hfChecked, 20201);
}

}  // namespace
}  // namespace korvane
