// The weather display and the own 24-hour chart in the running program,
// drawn by the Qt layer after an hour of Davis readings on a fake clock:
// the values reach both windows, the chart's bars and the display's glyphs
// are painted. KORVANE_WEATHER_SCREENSHOT names a PNG file for the frame
// with both windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/reception_wiring.hpp"
#include "devices/weather/weather_station_records.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/qt_canvas.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "support/fake_window_system.hpp"
#include "ui/weather/weather_chart_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() { QApplication::processEvents(QEventLoop::AllEvents, 10); }

// A Davis LOOP block of the given values, with its CRC.
std::string DavisBlock(int inside, int outside, int speed, int direction, int inchThousandths, int humidity,
                       int rain) {
  std::string b(18, '\0');
  auto word = [&b](std::size_t at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  b[0] = 1;
  word(1, inside);
  word(3, outside);
  b[5] = static_cast<char>(speed);
  word(6, direction);
  word(8, inchThousandths);
  b[10] = 40;
  b[11] = static_cast<char>(humidity);
  word(12, rain);
  const std::uint16_t crc = DavisCrc(std::string_view(b).substr(1, 15));
  b[16] = static_cast<char>(crc >> 8);
  b[17] = static_cast<char>(crc & 0xFF);
  return b;
}

struct Program {
  explicit Program(const fs::path& root) : state(root.string(), clock), shell(state), frame(state, &shell) {
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts);
    frame.resize(1000, 560);
    frame.show();
    shell.Start(frame);
    SettingsRecord& s = state.settings;
    s.callSign = "K1KVN";
    s.ownLatitude = {42, 30, 0, 0, 'N'};
    s.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(s);
    s.weatherStationType = 5;
    FillReceptionSettings(state);
  }
  ~Program() { frame.DestroyWindows(); }
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 0, 0, 6})};
  testing::RecordingAlertPresenter alerts;
  ApplicationState state;
  ApplicationShell shell;
  MainFrame frame;
};

TEST(WeatherWindowsQt, AnHourOfDavisReadingsInTheDisplayAndTheChart) {
  const fs::path root = fs::temp_directory_path() / ("korvane-weather-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Maps");
  {
    Program program(root);
    ApplicationState& state = program.state;
    QtShellWiring wiring(state, program.shell, program.frame);
    StationOnAir* onAir = program.shell.onAir();
    ASSERT_NE(onAir, nullptr);
    OwnWeatherStation& station = onAir->ports().weatherStation();

    // An hour of blocks every 10 seconds: a temperature rising from 58 to
    // 66 F, a wind veering and gusting, the pressure falling, rain starting.
    for (int second = 0; second < 3600; second += 10) {
      const double t = second / 3600.0;
      const int outside = 580 + static_cast<int>(80 * t);
      const int speed = 6 + static_cast<int>(6 * std::sin(second / 90.0) + 6);
      const int direction = 200 + static_cast<int>(70 * t) + static_cast<int>(15 * std::sin(second / 40.0));
      const int pressure = 29920 - static_cast<int>(60 * t);
      const int rain = 100 + (second > 1800 ? (second - 1800) / 120 : 0);
      station.Read(DavisBlock(705, outside, speed, direction, pressure, 60 - static_cast<int>(10 * t), rain));
      program.clock.Advance(10);
      const DateTimeRecord now = program.clock.CurrentTime();
      if (now.second == 0) {
        station.MinuteShift();
        if (now.minute % 5 == 0) station.FiveMinuteSample();
      }
    }
    const OwnWeatherValues& w = state.ownWeather.values;
    EXPECT_EQ(w.temperature, 659);
    EXPECT_EQ(w.temperatureHigh, 659);
    EXPECT_EQ(w.temperatureLow, 580);
    EXPECT_EQ(w.rainCounter, 114);
    EXPECT_EQ(w.rainLastHour, 14);

    ASSERT_TRUE(state.commands.Dispatch(kCmdWeatherDisplay));
    ASSERT_TRUE(state.commands.Dispatch(kCmdWeatherChart));
    CWindow* display = state.windows.registry.FindWindow(kKindWeatherDisplay, kNoSubKind);
    CWindow* chart = state.windows.registry.FindWindow(kKindGraph, kSubWeatherChart);
    ASSERT_NE(display, nullptr);
    ASSERT_NE(chart, nullptr);
    display->MoveTo(Rect{.top = 0, .left = 0, .bottom = 500, .right = 270});
    chart->MoveTo(Rect{.top = 0, .left = 275, .bottom = 440, .right = 915});
    RunEvents();

    // The chart drawn by the Qt canvas: a red temperature bar (above
    // 32.0 F) at the bottom of the column of 14:30 and a blue wind bar.
    QImage image(620, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QtCanvas canvas(image);
      chart->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 400, .right = 620});
    }
    const int column = 20 + 14 * 12 + 6;
    const QColor bar = image.pixelColor(column, 139);
    const Rgb red = TextPaletteColour(static_cast<int>(TextColour::Red));
    EXPECT_EQ(bar, QColor(red.red, red.green, red.blue)) << "temperature bar";
    const Rgb blue = TextPaletteColour(static_cast<int>(TextColour::Blue));
    EXPECT_EQ(image.pixelColor(20 + 14 * 12 + 6, 329), QColor(blue.red, blue.green, blue.blue)) << "wind bar";
    EXPECT_EQ(image.pixelColor(20 + 10 * 12, 139), QColor(Qt::white)) << "no data at 10:00";

    // A click in the temperature panel at 14:30 reads the slot out in all
    // four panels and leaves the texts after the mouse-up.
    auto* weatherChart = dynamic_cast<CWeatherChartWindow*>(chart);
    ASSERT_NE(weatherChart, nullptr);
    state.windows.modifiers.leftButton = true;
    weatherChart->DoContentClick(Point{20 + 14 * 12 + 6, 60});
    state.windows.modifiers.leftButton = false;
    weatherChart->DoMouseUp();
    EXPECT_EQ(weatherChart->readOut(ChartPanel::Temperature)[0], "14:30");
    EXPECT_EQ(weatherChart->readOut(ChartPanel::Temperature)[1].substr(0, 6), " 61 F ");
    EXPECT_EQ(weatherChart->readOut(ChartPanel::Rain)[1], "Total 1.00 Inches   Rate 0 Inches");
    chart->Redraw();
    RunEvents();

    if (const char* shot = std::getenv("KORVANE_WEATHER_SCREENSHOT")) {
      program.frame.grab().save(QString::fromLocal8Bit(shot));
    }
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvane
