// The NMEA display and bearing lines in the running program: a real GPS
// receiver's log fed through a pseudo-terminal on the GPS port fills the
// "NMEA Heads Up Display", and three bearing lines drawn on a map window
// cross where the transmitter is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/application_state.hpp"
#include "app/direction_finding/direction_finding_station.hpp"
#include "app/direction_finding/direction_finding_wiring.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/nmea_display/nmea_display_window.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/map_windows/map_wiring.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/application_shell.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "support/fake_window_system.hpp"
#include "support/pty_pair.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() { QApplication::processEvents(QEventLoop::AllEvents, 10); }

int ChangedPixels(const QImage& before, const QImage& after) {
  int count = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y)
    for (int x = 0; x < std::min(before.width(), after.width()); ++x) count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
  return count;
}

TEST(DirectionFindingQt, GpsLogOnThePortFillsTheDisplayAndBearingLinesCross) {
  const fs::path source = KORVANE_SOURCE_DIR;
  const fs::path log = fs::path(KORVANE_SHARED_DATA) / "nmea/GPSmap-76S.log";
  if (!fs::exists(log)) GTEST_SKIP() << "the shared NMEA logs are not here (" << log << ")";
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  const fs::path root = fs::temp_directory_path() / ("korvane-df-qt-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Maps");
  fs::copy_file(source / "data/Maps/Detail/USEast.map", root / "Maps/USEast.map");
  std::ofstream(root / "Korvane.ini") << "[SerialPorts]\nGPS = " << pair.slavePath() << "\n";
  {
    testing::RecordingAlertPresenter alerts;
    ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
    ApplicationState state(root.string(), clock);
    ApplicationShell shell(state);
    MainFrame frame(state, &shell);
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts);
    frame.resize(1200, 800);
    frame.show();
    shell.Start(frame);
    state.settings.callSign = "K1KVN";
    state.settings.ownLatitude = {38, 54, 0, 0, 'N'};
    state.settings.ownLongitude = {77, 26, 0, 0, 'W'};
    RecomputeOwnPosition(state.settings);
    state.settings.serialPorts[3] = {3, 4800, 8, 0, 0};
    QtShellWiring wiring(state, shell, frame);
    std::unique_ptr<MapSystem> maps = InstallMapWindows(state, shell.openers());
    wiring.AttachMaps(maps.get());
    InstallDirectionFinding(state, shell, *maps);
    ASSERT_EQ(state.maps.maps.size(), 1u);
    CMapWindowSqr* map = maps->OpenMapInNewWindow(0);
    ASSERT_NE(map, nullptr);

    ASSERT_TRUE(state.commands.Dispatch(kCmdNmeaDisplay));
    ASSERT_TRUE(state.commands.IsChecked(kCmdNmeaDisplay));
    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenGpsPort));
    ASSERT_TRUE(state.commands.IsChecked(kCmdOpenGpsPort));
    std::ifstream in(log, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] != '$') continue;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line += "\r\n";
      ASSERT_EQ(::write(pair.masterFd(), line.data(), line.size()), static_cast<ssize_t>(line.size()));
      RunEvents();
    }
    ASSERT_TRUE(testing::WaitFor([&] { return state.gps.sentenceCount > 20; }, RunEvents))
        << state.gps.sentenceCount << " sentences with a position read";
    // This receiver sends void fixes (a simulator mode): "Percent Good 0%".
    EXPECT_EQ(state.gps.fixCount, 0u);
    EXPECT_TRUE(state.gps.position.known());
    if (const char* shot = std::getenv("KORVANE_DF_SCREENSHOT")) {
      frame.grab().save(QString::fromLocal8Bit(shot) + "-nmea.png");
    }

    // Three bearings toward a transmitter at 41.5 N 72.5 W, from three
    // places around it, read without a course so each line stays.
    FindNmeaDisplay(state)->Close();
    RunEvents();
    map->host()->BringToFront();
    RunEvents();
    const QImage before = frame.grab().toImage();
    const InternalPoint fox{XFromLongitude(-72.5), YFromLatitude(41.5)};
    const InternalPoint from[] = {{XFromLongitude(-73.5), YFromLatitude(41.0)},
                                  {XFromLongitude(-72.0), YFromLatitude(42.5)},
                                  {XFromLongitude(-71.5), YFromLatitude(40.8)}};
    for (const InternalPoint& p : from) {
      char text[16];
      std::snprintf(text, sizeof text, "%%%03d/8", BearingDegrees(p.x, p.y, fox.x, fox.y));
      ASSERT_TRUE(ReadDirectionFindingFor(state, text, p.x, p.y, 0).has_value()) << text;
    }
    RunEvents();
    EXPECT_EQ(state.directionFinding.lastQuality, 8);
    if (const char* shot = std::getenv("KORVANE_DF_SCREENSHOT")) {
      frame.grab().save(QString::fromLocal8Bit(shot) + "-bearings.png");
    }
    // Three 3-pixel lines in the inverting mode, none erased by the next.
    EXPECT_GT(ChangedPixels(before, frame.grab().toImage()), 1500);
    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenGpsPort));  // closes
    shell.ShutDown();
    RemoveDirectionFinding(state, *maps);
    frame.DestroyWindows();
    wiring.AttachMaps(nullptr);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvane
