// The TNC library of the "TNCfiles" folder, the copy into an initialisation
// file, the TNC Selection dialog's logic, and the library that ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings_test_folder.hpp"
#include "platform/text_file.hpp"
#include "tx/tnc_files.hpp"
#include "tx/tnc_library.hpp"
#include "tx/tnc_selection.hpp"

namespace korvane {
namespace {

using testing::TemporaryProgramFolder;
using Lines = std::vector<std::string>;

void WriteLibraryFile(const TemporaryProgramFolder& folder, const std::string& name, const std::string& text) {
  std::filesystem::create_directories(folder.File("TNCfiles"));
  folder.Write("TNCfiles/" + name, text);
}

TEST(TncLibrary, TitleAndDescriptionFromTheBangLines) {
  struct Row {
    const char* name;
    std::string text;
    TncFileHeading heading;
  };
  const Row rows[] = {
      {"title and two description lines", "!KPC-3 in text mode\r\n!First line\r\nMONITOR ON\r\n!Second line\r\n",
       {"KPC-3 in text mode", "First line\rSecond line\r"}},
      {"star comments are not description", "*note\r!Title\r*more\r", {"Title", ""}},
      {"no bang lines", "MONITOR ON\r", {"", ""}},
      {"title cut to 127", "!" + std::string(200, 'T') + "\r", {std::string(127, 'T'), ""}},
      {"description cut to 513", "!T\r!" + std::string(300, 'a') + "\r!" + std::string(300, 'b') + "\r!c\r",
       {"T", std::string(300, 'a') + "\r" + std::string(212, 'b')}},
  };
  for (const Row& r : rows) EXPECT_EQ(TncFileHeadingOf(r.text), r.heading) << r.name;
}

TEST(TncLibrary, ListsTheTncFilesOfTheFolderByName) {
  const TemporaryProgramFolder folder;
  WriteLibraryFile(folder, "PK232.TNC", "!PK-232\r");
  WriteLibraryFile(folder, "kpc3.tnc", "!KPC-3\r!Kantronics\r");
  WriteLibraryFile(folder, "README.txt", "!not a TNC file\r");
  WriteLibraryFile(folder, ".TNC", "!no name\r");
  std::filesystem::create_directories(folder.File("TNCfiles") / "OLD.TNC");
  const std::vector<TncLibraryEntry> entries = ReadTncLibrary(folder.folder());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].fileName, "PK232.TNC");
  EXPECT_EQ(entries[0].heading.title, "PK-232");
  EXPECT_EQ(entries[1].fileName, "kpc3.tnc");
  EXPECT_EQ(entries[1].heading.description, "Kantronics\r");
  EXPECT_EQ(entries[1].file.hostPath, (folder.File("TNCfiles") / "kpc3.tnc").string());
}

TEST(TncLibrary, NoFolderNoEntries) {
  const TemporaryProgramFolder folder;
  EXPECT_TRUE(ReadTncLibrary(folder.folder()).empty());
}

TEST(TncLibrary, CopyText) {
  const std::string longLine(200, 'L');
  struct Row {
    const char* name;
    std::string source;
    std::string copy;
  };
  const Row rows[] = {
      {"a long line is copied whole", longLine + "\r", longLine + "\r\n"},
      {"line ends become CR LF", "ONE\rTWO\nTHREE\r\n", "ONE\r\nTWO\r\nTHREE\r\n"},
      {"empty lines are skipped", "\r\n\r\nONE\r\r\rTWO\n\n", "ONE\r\nTWO\r\n"},
      {"bytes of 128 and above are dropped", "MON\xE9TOR \x80ON\xFF\r", "MONTOR ON\r\n"},
      {"control bytes are dropped", "A\tB\x01" "C\x7F\r", "ABC\x7F\r\n"},
      {"the last line without an end is copied", "ONE\rTWO", "ONE\r\nTWO\r\n"},
      {"a line of dropped bytes is empty", "\xC0\xC0\rONE\r", "ONE\r\n"},
  };
  for (const Row& r : rows) EXPECT_EQ(TncFileCopyText(r.source), r.copy) << r.name;
}

TEST(TncSelection, ListLinesAndDescriptions) {
  const TncSelectionDialogModel empty({});
  EXPECT_EQ(empty.ListLines(), (Lines{"No TNC init files available"}));
  EXPECT_EQ(empty.Description(0), "");

  std::vector<TncLibraryEntry> entries(2);
  entries[0].fileName = "KPC3.TNC";
  entries[0].heading = {"Kantronics KPC-3", "Terminal mode\r"};
  entries[1].fileName = "PK232.TNC";
  entries[1].heading = {"AEA PK-232", ""};
  const TncSelectionDialogModel model(entries);
  EXPECT_EQ(model.ListLines(), (Lines{"KPC3.TNC - Kantronics KPC-3", "PK232.TNC - AEA PK-232"}));
  EXPECT_EQ(model.Description(0), "Terminal mode\r");
  EXPECT_EQ(model.Description(2), "");
  EXPECT_EQ(model.Description(-1), "");
  EXPECT_EQ(model.target(), TncSelectionTarget::SingleVhf);
}

TEST(TncSelection, TargetsOfTheRadioButtons) {
  EXPECT_EQ(TargetFileName(TncSelectionTarget::SingleVhf), "InitVHF.TNC");
  EXPECT_EQ(TargetFileName(TncSelectionTarget::TwoTncs), "InitVHF.TNC");
  EXPECT_EQ(TargetFileName(TncSelectionTarget::SingleHf), "InitHF.TNC");
  EXPECT_EQ(TargetFileName(TncSelectionTarget::DualPort), "InitHF.TNC");
}

TEST(TncSelection, OkCopiesIntoTheTargetAndLocatesAgain) {
  const TemporaryProgramFolder folder;
  WriteLibraryFile(folder, "KPC3.TNC", "!KPC-3\r\nINT TERM\r\n\r\nMONITOR ON\xFF");
  folder.Write("inithf.tnc", "OLD\r\n");  // an existing target keeps its spelling
  TncSelectionDialogModel model(ReadTncLibrary(folder.folder()), TncSelectionTarget::DualPort);
  TncFiles located;
  ASSERT_EQ(model.Ok(folder.folder(), 0, located), file_error::kNone);
  EXPECT_EQ(folder.Read("inithf.tnc"), "!KPC-3\r\nINT TERM\r\nMONITOR ON\r\n");
  EXPECT_TRUE(located[TncFileKind::HfInit].found);
  EXPECT_FALSE(located[TncFileKind::VhfInit].found);

  model.SetTarget(TncSelectionTarget::SingleVhf);
  ASSERT_EQ(model.Ok(folder.folder(), 0, located), file_error::kNone);
  EXPECT_TRUE(located[TncFileKind::VhfInit].found);
  EXPECT_EQ(folder.Read("InitVHF.TNC"), "!KPC-3\r\nINT TERM\r\nMONITOR ON\r\n");
}

TEST(TncSelection, OkWithoutASelectionCopiesNothing) {
  const TemporaryProgramFolder folder;
  const TncSelectionDialogModel model({});
  TncFiles located;
  located[TncFileKind::VhfInit].found = true;  // stale: located again
  EXPECT_EQ(model.Ok(folder.folder(), 0, located), file_error::kNone);
  EXPECT_FALSE(std::filesystem::exists(folder.File("InitVHF.TNC")));
  EXPECT_FALSE(located[TncFileKind::VhfInit].found);
}

TEST(TncSelection, OkReportsAVanishedLibraryFile) {
  const TemporaryProgramFolder folder;
  WriteLibraryFile(folder, "GONE.TNC", "!Gone\r");
  const TncSelectionDialogModel model(ReadTncLibrary(folder.folder()));
  std::filesystem::remove(folder.File("TNCfiles") / "GONE.TNC");
  TncFiles located;
  EXPECT_EQ(model.Ok(folder.folder(), 0, located), file_error::kNotFound);
  EXPECT_FALSE(std::filesystem::exists(folder.File("InitVHF.TNC")));
}

TEST(TncSelection, GenericDefaultsAreWrittenWithoutLocatingAgain) {
  const TemporaryProgramFolder folder;
  const TncSelectionDialogModel model({}, TncSelectionTarget::SingleHf);
  ASSERT_EQ(model.UseGenericDefaults(folder.folder()), file_error::kNone);
  const std::string expected = std::string(42, '*') +
                               "\r\n* Default Korvane / Pelmark TNC settings\r\n* Modify as needed\r\nEcho off\r\n"
                               "PACLen 128\r\nB E 0\r\nDIGi on\r\nHEA OFF\r\nMONITOR ON\r\nmyalias none\r\n"
                               "mxmit off\r\n";
  EXPECT_EQ(folder.Read("InitHF.TNC"), expected);
  // Sent as commands, the comment lines stay behind.
  EXPECT_EQ(TncFileCommands(expected).front(), "Echo off");
}

TEST(TncSelection, ShippedLibrary) {
  const std::string dataFolder = std::string(KORVANE_SOURCE_DIR) + "/data";
  if (!std::filesystem::exists(dataFolder + "/TNCfiles")) GTEST_SKIP() << "no shipped TNCfiles folder";
  const std::vector<TncLibraryEntry> entries = ReadTncLibrary(ProgramFolder(dataFolder));
  ASSERT_GE(entries.size(), 4u);
  for (const TncLibraryEntry& entry : entries) {
    std::string text;
    ASSERT_EQ(ReadWholeFile(entry.file.hostPath, text), file_error::kNone) << entry.fileName;
    // The first line is the title, and the file describes itself.
    EXPECT_EQ(text.front(), '!') << entry.fileName;
    EXPECT_FALSE(entry.heading.title.empty()) << entry.fileName;
    EXPECT_FALSE(entry.heading.description.empty()) << entry.fileName;
    // Plain text that the copy carries unchanged, with commands a TNC takes whole.
    EXPECT_EQ(TncFileCopyText(text), text) << entry.fileName;
    const std::vector<std::string> commands = TncFileCommands(text);
    EXPECT_FALSE(commands.empty()) << entry.fileName;
    for (const std::string& command : commands) EXPECT_LE(command.size(), 127u) << entry.fileName;
  }
}

}  // namespace
}  // namespace korvane
