// The airport table, the global label layers and their windows in the
// running map system: loading from the program folder, the three lists,
// the airport overlay and the menu commands that own them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/map_windows/airport_layer.hpp"
#include "app/map_windows/airport_list_window.hpp"
#include "app/map_windows/label_list_windows.hpp"
#include "app/map_windows/reference_layers.hpp"
#include "app/map_windows_fixture.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/menu_command_table.hpp"
#include "maps/label_names.hpp"
#include "maps/map_test_writer.hpp"
#include "maps/search_text.hpp"
#include "maps/transcript_canvas.hpp"
#include "refdata/airport_file.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing::MapWindowTest;
using testing::TranscriptCanvas;
using testing::HexColour;
using testing::TestMapHeader;
using testing::WriteFixedMap;

std::string AirportRecord(const char* id, double east, double north, std::int16_t feet, const char* state,
                          const char* name) {
  AirportFileRecord r;
  r.identifier = PackAirportIdentifier(id);
  r.longitudeTenths = static_cast<std::int32_t>(std::lround((east + 180) * 36000));
  r.latitudeTenths = static_cast<std::int32_t>(std::lround((90 - north) * 36000));
  r.elevation = feet;
  r.state = PackAirportState(state);
  r.name = name;
  return EncodeAirportFileRecord(r);
}

class ReferenceLayersTest : public MapWindowTest {
 protected:
  void Write(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void WriteAirports() {
    Write("Data/airport.dat", AirportRecord("LAX", -118.4, 33.9, 125, "CA", "Los Angeles") +
                                  AirportRecord("DEN", -104.7, 39.9, 5434, "CO", "Denver") +
                                  AirportRecord("BOS", -71.0, 42.4, 20, "MA", "Boston"));
    Write("Data/airports.txt", "# mine\nDEN\n");
  }
  void StartMaps() {
    Maps().SetReferenceLayers(&globalLabels, &airports);
    Maps().SetListServices(&services);
    Maps().BuildCatalogue();
    Maps().RegisterCommands(table);
  }
  template <typename W>
  W* Window(FourCharCode sub) {
    return dynamic_cast<W*>(environment.registry.FindWindow(kKindList, sub));
  }
  static std::vector<std::string> Texts(const TranscriptCanvas& canvas) {
    std::vector<std::string> texts;
    for (const std::string& line : canvas.With("text '")) texts.push_back(line.substr(6, line.find('\'', 6) - 6));
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  GlobalLabelLayers globalLabels;
  std::optional<AirportTable> airports;
  ListServices services{environment};
  MenuCommandTable table;
};

TEST_F(ReferenceLayersTest, AirportsAreReadOnFirstUseAndAMissingFileIsToldEachTime) {
  StartMaps();
  EXPECT_EQ(Maps().LoadedAirports(), nullptr);
  EXPECT_EQ(Maps().Airports(), nullptr);
  EXPECT_EQ(Maps().Airports(), nullptr);
  const auto told = [this] { return std::count(alerts.texts.begin(), alerts.texts.end(), "Error opening airport data file"); };
  EXPECT_EQ(told(), 2);

  WriteAirports();
  AirportTable* table = Maps().Airports();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->count(), 3u);
  EXPECT_EQ(table->Find("den"), 1);
  EXPECT_TRUE(table->at(1).listed);
  EXPECT_FALSE(table->at(0).listed);
  EXPECT_EQ(Maps().LoadedAirports(), table);
  EXPECT_EQ(told(), 2);
}

TEST_F(ReferenceLayersTest, AirportListShowsSortsAndFinds) {
  WriteAirports();
  StartMaps();
  ASSERT_TRUE(table.Dispatch(kCmdAirportList));
  auto* window = Window<CAirportListWindow>(kSubAirportList);
  ASSERT_NE(window, nullptr);
  window->Resize(600, 400);
  TranscriptCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  const std::vector<std::string> texts = Texts(canvas);
  EXPECT_TRUE(Has(texts, "Total airports = 3"));
  EXPECT_TRUE(Has(texts, "Los Angeles"));
  EXPECT_TRUE(Has(texts, " 5434"));
  // The listed airport's line is red, the others black.
  bool redDenver = false, blackBoston = false;
  for (const std::string& line : canvas.With("text 'Denver'")) redDenver |= line.find("#dd0806") != std::string::npos;
  for (const std::string& line : canvas.With("text 'Boston'")) blackBoston |= line.find("#000000") != std::string::npos;
  EXPECT_TRUE(redDenver);
  EXPECT_TRUE(blackBoston);

  AirportListView& list = window->list();
  list.SortBy(static_cast<int>(AirportColumn::City));
  const AirportTable& sorted = *Maps().LoadedAirports();
  EXPECT_EQ(sorted.at(0).name, "Boston");
  EXPECT_EQ(sorted.count(), 3u);  // sorting never empties the table
  EXPECT_EQ(list.lines().lineCount(), 3);
  EXPECT_EQ(list.GetLineText(list.lines().line(0).record, 0), "BOS\tMA\tBoston\t 42 24' 00\"N \t 71 00' 00\"W \t20");
  EXPECT_EQ(list.FindFrom("den", 0), 1);
  EXPECT_EQ(list.FindFrom("den", 2), -1);
  EXPECT_EQ(sorted.Find("LAX"), 2);  // the look-up follows the list's order

  const int beeps = alerts.beeps + system.beeps;
  list.SortBy(static_cast<int>(AirportColumn::Blank));
  EXPECT_EQ(alerts.beeps + system.beeps, beeps + 1);

  // Opening the list again brings the same window forward.
  ASSERT_TRUE(table.Dispatch(kCmdAirportList));
  int lists = 0;
  environment.registry.ForEach([&lists](CWindow& w) { lists += w.subKind() == kSubAirportList ? 1 : 0; });
  EXPECT_EQ(lists, 1);
}

TEST_F(ReferenceLayersTest, AirportOverlayDrawsTheViewsAirportsInTheirElevationColour) {
  Write("Data/airport.dat", AirportRecord("AAA", 1, 1, 0, "", "Low") + AirportRecord("BBB", 2, 2, 13000, "", "High") +
                                AirportRecord("CCC", 50, 50, 100, "", "Outside"));
  Write("Data/airports.txt", "BBB\n");
  StartMaps();
  AirportTable* airports = Maps().Airports();
  ASSERT_NE(airports, nullptr);
  CMapWindowSqr* map = OpenAlphaMap(10, 400, 400);
  ASSERT_NE(map, nullptr);

  TranscriptCanvas plain;
  EXPECT_EQ(DrawAirportLayer(plain, map->view(), *airports, KeyState{}), 2);
  const std::vector<std::string> squares = plain.With("paint ");
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_NE(squares[0].find(HexColour(HueRamp(0))), std::string::npos);
  EXPECT_NE(squares[1].find(HexColour(HueRamp(255))), std::string::npos);
  EXPECT_TRUE(plain.With("text ").empty());  // labels only with Control or Shift

  TranscriptCanvas listed;
  KeyState shift;
  shift.shift = true;
  EXPECT_EQ(DrawAirportLayer(listed, map->view(), *airports, shift), 1);
  ASSERT_EQ(Texts(listed).size(), 1u);
  EXPECT_EQ(Texts(listed)[0], AirportLabel(airports->at(1), map->view().labelRange()));

  Airport near;
  near.identifier = PackAirportIdentifier("LAX");
  near.name = "Los Angeles";
  EXPECT_EQ(AirportLabel(near, 39), "LAX - Los Angeles");
  EXPECT_EQ(AirportLabel(near, 40), "LAX");
}

TEST_F(ReferenceLayersTest, GlobalLabelsFromTheLabelsFolderOrLabelsTxt) {
  Write("Labels.txt", "Only when the folder gives nothing,1,2,3\n");
  StartMaps();
  GlobalLabelFiles files = LoadGlobalLabels(*folder_, globalLabels);
  EXPECT_EQ(files.filesRead, 1);
  ASSERT_EQ(globalLabels.labels.size(), 1u);

  Write("Labels/a.txt", "34.0,-118.0\n34.0,-117.0");
  Write("Labels/b.txt", "35.0,-118.0\nSpot,35,118,0\n");
  Write("Labels/.hidden", "Hidden,1,2,3\n");
  files = LoadGlobalLabels(*folder_, globalLabels);
  EXPECT_TRUE(files.labelsFolderPresent);
  EXPECT_EQ(files.filesRead, 2);
  ASSERT_TRUE(globalLabels.vectors.has_value());
  ASSERT_EQ(globalLabels.vectors->size(), 3u);
  EXPECT_EQ((*globalLabels.vectors)[2].kind, kPointMove);  // the second file starts a new line
  ASSERT_EQ(globalLabels.labels.size(), 1u);
  EXPECT_EQ(globalLabels.labels[0].name, "Spot");
}

TEST_F(ReferenceLayersTest, EveryMapDrawsTheGlobalLayers) {
  StartMaps();
  ParseGlobalLabels("1.0,1.0\n2.0,2.0\nGlobal spot,5,-5,0\n", GlobalLabelNmeaPosition, globalLabels);
  CMapWindowSqr* map = OpenAlphaMap(10, 400, 400);
  ASSERT_NE(map, nullptr);
  TranscriptCanvas canvas;
  map->DoUpdate(canvas, map->portRect());
  EXPECT_TRUE(Has(Texts(canvas), "Global spot"));
  EXPECT_TRUE(Has(Texts(canvas), "Middle"));
  // The global label comes after the map's own.
  EXPECT_GT(canvas.First("text 'Global spot'"), canvas.First("text 'Middle'"));
}

TEST_F(ReferenceLayersTest, GlobalLabelListSortsTheLayerAndReloads) {
  StartMaps();
  ASSERT_TRUE(table.Dispatch(kCmdGlobalLabelList));
  auto* window = Window<CGlobalLabelListWindow>(kSubGlobalLabelList);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 300);
  TranscriptCanvas empty;
  window->DoUpdate(empty, window->portRect());
  EXPECT_TRUE(Has(Texts(empty), std::string(kNoGlobalLabels)));
  EXPECT_TRUE(Has(Texts(empty), "Total labels = 0"));

  Write("Labels.txt", "West,10,20,1\nEast,10,5,2\n$/1Fire Station,12,10,3\n");
  window->ButtonPressed(-1, window->reloadButton());
  ASSERT_EQ(globalLabels.labels.size(), 3u);
  EXPECT_EQ(window->list().lines().lineCount(), 3);
  TranscriptCanvas shown;
  window->DoUpdate(shown, window->portRect());
  EXPECT_TRUE(Has(Texts(shown), "Fire Station"));
  EXPECT_TRUE(Has(Texts(shown), "$/1"));
  EXPECT_TRUE(Has(Texts(shown), "Total labels = 3"));

  window->list().SortBy(2);  // "Lon": easternmost first, the layer itself
  EXPECT_EQ(globalLabels.labels[0].name, "East");
  EXPECT_EQ(globalLabels.labels[2].name, "West");
  window->list().SortBy(0);  // "Label": a "$" label by the text after its prefix
  EXPECT_EQ(globalLabels.labels[1].name, "$/1Fire Station");
  EXPECT_EQ(window->list().GetLineText(0, 0), kLabelCopyNotFinished);
}

TEST_F(ReferenceLayersTest, MapLabelListShowsTheFrontMapsLabels) {
  // A map of labels only, and one with labels and points.
  TestMapHeader h;
  h.name = "Labels only";
  h.west = XFromLongitude(0);
  h.east = XFromLongitude(10);
  h.north = YFromLatitude(10);
  h.south = YFromLatitude(0);
  const std::filesystem::path mapsFolder = root_ / "Maps";
  std::filesystem::create_directories(mapsFolder);
  std::ofstream(mapsFolder / "l.map", std::ios::binary)
      << WriteFixedMap(h, {},
                       {{1, h.west + 10, h.north + 10, 5, "#045Main St"},
                        {1, h.west + 20, h.north + 20, 0, "$/1Main Gate"},
                        {1, h.west + 30, h.north + 30, 0, "#04"}});
  StartMaps();
  ASSERT_TRUE(table.Dispatch(kCmdMapLabelList));
  auto* window = Window<CMapLabelListWindow>(kSubMapLabelList);
  ASSERT_NE(window, nullptr);
  window->Resize(400, 300);
  TranscriptCanvas none;
  window->DoUpdate(none, window->portRect());
  EXPECT_TRUE(Has(Texts(none), "Label count = 0"));

  ASSERT_EQ(catalogue_.maps.size(), 1u);
  window->TakeRecord(catalogue_.maps[0]);
  EXPECT_TRUE(alerts.texts.empty()) << alerts.texts.front();
  EXPECT_EQ(window->title(), "Map Labels - Labels only");
  MapLabelListView& list = window->list();
  ASSERT_EQ(list.lines().lineCount(), 3);
  TranscriptCanvas shown;
  window->DoUpdate(shown, window->portRect());
  EXPECT_TRUE(Has(Texts(shown), "Main St"));
  EXPECT_TRUE(Has(Texts(shown), "Main Gate"));
  EXPECT_TRUE(Has(Texts(shown), "Label count = 3"));
  EXPECT_EQ(list.FindFrom("main", 0), 0);
  EXPECT_EQ(list.FindFrom("main", 1), -1);  // "$/1Main Gate" is compared whole
  EXPECT_EQ(list.FindFrom("$/1MAIN", 0), 1);
  EXPECT_EQ(list.GetLineText(0, 0), "#045Main St\t");
}

TEST(LabelNames, PrefixesAreStrippedWithinTheName) {
  struct Row {
    const char* name;
    const char* mapList;
    const char* find;
    const char* global;
    const char* flags;
  };
  const Row rows[] = {
      {"#045Main St", "Main St", "Main St", "#045Main St", ""},
      {"$/1Fire Station", "Fire Station", "$/1Fire Station", "Fire Station", "$/1"},
      {"Plain", "Plain", "Plain", "Plain", ""},
      {"#04", "", "", "#04", ""},
      {"$/", "", "$/", "", "$/"},
      {"", "", "", "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MapLabelDisplayName(r.name), r.mapList) << r.name;
    EXPECT_EQ(MapLabelFindName(r.name), r.find) << r.name;
    EXPECT_EQ(GlobalLabelDisplayName(r.name), r.global) << r.name;
    EXPECT_EQ(GlobalLabelFlags(r.name), r.flags) << r.name;
  }
}

TEST_F(ReferenceLayersTest, TheMenuCommandsAreOwned) {
  StartMaps();
  for (int command : {kCmdAirports, kCmdAirportList, kCmdGlobalLabelList, kCmdMapLabelList}) {
    EXPECT_TRUE(table.IsEnabled(command)) << command;
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The shipped sample draws nothing as it stands, and each of its commented
// examples reads as the form its comment describes.
TEST(ShippedLabelsSample, ExamplesReadOnceUncommented) {
  std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/data/Labels.txt", std::ios::binary);
  ASSERT_TRUE(in) << "data/Labels.txt is missing";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  GlobalLabelLayers layers;
  ParseGlobalLabels(text, GlobalLabelNmeaPosition, layers);
  EXPECT_TRUE(layers.labels.empty());
  EXPECT_FALSE(layers.vectors.has_value());

  std::string examples;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    // An example is a comment whose text starts right after the "*".
    if (line.size() > 1 && line[0] == '*' && line[1] != ' ' && line[1] != '\r') examples += line.substr(1) + "\n";
  }
  ParseGlobalLabels(examples, GlobalLabelNmeaPosition, layers);
  ASSERT_EQ(layers.labels.size(), 3u);
  EXPECT_EQ(layers.labels[2].name, "$/1Fire Station 12");
  ASSERT_TRUE(layers.vectors.has_value());
  // Two decimal, two degrees-minutes-seconds, one "=" and one NMEA vertex.
  EXPECT_EQ(layers.vectors->size(), 6u);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The Find dialog's look-up reads the airport table once something has loaded it.
TEST_F(ReferenceLayersTest, FindLooksUpAirportsOnceTheTableIsLoaded) {
  WriteAirports();
  StartMaps();
  ASSERT_NE(Maps().airports, nullptr);
  EXPECT_FALSE(Maps().airports->loaded());
  EXPECT_EQ(ClassifySearchText("KLAX", SearchKind::None, nullptr, Maps().airports).kind, SearchKind::Airport);
  ASSERT_NE(Maps().Airports(), nullptr);
  EXPECT_TRUE(Maps().airports->loaded());
  const std::optional<FoundAirport> lax = Maps().airports->Find("lax");
  ASSERT_TRUE(lax.has_value());
  EXPECT_EQ(lax->identifier, "LAX");
  EXPECT_EQ(lax->name, "Los Angeles");
  EXPECT_EQ(lax->altitude, 125);
  EXPECT_EQ(Maps().airports->count(), 3);
  EXPECT_EQ(Maps().airports->IdentifierAt(Maps().airports->IndexOf("BOS")), "BOS");
  EXPECT_FALSE(Maps().airports->Find("LAXX").has_value());
}

}  // namespace
}  // namespace korvane
