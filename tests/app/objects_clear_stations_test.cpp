// "Clear Stations" empties the station table of what was heard; the
// operator's own objects are stored again at once and keep going out, as
// they do after a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/frame_operations.hpp"
#include "app/objects/object_editor.hpp"
#include "app/objects/own_object_lines.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/reception_wiring.hpp"
#include "app/settings/own_position.hpp"
#include "core/line_intake.hpp"
#include "core/objects.hpp"
#include "support/fake_window_system.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class QuietFrame final : public FrameOperations {
 public:
  void TileWindows() override {}
  void CascadeWindows() override {}
  void ArrangeIcons() override {}
  void ShowAboutBox() override {}
  void Quit() override {}
  std::string AskSaveFileName(std::string_view, std::string_view) override { return {}; }
  std::string AskOpenFileName(std::string_view) override { return {}; }
};

TEST(OwnObjectsAndClearStations, OwnObjectsGoOnHeardStationsGo) {
  const fs::path folder = fs::temp_directory_path() / ("korvane-objects-clear-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "Maps");
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  testing::FakeWindowSystem system;
  testing::RecordingAlertPresenter alerts;
  QuietFrame frame;
  {
    ApplicationState state(folder.string(), clock);
    state.windows.system = &system;
    state.windows.alerts.SetPresenter(&alerts);
    ApplicationShell shell(state);
    shell.Start(frame);
    state.settings.callSign = "K1KVN";
    state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state.settings);
    FillReceptionSettings(state);
    ReceptionContext& reception = shell.startup().receptionContext();

    ObjectEditorFields f;
    f.name = "EVENT";
    f.symbolCode = ';';
    f.hasPosition = true;
    f.latitude = {42, 3050, 'N'};
    f.longitude = {71, 1525, 'W'};
    f.comment = "Field day";
    const StoredOwnObject stored =
        StoreOwnObject(reception, state.ownObjects, ObjectEditorValues(f, clock.CurrentSeconds()), 0);
    ASSERT_GT(stored.stationIndex, 0);
    ProcessMonitoredLine(reception, "W1XYZ>APRS:=4226.00N/07110.00W>Mobile", FromPort::TncPort, '2');
    ASSERT_GE(state.reception.stations.Lookup("W1XYZ"), 0);

    ASSERT_TRUE(state.commands.Dispatch(kCmdClearStations));
    EXPECT_LT(state.reception.stations.Lookup("W1XYZ"), 0) << "heard stations go";
    const int index = FindObjectStation(state.reception.stations, "EVENT");
    ASSERT_GT(index, 0) << "the own object is stored again";
    const Station& record = state.reception.stations[index];
    EXPECT_EQ(record.objectState, '+');
    EXPECT_EQ(OwnObjectLine(record, state.ownObjects.Find("EVENT"), ObjectLiveness::Live,
                            ReportTime{clock.CurrentSeconds(), 0}),
              stored.line)
        << "the same line as before";
    system.hosts.clear();
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
