// The window-configuration file "Korvane.CFG" and the window locations "WinLoc.prf".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/byte_image.hpp"
#include "app/settings/window_configuration.hpp"
#include "app/settings/window_locations.hpp"
#include "app/settings_test_folder.hpp"

namespace korvane {
namespace {

using testing::TemporaryProgramFolder;

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

WindowConfigRecord MapRecord() {
  WindowConfigRecord r;
  r.kind = FourCC("MAPW");
  r.mapFileName = "Boston.map";
  r.viewLeft = 39'000'000;
  r.viewRight = 39'500'000;
  r.viewTop = 16'900'000;
  r.viewBottom = 17'200'000;
  SetWindowConfigRectangle(r, 100, 20, 500, 620);
  r.movingMapSet = 1;
  r.movingMapMode = 2;
  r.movingMapCall = "K1ABC-9";
  return r;
}

TEST(WindowConfiguration, HeaderAndRecordLayout) {
  WindowConfigRecord list;
  list.kind = FourCC("LIST");
  list.subKind = FourCC("STAL");
  const std::string file = EncodeWindowConfiguration({MapRecord(), list});
  ASSERT_EQ(file.size(), 512u + 2 * 1024u);
  const auto b = Bytes(file);
  EXPECT_EQ(file.substr(0, 4), "FNOC");
  EXPECT_EQ(byte_image::Get32(b, 4), 4);
  EXPECT_EQ(byte_image::Get32(b, 8), 2);
  EXPECT_EQ(byte_image::Get32(b, 12), 2);
  EXPECT_EQ(byte_image::Get32(b, 16), 7);
  EXPECT_EQ(byte_image::Get32(b, 20), 0);
  EXPECT_EQ(byte_image::Get32(b, 24), 1024);
  for (std::size_t i = 28; i < 512; ++i) ASSERT_EQ(b[i], 0) << i;
  // First record: the map window.
  EXPECT_EQ(file.substr(512, 4), "WPAM");
  EXPECT_EQ(byte_image::Get32(b, 516), 0);
  EXPECT_EQ(byte_image::GetText(b, 520, 128), "Boston.map");
  EXPECT_EQ(byte_image::Get32(b, 512 + 136), 39'000'000);
  EXPECT_EQ(byte_image::Get32(b, 512 + 140), 39'500'000);
  EXPECT_EQ(byte_image::Get32(b, 512 + 144), 16'900'000);
  EXPECT_EQ(byte_image::Get32(b, 512 + 148), 17'200'000);
  EXPECT_EQ(byte_image::Get16(b, 512 + 152), 62);   // top 100 - 38
  EXPECT_EQ(byte_image::Get16(b, 512 + 154), 20);
  EXPECT_EQ(byte_image::Get16(b, 512 + 156), 462);  // bottom 500 - 38
  EXPECT_EQ(byte_image::Get16(b, 512 + 158), 620);
  EXPECT_EQ(b[512 + 424], 1);
  EXPECT_EQ(b[512 + 425], 2);
  EXPECT_EQ(byte_image::GetText(b, 512 + 426, 62), "K1ABC-9");
  // Second record: the station list.
  EXPECT_EQ(file.substr(1536, 8), "TSILLATS");
}

TEST(WindowConfiguration, RoundTrip) {
  WindowConfigRecord term;
  term.kind = FourCC("TERM");
  const std::vector<WindowConfigRecord> records = {MapRecord(), term};
  const WindowConfigFile file = DecodeWindowConfiguration(Bytes(EncodeWindowConfiguration(records)));
  EXPECT_EQ(file.status, WindowConfigStatus::Loaded);
  EXPECT_EQ(file.records, records);
}

TEST(WindowConfiguration, RecordSizeZeroMeans1024) {
  std::string file = EncodeWindowConfiguration({MapRecord(), MapRecord()});
  file[24] = file[25] = file[26] = file[27] = 0;
  const WindowConfigFile read = DecodeWindowConfiguration(Bytes(file));
  EXPECT_EQ(read.status, WindowConfigStatus::Loaded);
  EXPECT_EQ(read.recordSize, 1024u);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1].mapFileName, "Boston.map");
  EXPECT_EQ(EffectiveWindowConfigRecordSize(512), 512u);
  EXPECT_EQ(EffectiveWindowConfigRecordSize(700), 1024u);
}

TEST(WindowConfiguration, SmallRecordsAndTrailingPartialRecord) {
  // A file of 512-byte records: three of them, and 100 stray bytes that make no record.
  std::string file = EncodeWindowConfiguration({});
  file[24] = 0;
  file[25] = 2;  // 512
  std::string record(512, '\0');
  record.replace(0, 8, "TSILLGLF");
  for (int i = 0; i < 3; ++i) file += record;
  file += std::string(100, 'x');
  const WindowConfigFile read = DecodeWindowConfiguration(Bytes(file));
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[2].subKind, FourCC("FLGL"));
  EXPECT_EQ(ClassifyWindowConfigRecord(read.records[0]), WindowConfigAction::OpenList);
}

TEST(WindowConfiguration, InvalidAndIncompatibleFiles) {
  std::string bad = EncodeWindowConfiguration({MapRecord()});
  bad[0] = 'X';
  EXPECT_EQ(DecodeWindowConfiguration(Bytes(bad)).status, WindowConfigStatus::InvalidMagic);
  EXPECT_EQ(DecodeWindowConfiguration(Bytes(std::string("FN"))).status, WindowConfigStatus::InvalidMagic);
  EXPECT_EQ(WindowConfigAlert(WindowConfigStatus::InvalidMagic), (AlertTexts{"Invalid Config file", "Korvane.CFG"}));

  std::string v5 = EncodeWindowConfiguration({MapRecord()});
  v5[4] = 5;
  const WindowConfigFile incompatible = DecodeWindowConfiguration(Bytes(v5));
  EXPECT_EQ(incompatible.status, WindowConfigStatus::Incompatible);
  EXPECT_TRUE(incompatible.records.empty());
  EXPECT_EQ(WindowConfigAlert(WindowConfigStatus::Incompatible),
            (AlertTexts{"Sorry, this config file is not compataible", "Please re-save it"}));

  std::string v5empty = EncodeWindowConfiguration({});
  v5empty[4] = 5;
  EXPECT_EQ(DecodeWindowConfiguration(Bytes(v5empty)).status, WindowConfigStatus::Loaded);

  std::string v3 = EncodeWindowConfiguration({MapRecord()});
  v3[4] = 3;
  EXPECT_EQ(DecodeWindowConfiguration(Bytes(v3)).records.size(), 1u);
}

TEST(WindowConfiguration, WhatEachRecordOpens) {
  struct Case {
    const char* kind;
    const char* subKind;
    WindowConfigAction action;
  };
  const Case cases[] = {
      {"LIST", "STAL", WindowConfigAction::OpenList},   {"LIST", "WXXL", WindowConfigAction::OpenList},
      {"LIST", "ZZZZ", WindowConfigAction::OpenNothing}, {"GRPH", "WXCG", WindowConfigAction::OpenWeatherChart},
      {"GRPH", "NMEA", WindowConfigAction::OpenNmeaDisplay}, {"WXMN", "", WindowConfigAction::OpenWeatherDisplay},
      {"MAPW", "", WindowConfigAction::OpenMap},       {"TEXT", "", WindowConfigAction::OpenNothing},
      {"TERM", "", WindowConfigAction::OpenNothing},   {"DLOG", "", WindowConfigAction::OpenNothing},
      {"ABCD", "", WindowConfigAction::NotFinished},
  };
  for (const Case& c : cases) {
    WindowConfigRecord r;
    r.kind = FourCC(c.kind);
    r.subKind = *c.subKind ? FourCC(c.subKind) : 0;
    EXPECT_EQ(ClassifyWindowConfigRecord(r), c.action) << c.kind << "/" << c.subKind;
  }
}

TEST(WindowConfiguration, FileReadAndWrite) {
  TemporaryProgramFolder temp;
  const std::string path = temp.File("Korvane.CFG").string();
  EXPECT_EQ(ReadWindowConfigurationFile(path).status, WindowConfigStatus::NotFound);
  ASSERT_EQ(WriteWindowConfigurationFile(path, {MapRecord()}), file_error::kNone);
  const WindowConfigFile read = ReadWindowConfigurationFile(path);
  EXPECT_EQ(read.status, WindowConfigStatus::Loaded);
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0], MapRecord());
}

constexpr FourCharCode kList = FourCC("LIST");

TEST(WindowLocations, TerminalWindowEntryDoesNotHideTheEntriesAfterIt) {
  WindowLocations table;
  ASSERT_EQ(table.StoreRectangle(kList, FourCC("STAL"), {10, 20, 300, 400}), LocationStore::Stored);
  ASSERT_EQ(table.StoreRectangle(FourCC("TERM"), 0, {30, 40, 330, 440}), LocationStore::Stored);
  ASSERT_EQ(table.StoreRectangle(FourCC("WXMN"), 0, {50, 60, 350, 460}), LocationStore::Stored);
  ASSERT_EQ(table.StoreRectangle(kList, FourCC("MSGL"), {70, 80, 370, 480}), LocationStore::Stored);
  const std::uint8_t state[] = {1, 2, 3};
  table.StoreState(kList, FourCC("MSGL"), state);

  const std::string bytes = table.SaveBytes();
  ASSERT_EQ(bytes.size(), 4 * 528u);
  EXPECT_EQ(bytes.substr(528, 8), std::string("MRET\0\0\0\0", 8));

  WindowLocations back;
  back.Load(Bytes(bytes));
  EXPECT_EQ(back.ReadRectangle(FourCC("TERM"), 0), (WindowRectangle{30, 40, 330, 440}));
  EXPECT_EQ(back.ReadRectangle(FourCC("WXMN"), 0), (WindowRectangle{50, 60, 350, 460}));
  EXPECT_EQ(back.ReadRectangle(kList, FourCC("MSGL")), (WindowRectangle{70, 80, 370, 480}));
  const auto s = back.ReadState(kList, FourCC("MSGL"));
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ((*s)[2], 3);
  EXPECT_EQ((*s)[3], 0);
  EXPECT_EQ(back.SaveBytes(), bytes);
}

TEST(WindowLocations, EntryLayout) {
  WindowLocations table;
  table.StoreRectangle(kList, FourCC("STAL"), {-1, 2, 3, 0x0102});
  const std::string bytes = table.SaveBytes();
  const auto b = Bytes(bytes);
  EXPECT_EQ(bytes.substr(0, 8), "TSILLATS");
  EXPECT_EQ(byte_image::Get16(b, 8), -1);
  EXPECT_EQ(byte_image::Get16(b, 10), 2);
  EXPECT_EQ(byte_image::Get16(b, 12), 3);
  EXPECT_EQ(b[14], 0x02);
  EXPECT_EQ(b[15], 0x01);
}

TEST(WindowLocations, FullTableStoresNothingNew) {
  WindowLocations table;
  for (std::uint32_t i = 0; i < kWindowLocationCount; ++i) {
    ASSERT_EQ(table.StoreRectangle(kList, i + 1, {1, 1, 2, 2}), LocationStore::Stored);
  }
  EXPECT_EQ(table.StoreRectangle(kList, 5000, {1, 1, 2, 2}), LocationStore::TableFull);
  EXPECT_EQ(table.ReadRectangle(kList, 5000), std::nullopt);
  EXPECT_EQ(table.StoreRectangle(kList, 7, {9, 9, 9, 9}), LocationStore::Stored) << "an existing pair still updates";
  EXPECT_EQ(table.SaveBytes().size(), kWindowLocationFileMaxSize);
}

TEST(WindowLocations, LongStateIsCutAndFileIsSavedOnlyWhenChanged) {
  TemporaryProgramFolder temp;
  WindowLocations table;
  EXPECT_FALSE(table.LoadFile(temp.folder()));
  EXPECT_EQ(table.SaveFileIfChanged(temp.folder()), file_error::kNone);
  EXPECT_FALSE(std::filesystem::exists(temp.File("WinLoc.prf")));

  std::vector<std::uint8_t> state(600, 0xAB);
  table.StoreState(FourCC("MAPW"), 0, state);
  ASSERT_EQ(table.SaveFileIfChanged(temp.folder()), file_error::kNone);
  EXPECT_EQ(temp.Read("WinLoc.prf").size(), 528u);
  EXPECT_FALSE(table.changed());

  WindowLocations back;
  ASSERT_TRUE(back.LoadFile(temp.folder()));
  EXPECT_EQ(back.ReadState(FourCC("MAPW"), 0).value()[511], 0xAB);

  back.Reset();
  EXPECT_TRUE(back.changed());
  EXPECT_EQ(back.ReadRectangle(FourCC("MAPW"), 0), std::nullopt);
  ASSERT_EQ(back.SaveFileIfChanged(temp.folder()), file_error::kNone);
  EXPECT_EQ(temp.Read("WinLoc.prf").size(), 0u);
}

TEST(WindowLocations, OversizedFileIsReadToOneHundredEntries) {
  WindowLocations table;
  for (std::uint32_t i = 0; i < kWindowLocationCount; ++i) table.StoreRectangle(kList, i + 1, {1, 2, 3, 4});
  std::string bytes = table.SaveBytes() + std::string(528, 'Z');
  WindowLocations back;
  back.Load(Bytes(bytes));
  EXPECT_EQ(back.SaveBytes().size(), kWindowLocationFileMaxSize);
}

TEST(WindowLocations, StaggeredPlacement) {
  EXPECT_EQ(StaggeredRectangle({100, 50, 400, 450}, 1280, 800, 0, 0), (WindowRectangle{123, 53, 423, 453}));
  // Left edge past half the screen width starts again at the default left.
  EXPECT_EQ(StaggeredRectangle({100, 639, 400, 1039}, 1280, 800, 5, 7), (WindowRectangle{123, 5, 423, 405}));
  // Top past half the screen height starts again at the default top.
  EXPECT_EQ(StaggeredRectangle({390, 50, 690, 450}, 1280, 800, 5, 7), (WindowRectangle{7, 53, 307, 453}));
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(WindowLocations, ServesTheWindowFramework) {
  WindowLocations table;
  WindowLocationStore& store = table;
  EXPECT_EQ(store.FindLocation(FourCC("LIST"), FourCC("STAL")), std::nullopt);
  store.StoreLocation(FourCC("LIST"), FourCC("STAL"), Rect{.top = 10, .left = 20, .bottom = 310, .right = 420});
  EXPECT_EQ(store.FindLocation(FourCC("LIST"), FourCC("STAL")),
            (Rect{.top = 10, .left = 20, .bottom = 310, .right = 420}));
  EXPECT_TRUE(table.changed());
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(WindowFilesTruncated, EveryPrefixOfAFileIsReadWithinItsBytes) {
  WindowConfigRecord map;
  map.kind = FourCC("MAPW");
  map.mapFileName = "Boston.map";
  map.movingMapCall = "K1ABC";
  const std::string file = EncodeWindowConfiguration({map, map, map});
  for (std::size_t length = 0; length <= file.size(); length += 13) {
    const std::string prefix = file.substr(0, length);
    const WindowConfigFile read =
        DecodeWindowConfiguration({reinterpret_cast<const std::uint8_t*>(prefix.data()), prefix.size()});
    if (length < 4) {
      EXPECT_EQ(read.status, WindowConfigStatus::InvalidMagic) << length;
      continue;
    }
    const std::size_t expected = length > 512 ? (length - 512) / 1024 : 0;
    EXPECT_EQ(read.records.size(), expected) << length;
  }

  WindowLocations table;
  table.StoreRectangle(FourCC("LIST"), FourCC("STAL"), {1, 2, 3, 4});
  table.StoreRectangle(FourCC("TERM"), 0, {5, 6, 7, 8});
  const std::string bytes = table.SaveBytes();
  for (std::size_t length = 0; length <= bytes.size(); length += 11) {
    WindowLocations back;
    back.Load({reinterpret_cast<const std::uint8_t*>(bytes.data()), length});
    EXPECT_EQ(back.ReadRectangle(FourCC("TERM"), 0).has_value(), length >= 528 + 8) << length;
  }
}

}  // namespace
}  // namespace korvane
