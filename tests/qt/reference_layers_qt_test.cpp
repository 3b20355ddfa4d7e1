// The airport overlay and the Airport List in the running program: the
// shipped airport data file and a shipped regional map in a program folder
// of the test's own, the real main frame drawing offscreen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "app/application_state.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/map_windows/map_wiring.hpp"
#include "app/menu/command_ids.hpp"
#include "app/startup/application_shell.hpp"
#include "maps/station_plotting.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "support/fake_window_system.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Pixels of the frame in the colours the overlay gives airports.
int OverlayPixels(const QImage& image, const std::set<QRgb>& colours) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += colours.count(image.pixel(x, y) | 0xFF000000u) != 0 ? 1 : 0;
  }
  return count;
}

TEST(ReferenceLayersQt, AirportsOverARegionalMapAndTheirList) {
  const fs::path source = KORVANE_SOURCE_DIR;
  const fs::path root = fs::temp_directory_path() / ("korvane-airports-qt-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Maps");
  fs::create_directories(root / "Data");
  fs::copy_file(source / "data/Maps/Detail/USWest.map", root / "Maps/USWest.map");
  fs::copy_file(source / "data/Data/airport.dat", root / "Data/airport.dat");
  {
    testing::RecordingAlertPresenter alerts;
    ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
    ApplicationState state(root.string(), clock);
    ApplicationShell shell(state);
    MainFrame frame(state, &shell);
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts);
    frame.resize(1100, 760);
    frame.show();
    shell.Start(frame);
    QtShellWiring wiring(state, shell, frame);
    std::unique_ptr<MapSystem> maps = InstallMapWindows(state, shell.openers());
    wiring.AttachMaps(maps.get());
    ASSERT_EQ(state.maps.maps.size(), 1u);
    CMapWindowSqr* map = maps->OpenMapInNewWindow(0);
    ASSERT_NE(map, nullptr);
    RunEvents();

    std::set<QRgb> colours;
    for (int i = 0; i < 256; ++i) {
      const Rgb c = HueRamp(i);
      colours.insert(qRgb(c.red, c.green, c.blue));
    }
    const int before = OverlayPixels(frame.grab().toImage(), colours);
    ASSERT_TRUE(state.commands.Dispatch(kCmdAirports));
    RunEvents();
    const int after = OverlayPixels(frame.grab().toImage(), colours);
    ASSERT_TRUE(state.airports.has_value());
    EXPECT_GT(state.airports->count(), 5000u);
    // Hundreds of airports in the western United States, nine pixels each.
    EXPECT_GT(after - before, 1000) << before << " " << after;
    if (const char* shot = std::getenv("KORVANE_AIRPORT_SCREENSHOT")) {
      frame.grab().save(QString::fromLocal8Bit(shot) + "-map.png");
    }

    ASSERT_TRUE(state.commands.Dispatch(kCmdAirportList));
    RunEvents();
    CWindow* list = state.windows.registry.FindWindow(kKindList, kSubAirportList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), "Airport List");
    if (const char* shot = std::getenv("KORVANE_AIRPORT_SCREENSHOT")) {
      frame.grab().save(QString::fromLocal8Bit(shot) + "-list.png");
    }
    EXPECT_TRUE(alerts.texts.empty());
    shell.ShutDown();
    frame.DestroyWindows();
    wiring.AttachMaps(nullptr);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvane
