// Loading a window configuration against a recording shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/window_configuration_loader.hpp"

namespace korvane {
namespace {

class RecordingTarget final : public WindowConfigTarget {
 public:
  void Alert(std::string_view a, std::string_view b) override { Log("alert " + std::string(a) + "|" + std::string(b)); }
  void CloseAllWindows() override { Log("close all"); }
  void MaximiseFrame() override { Log("maximise"); }
  std::optional<OpenedWindow> OpenListWindow(FourCharCode sub) override { return Open("list " + FourCCText(sub)); }
  std::optional<OpenedWindow> OpenWeatherChart() override { return Open("chart"); }
  std::optional<OpenedWindow> OpenNmeaDisplay() override { return Open("nmea"); }
  std::optional<OpenedWindow> OpenWeatherDisplay() override { return Open("wx display"); }
  std::vector<OpenedWindow> OpenMapWindowsForFile(std::string_view name) override {
    std::vector<OpenedWindow> opened;
    for (int i = 0; i < catalogueMatches; ++i) opened.push_back(*Open("map " + std::string(name)));
    return opened;
  }
  std::optional<OpenedWindow> OpenMapWindowOnCurrentMap() override { return Open("map current"); }
  void SetMapView(OpenedWindow w, std::int32_t l, std::int32_t r, std::int32_t t, std::int32_t b) override {
    Log("view " + std::to_string(w) + " " + std::to_string(l) + "," + std::to_string(r) + "," + std::to_string(t) +
        "," + std::to_string(b));
  }
  void ApplyMovingMap(OpenedWindow w, std::uint8_t mode, std::string_view call) override {
    Log("moving " + std::to_string(w) + " " + std::to_string(mode) + " " + std::string(call));
  }
  void MoveWindow(OpenedWindow w, WindowRectangle r) override {
    Log("move " + std::to_string(w) + " " + std::to_string(r.top) + "," + std::to_string(r.left));
  }

  int catalogueMatches = 1;
  std::vector<std::string> log;

 private:
  void Log(std::string line) { log.push_back(std::move(line)); }
  std::optional<OpenedWindow> Open(const std::string& what) {
    Log("open " + what + " -> " + std::to_string(next));
    return next++;
  }
  int next = 1;
};

WindowConfigRecord Record(const char* kind, const char* sub = nullptr) {
  WindowConfigRecord r;
  r.kind = FourCC(kind);
  r.subKind = sub ? FourCC(sub) : 0;
  r.top = 10;
  r.left = 20;
  return r;
}

TEST(WindowConfigurationLoad, OpensEachRecordAndMovesWhatItOpened) {
  WindowConfigFile file;
  file.status = WindowConfigStatus::Loaded;
  WindowConfigRecord map = Record("MAPW");
  map.mapFileName = "Boston.map";
  map.viewLeft = 1;
  map.viewRight = 2;
  map.viewTop = 3;
  map.viewBottom = 4;
  map.movingMapMode = 2;
  map.movingMapCall = "K1ABC-9";
  file.records = {Record("LIST", "STAL"), Record("TERM"), map, Record("GRPH", "WXCG"), Record("ZZZZ")};
  RecordingTarget target;
  target.catalogueMatches = 2;
  LoadWindowConfiguration(file, target);
  EXPECT_EQ(target.log, (std::vector<std::string>{
                            "close all", "maximise", "open list STAL -> 1", "move 1 10,20",
                            "open map Boston.map -> 2", "open map Boston.map -> 3", "view 2 1,2,3,4",
                            "moving 2 2 K1ABC-9", "view 3 1,2,3,4", "moving 3 2 K1ABC-9", "move 2 10,20",
                            "move 3 10,20", "open chart -> 4", "move 4 10,20",
                            "alert Config not finished for this window type|"}));
}

TEST(WindowConfigurationLoad, UnknownMapOpensOneOnTheCurrentMap) {
  WindowConfigFile file;
  file.status = WindowConfigStatus::Loaded;
  file.records = {Record("MAPW")};
  RecordingTarget target;
  target.catalogueMatches = 0;
  LoadWindowConfiguration(file, target);
  EXPECT_EQ(target.log, (std::vector<std::string>{"close all", "maximise", "open map current -> 1",
                                                  "view 1 0,0,0,0", "move 1 10,20"}));
}

TEST(WindowConfigurationLoad, BadFilesOnlyAlertAndEmptyFilesDoNothing) {
  RecordingTarget invalid;
  LoadWindowConfiguration(WindowConfigFile{WindowConfigStatus::InvalidMagic, 0, 1024, {}}, invalid);
  EXPECT_EQ(invalid.log, (std::vector<std::string>{"alert Invalid Config file|Korvane.CFG"}));

  RecordingTarget incompatible;
  LoadWindowConfiguration(WindowConfigFile{WindowConfigStatus::Incompatible, 9, 1024, {}}, incompatible);
  EXPECT_EQ(incompatible.log,
            (std::vector<std::string>{"alert Sorry, this config file is not compataible|Please re-save it"}));

  RecordingTarget empty;
  LoadWindowConfiguration(WindowConfigFile{WindowConfigStatus::Loaded, 4, 1024, {}}, empty);
  LoadWindowConfiguration(WindowConfigFile{}, empty);
  EXPECT_TRUE(empty.log.empty());
}

}  // namespace
}  // namespace korvane
