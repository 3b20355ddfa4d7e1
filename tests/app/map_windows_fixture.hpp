// The map window tests' fixture: a program folder of its own under the
// temporary folder, with maps written into its "Maps" folder, a window
// system fake and a recording alert box; the map system is created on first
// use, after the test has written its maps. The helpers below open the usual
// one-map window and place stations on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "core/coordinates.hpp"
#include "core/station_table.hpp"
#include "maps/map_catalogue.hpp"
#include "maps/map_test_writer.hpp"
#include "platform/program_folder.hpp"
#include "support/fake_window_system.hpp"
#include "ui/window_environment.hpp"

namespace korvane::testing {

class MapWindowTest : public ::testing::Test {
 protected:
  MapWindowTest() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("korvane-mapwin-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    environment.system = &system;
    environment.alerts.SetPresenter(&alerts);
  }
  ~MapWindowTest() override {
    // The windows go first, while the window system they report to is whole.
    while (!system.hosts.empty()) system.Remove(system.hosts.back().get());
    std::error_code e;
    std::filesystem::remove_all(root_, e);
  }

  void WriteMap(const std::string& relative, const std::string& name, double west, double east, double north,
                double south, const std::string& type = "APRS") {
    const std::filesystem::path file = root_ / "Maps" / relative;
    std::filesystem::create_directories(file.parent_path());
    TestMapHeader h;
    h.name = name;
    h.type = type;
    h.west = XFromLongitude(west);
    h.east = XFromLongitude(east);
    h.north = YFromLatitude(north);
    h.south = YFromLatitude(south);
    std::ofstream(file, std::ios::binary)
        << WriteFixedMap(h, {{0xFF, 0, h.west, h.north}, {1, 0, h.east, h.south}},
                         {{1, (h.west + h.east) / 2, (h.north + h.south) / 2, 0, "Middle"}});
  }

  // The map system with the maps written so far read into its catalogue.
  MapSystem& CataloguedMaps() {
    Maps().BuildCatalogue();
    return Maps();
  }

  // "a.map" ("Alpha", from 0 E 0 N to `degrees` east and north) as the
  // catalogue's only map, opened in a new map window of `width` x `height`
  // client pixels; nullptr when it does not open.
  CMapWindowSqr* OpenAlphaMap(double degrees, int width, int height) {
    WriteMap("a.map", "Alpha", 0, degrees, degrees, 0);
    CMapWindowSqr* window = CataloguedMaps().OpenMapInNewWindow(0);
    if (window != nullptr) window->Resize(width, height);
    return window;
  }

  // A station in use at (longitude, latitude) in degrees showing symbol
  // `code` of the primary table, labelled where the window chooses; the map
  // windows draw `stations`. Returns its index.
  int AddStation(const char* call, char code, double longitude, double latitude) {
    const int i = stations.Claim(call);
    Station& s = stations[i];
    s.status = StationStatus::InUse;
    s.viewValue = -1;
    s.symbolTable = '/';
    s.symbolCode = code;
    s.longitude = XFromLongitude(longitude);
    s.latitude = YFromLatitude(latitude);
    Maps().SetStations(&stations);
    return i;
  }

  MapSystem& Maps() {
    if (!maps_) {
      folder_ = std::make_unique<ProgramFolder>(root_.string());
      maps_ = std::make_unique<MapSystem>(environment, *folder_, catalogue_);
    }
    return *maps_;
  }

  std::filesystem::path root_;
  WindowEnvironment environment;
  FakeWindowSystem system;
  RecordingAlertPresenter alerts;
  std::unique_ptr<ProgramFolder> folder_;
  MapCatalogue catalogue_;
  std::unique_ptr<MapSystem> maps_;
  StationTable stations{8};
};

}  // namespace korvane::testing
