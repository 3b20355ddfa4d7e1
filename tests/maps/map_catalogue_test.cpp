/*
 * Checks how BuildMapArray turns a folder of map files into a catalogue of maps, menus and command
 * numbers, how the smallest map or view around a point is picked, and how the map list shows and
 * orders its rows. The folder tests write real files into a TempFolder and collect alerts and
 * rejected files in RecordingMapEffects. The picking and list tests fill MapInfo or MapViewBox
 * values by hand and need no disk.
 */
#include "maps/map_catalogue.hpp"
#include "maps/map_list_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>

#include "maps/map_test_writer.hpp"
#include "maps/recording_map_effects.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::RecordingMapEffects;
using testing::TestMapHeader;
using testing::WriteFixedMap;

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("korvane-maps-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor, which would
    // end the whole test program.
    std::error_code e;
    fs::remove_all(path_, e);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Writes a small binary map with a single point at its north-west corner, making the parent
// folders first so that callers can name nested paths directly. The stream is a temporary, so the
// file is flushed and closed when the statement ends and is complete before a catalogue is built
// from it.
void WriteMap(const fs::path& file, const std::string& name, std::int32_t west = 1, std::int32_t east = 2,
              std::int32_t north = 1, std::int32_t south = 2) {
  fs::create_directories(file.parent_path());
  TestMapHeader h;
  h.name = name;
  h.west = west;
  h.east = east;
  h.north = north;
  h.south = south;
  std::ofstream(file, std::ios::binary) << WriteFixedMap(h, {{0xFF, 0, west, north}}, {});
}

TEST(MapCatalogue, ListsMapsByFolderThenNameAndSkipsDotFilesAndNonMaps) {
  TempFolder maps;
  // Bravo is written before Alpha, so the expected order cannot come from the order of creation.
  WriteMap(maps.path() / "b.bin", "Bravo");
  WriteMap(maps.path() / "a.bin", "Alpha");
  WriteMap(maps.path() / ".hidden.bin", "Hidden");
  std::ofstream(maps.path() / "readme.txt") << "not a map";
  WriteMap(maps.path() / "zone" / "c.bin", "Charlie");
  WriteMap(maps.path() / "zone" / "deep" / "d.bin", "Delta");
  RecordingMapEffects effects;
  MapCatalogue catalogue;
  const int entries = BuildMapArray(maps.path().string(), catalogue, effects);
  EXPECT_EQ(entries, 7);  // a.bin b.bin readme.txt zone c.bin deep d.bin
  ASSERT_EQ(catalogue.maps.size(), 4u);
  EXPECT_EQ(catalogue.maps[0].mapName, "Alpha");
  EXPECT_EQ(catalogue.maps[1].mapName, "Bravo");
  EXPECT_EQ(catalogue.maps[2].mapName, "Charlie");
  EXPECT_EQ(catalogue.maps[3].mapName, "Delta");
  // Commands: a 21004, b 21005, readme none, zone 21006, Charlie 21007,
  // deep 21008, Delta 21009. (Names sort byte by byte: "Zone" would come first.)
  EXPECT_EQ(catalogue.maps[0].menuCommand, 21004);
  EXPECT_EQ(catalogue.maps[1].menuCommand, 21005);
  EXPECT_EQ(catalogue.maps[2].menuCommand, 21007);
  EXPECT_EQ(catalogue.maps[3].menuCommand, 21009);
  // Four maps and two folders each took a command, so 21004 + 6 is the next free one. The text
  // file counts as an entry but uses no number.
  EXPECT_EQ(catalogue.nextCommand, 21010);
  EXPECT_EQ(catalogue.IndexForCommand(21007), 2);
  // A folder has a command of its own, but no map stands behind it.
  EXPECT_EQ(catalogue.IndexForCommand(21006), -1);
  // Both folders hang in the Maps menu; each folder's maps are in its submenu.
  ASSERT_EQ(catalogue.menus.size(), 3u);
  ASSERT_EQ(catalogue.menus[0].items.size(), 4u);
  EXPECT_EQ(catalogue.menus[0].items[2].title, "zone");
  EXPECT_EQ(catalogue.menus[0].items[2].submenu, 1);
  EXPECT_EQ(catalogue.menus[0].items[3].title, "deep");
  EXPECT_EQ(catalogue.menus[0].items[3].submenu, 2);
  ASSERT_EQ(catalogue.menus[1].items.size(), 1u);
  EXPECT_EQ(catalogue.menus[1].items[0].title, "Charlie");
  ASSERT_EQ(catalogue.menus[2].items.size(), 1u);
  EXPECT_EQ(catalogue.menus[2].items[0].command, 21009);
  EXPECT_TRUE(effects.alerts.empty());
}

// Files of the Maps folder that are no maps are left out, each told with
// the reason; a text map with a proper header is kept.
TEST(MapCatalogue, FilesThatAreNoMapsAreLeftOutAndTold) {
  TempFolder maps;
  WriteMap(maps.path() / "a.bin", "Alpha");
  std::ofstream(maps.path() / "junk.map") << "this is no map\nat all\n";
  std::ofstream(maps.path() / "notes.txt") << "a note";
  // The first 12 bytes of a proper map: enough to be taken for a binary map, too few for its
  // header.
  std::ofstream(maps.path() / "cut.bin", std::ios::binary) << WriteFixedMap(TestMapHeader{}, {}, {}).substr(0, 12);
  std::ofstream(maps.path() / "text.map") << "45.0\n123.0\n64\n45.5\n122.5\nx\nx\nLineFormat\n";
  RecordingMapEffects effects;
  MapCatalogue catalogue;
  BuildMapArray(maps.path().string(), catalogue, effects);
  std::vector<std::string> names;
  for (const MapInfo& m : catalogue.maps) names.push_back(m.fileName.empty() ? m.mapName : m.fileName);
  ASSERT_EQ(catalogue.maps.size(), 2u) << ::testing::PrintToString(names);
  EXPECT_EQ(catalogue.maps[0].mapName, "Alpha");
  // A text map takes its file name as its map name here.
  EXPECT_EQ(catalogue.maps[1].mapName, "text.map");
  for (const MapInfo& m : catalogue.maps) EXPECT_NE(m.mapName, "junk.map");
  // The reports come in order of file name, not in the order in which the files were written
  // above.
  EXPECT_EQ(effects.notMaps,
            (std::vector<std::string>{"cut.bin: its binary map header is damaged or cut short",
                                      "junk.map: its first lines are not a text map header (latitude, longitude, "
                                      "scale, centre)",
                                      "notes.txt: it is neither a binary map nor a text map ending in .map"}));
  EXPECT_TRUE(effects.alerts.empty());
}

TEST(MapCatalogue, PipesAndDevicesAreNotOpened) {
  TempFolder maps;
  WriteMap(maps.path() / "a.bin", "Alpha");
  // Opening a pipe for reading normally waits until a writer opens it, and there is none here, so
  // a catalogue that opened it would hang the test. The pipe is not counted as an entry either.
  ASSERT_EQ(mkfifo((maps.path() / "pipe.map").c_str(), 0600), 0);
  RecordingMapEffects effects;
  MapCatalogue catalogue;
  EXPECT_EQ(BuildMapArray(maps.path().string(), catalogue, effects), 1);  // returns: the pipe is never read
  ASSERT_EQ(catalogue.maps.size(), 1u);
}

TEST(MapCatalogue, TheTwentySixthItemStartsANewColumnInEachMenu) {
  TempFolder maps;
  char name[16];
  for (int i = 0; i < 60; ++i) {
    std::snprintf(name, sizeof name, "m%02d.bin", i);
    WriteMap(maps.path() / name, name);
  }
  for (int i = 0; i < 30; ++i) {
    std::snprintf(name, sizeof name, "s%02d.bin", i);
    WriteMap(maps.path() / "zz" / name, name);
  }
  RecordingMapEffects effects;
  MapCatalogue catalogue;
  BuildMapArray(maps.path().string(), catalogue, effects);
  // Sixty maps and the folder zz, whose own 30 maps count in its submenu.
  ASSERT_EQ(catalogue.menus[0].items.size(), 61u);
  std::vector<int> columnStarts;
  for (std::size_t i = 0; i < catalogue.menus[0].items.size(); ++i) {
    if (catalogue.menus[0].items[i].startsColumn) columnStarts.push_back(static_cast<int>(i) + 1);
  }
  // Positions count from 1. The first column holds items 1 to 25 and the second 26 to 51, one
  // more, so the third starts at 52 and not at 51.
  EXPECT_EQ(columnStarts, (std::vector<int>{26, 52}));
  std::vector<int> subStarts;
  for (std::size_t i = 0; i < catalogue.menus[1].items.size(); ++i) {
    if (catalogue.menus[1].items[i].startsColumn) subStarts.push_back(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(subStarts, (std::vector<int>{26}));  // the count restarts in the submenu
}

TEST(MapCatalogue, MissingOrEmptyFolderAlerts) {
  TempFolder maps;
  // An existing but empty folder and one that was never created must give the same single alert.
  for (const fs::path& folder : {maps.path(), maps.path() / "absent"}) {
    RecordingMapEffects effects;
    MapCatalogue catalogue;
    EXPECT_EQ(BuildMapArray(folder.string(), catalogue, effects), 0);
    EXPECT_TRUE(catalogue.maps.empty());
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(effects.alerts[0], "The map folder was not found, please verify installation");
  }
}

// Makes a map with only its edges set. North is the smaller number, since y grows southward, and
// hasBounds marks the edges as valid.
MapInfo Bounds(std::int32_t west, std::int32_t east, std::int32_t north, std::int32_t south) {
  MapInfo m;
  m.west = west;
  m.east = east;
  m.north = north;
  m.south = south;
  m.hasBounds = true;
  return m;
}

TEST(FindBestMapForPoint, Rules) {
  struct Case {
    const char* name;
    std::vector<MapInfo> maps;
    std::int32_t x, y;
    int expected;
  };
  // A later map replaces the best so far only if it is both narrower and shorter and holds the
  // point strictly inside. In NarrowerButNotShorterLoses the second map is 20 wide against 100,
  // but both are 100 high, so index 0 stays. In PointOnBoundaryIsOutside the second map has its
  // west edge at 50, the x of the point, so it is passed over although it is smaller.
  const Case cases[] = {
      {"NoMaps", {}, 50, 50, -1},
      {"SameBoundsFirstWins", {Bounds(0, 100, 0, 100), Bounds(0, 100, 0, 100)}, 50, 50, 0},
      {"SmallerInBothWins", {Bounds(0, 100, 0, 100), Bounds(40, 60, 40, 60)}, 50, 50, 1},
      {"NarrowerButNotShorterLoses", {Bounds(0, 100, 0, 100), Bounds(40, 60, 0, 100)}, 50, 50, 0},
      {"ShorterButNotNarrowerLoses", {Bounds(0, 100, 0, 100), Bounds(0, 100, 40, 60)}, 50, 50, 0},
      {"PointOnBoundaryIsOutside", {Bounds(0, 100, 0, 100), Bounds(50, 60, 40, 60)}, 50, 50, 0},
      {"OnlyBoundaryMapGivesNone", {Bounds(50, 60, 40, 60)}, 50, 50, -1},
      {"LaterBiggerDoesNotReplace", {Bounds(40, 60, 40, 60), Bounds(0, 100, 0, 100)}, 50, 50, 0},
  };
  for (const Case& c : cases) {
    MapCatalogue catalogue;
    catalogue.maps = c.maps;
    EXPECT_EQ(FindBestMapForPoint(catalogue, c.x, c.y), c.expected) << c.name;
  }
}

TEST(FindSmallestViewForPoint, StrictContainmentAndBothSidesSmaller) {
  const std::vector<MapViewBox> views = {{0, 100, 0, 100}, {40, 60, 0, 100}, {45, 55, 45, 55}, {50, 60, 40, 60}};
  // The second view is smaller than the first in one direction only, so it does not replace it;
  // the third, 10 by 10, does. The fourth has an edge at 50 and so does not contain the point.
  EXPECT_EQ(FindSmallestViewForPoint(views, 50, 50), 2);
  EXPECT_EQ(FindSmallestViewForPoint(views, 20, 20), 0);
  EXPECT_EQ(FindSmallestViewForPoint(views, 200, 20), -1);
}

TEST(MapCatalogue, TypeColours) {
  // Boundary and list colours are separate mappings: 5 is the boundary colour of a zoom map but
  // the list colour of a comp map, so one function cannot stand in for the other.
  EXPECT_EQ(BoundaryColourForType(kMapTypeZoom), 5);
  EXPECT_EQ(ListColourForType(kMapTypeZoom), 1);
  EXPECT_EQ(BoundaryColourForType(kMapTypeComp), 0);
  EXPECT_EQ(ListColourForType(kMapTypeComp), 5);
  EXPECT_EQ(ListColourForType(kMapTypeDos), 0);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(MapListModel, RowsFooterAndCopy) {
  MapInfo m;
  m.fileName = "coast.map";
  m.mapName = "Coast";
  m.creator = "KV";
  m.pointCount = 1234;
  m.labelCount = 5;
  m.type = kMapTypeZoom;
  m.version = FourCC("2.00");
  const auto cells = MapListCells(m);
  EXPECT_EQ(cells[0], "coast.map");
  // The counts are padded on the left to 8 characters, so that their digits line up.
  EXPECT_EQ(cells[3], "    1234");
  EXPECT_EQ(cells[4], "       5");
  EXPECT_EQ(cells[5], " ZOOM");
  EXPECT_EQ(cells[6], " 2.00");
  EXPECT_EQ(MapListRowColour(m), 1);
  EXPECT_EQ(MapListFooter(13), "Total Maps = 13");
  // The copied text uses the bare counts without padding, leaves out type and version, and ends
  // with a tab.
  EXPECT_EQ(MapListCopyText(m), "coast.map\tCoast\tKV\t1234\t5\t");
  int width = 0;
  for (const auto& c : kMapListColumnTable) width += c.width;
  EXPECT_EQ(width, 780);
}

TEST(MapListModel, OrderOfEachColumn) {
  MapInfo a;
  a.fileName = "b.map";
  a.mapName = "Alpha";
  a.creator = "ZZ";
  a.pointCount = 900;
  a.labelCount = 7;
  a.type = kMapTypeZoom;
  a.version = FourCC("2.00");
  MapInfo b;
  b.fileName = "a.map";
  b.mapName = "Bravo";
  b.creator = "AA";
  b.pointCount = 1000;  // more points, though "     900" > "    1000" as text
  b.labelCount = 7;
  b.type = kMapTypeAprs;
  b.version = FourCC("1.00");
  struct Case {
    const char* name;
    int column;
    bool aFirst;
    bool bFirst;
  };
  // Where two rows are equal in a column, both directions must be false, as a sort needs from its
  // comparison. The blank column and an index past the last one behave the same way, so they order
  // nothing.
  const Case cases[] = {
      {"file", 0, false, true},    {"map name", 1, true, false}, {"creator", 2, false, true},
      {"points by value", 3, true, false}, {"equal labels", 4, false, false}, {"type", 5, false, true},
      {"version", 6, false, true}, {"blank column", kMapListBlankColumn, false, false},
      {"outside the columns", kMapListColumns, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapListOrderedBefore(a, b, c.column), c.aFirst) << c.name;
    EXPECT_EQ(MapListOrderedBefore(b, a, c.column), c.bFirst) << c.name;
  }
}

}  // namespace
}  // namespace korvane
