// The home weather station in the running program: a pseudo-terminal
// stands in for the station (a Davis answering "LOOP  " with its 18-byte
// blocks, an Ultimeter II printing a line every second); the readings
// reach the own weather values, the weather display and the weather report
// that the transmit schedule sends to the VHF TNC.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "app/application_state.hpp"
#include "app/logging/weather_history_file.hpp"
#include "app/menu/command_ids.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/tick/application_tick_work.hpp"
#include "app/weather/weather_windows.hpp"
#include "core/weather_history.hpp"
#include "devices/port_fakes.hpp"
#include "devices/weather/weather_station_records.hpp"
#include "maps/transcript_canvas.hpp"
#include "support/fake_window_system.hpp"
#include "support/pty_pair.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

constexpr const char* kVhfPath = "/fake/vhf";
constexpr const char* kWeatherFake = "/fake/wx";

std::string DavisBlock() {
  const unsigned char b[] = {0x01, 0xd0, 0x02, 0x8a, 0x02, 0x05, 0x0e, 0x01, 0xe0,
                             0x74, 0x28, 0x37, 0x7b, 0x00, 0x00, 0x00, 0x95, 0xd8};
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// The same block with another rain counter and its CRC.
std::string DavisBlockWithRain(int rain) {
  std::string b = DavisBlock();
  b[12] = static_cast<char>(rain & 0xFF);
  b[13] = static_cast<char>((rain >> 8) & 0xFF);
  const std::uint16_t crc = DavisCrc(std::string_view(b).substr(1, 15));
  b[16] = static_cast<char>(crc >> 8);
  b[17] = static_cast<char>(crc & 0xFF);
  return b;
}

class NoPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view) override {}
  std::optional<std::string> AskText(std::string_view) override { return std::nullopt; }
};

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

class ByPathOpener final : public SerialDeviceOpener {
 public:
  SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) override {
    return path == ptyPath ? pty.Open(path, settings) : fake.Open(path, settings);
  }
  std::string ptyPath;
  testing::PosixSerialDeviceOpener pty;
  testing::FakeSerialOpener fake;
};

// Reads what the program wrote to the station's end; non-blocking.
std::string ReadAvailable(int fd) {
  std::string got;
  char block[256];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n <= 0) return got;
    got.append(block, static_cast<std::size_t>(n));
  }
}

class WeatherOnAir : public ::testing::Test {
 protected:
  enum class WeatherPort { Open, Closed };
  void Start(int stationType, const std::string& weatherPath, WeatherPort port = WeatherPort::Open) {
    temp.Write("Korvane.ini",
               "[SerialPorts]\nVHF = " + std::string(kVhfPath) + "\nWX = " + weatherPath + "\n");
    if (weatherPath != kWeatherFake) opener.ptyPath = weatherPath;
    state = std::make_unique<ApplicationState>(temp.folder().hostFolder(), clock);
    state->windows.system = &system;
    SettingsRecord& s = state->settings;
    s.callSign = "K1KVN";
    s.ownLatitude = {42, 30, 0, 0, 'N'};
    s.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(s);
    s.tncConfiguration = 1;
    s.symbolTable = '/';
    s.stationSymbol = '_';
    s.reportRates[1] = {30, 30, 10, 0};  // VHF: weather every 10 minutes
    s.weatherStationType = static_cast<std::int16_t>(stationType);
    s.rainGaugeType = 1;  // 0.01 inch
    startup = std::make_unique<ApplicationStartup>(*state);
    startup->ResetWeatherStation();
    startup->LoadHistories();
    FeedOwnStationLine(startup->receptionContext(), s, '0');
    RegisterWeatherWindowCommands(*state, openers);
    onAir = std::make_unique<StationOnAir>(*state, startup->receptionContext(), startup->effects(),
                                           StationOnAirServices{opener, prompts, messages, feedback, pathPrompt});
    ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
    if (port == WeatherPort::Closed) return;
    ASSERT_TRUE(state->commands.Dispatch(kCmdOpenWeatherPort));
    ASSERT_TRUE(onAir->ports().table().IsOpen(PortRole::WeatherStation))
        << ::testing::PrintToString(messages.transcript());
  }
  std::string& VhfWritten() { return opener.fake.Last(kVhfPath)->written; }
  // The weather reports written to the VHF TNC since `from`.
  std::vector<std::string> WeatherReports(std::size_t from) {
    std::vector<std::string> reports;
    const std::string& w = VhfWritten();
    for (std::size_t at = w.find('_', from); at != std::string::npos; at = w.find('_', at + 1)) {
      if (at == 0 || w[at - 1] == '\r') reports.push_back(w.substr(at, w.find('\r', at) - at));
    }
    return reports;
  }
  void MinuteStep() {
    clock.Advance(60);
    onAir->MinuteStep(clock.CurrentTime().minute);
  }
  CWindow* WeatherDisplay() const { return state->windows.registry.FindWindow(kKindWeatherDisplay, kNoSubKind); }
  std::vector<std::string> FirstRowIcons() {
    testing::TranscriptCanvas canvas;
    WeatherDisplay()->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 460, .right = 255});
    std::vector<std::string> icons = canvas.With("icon ");
    icons.resize(std::min<std::size_t>(icons.size(), 8));
    return icons;
  }

  testing::TemporaryProgramFolder temp;
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  ByPathOpener opener;
  NoPrompts prompts;
  testing::RecordingPortMessages messages;
  NullTransmitFeedback feedback;
  NoPathPrompt pathPrompt;
  WindowConfigurationOpeners openers;
  std::unique_ptr<ApplicationState> state;
  std::unique_ptr<ApplicationStartup> startup;
  std::unique_ptr<StationOnAir> onAir;
  testing::FakeWindowSystem system;  // destroyed first: its windows go before the state
};

TEST_F(WeatherOnAir, DavisOnAPseudoTerminalAnswersTheLoopCommandAndIsReportedOnTheAir) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  ::fcntl(pair.masterFd(), F_SETFL, ::fcntl(pair.masterFd(), F_GETFL) | O_NONBLOCK);
  Start(weather_type::kDavis, pair.slavePath());
  testing::PosixSerialDevice* device = opener.pty.last();
  ASSERT_NE(device, nullptr);
  ASSERT_NE(WeatherDisplay(), nullptr) << "opening the weather port opens the weather display";

  // The station answers every "LOOP  \r" with one block: the first with a
  // corrupted byte, the third with 0.01 inch more rain.
  std::string commands;
  int answered = 0;
  auto station = [&] {
    commands += ReadAvailable(pair.masterFd());
    for (std::size_t at = commands.find("LOOP  \r"); at != std::string::npos; at = commands.find("LOOP  \r")) {
      commands.erase(0, at + 7);
      std::string block = answered >= 2 ? DavisBlockWithRain(124) : DavisBlock();
      if (answered++ == 0) block[3] = 0x00;
      (void)::write(pair.masterFd(), block.data(), block.size());
    }
    device->Pump();
  };
  ASSERT_TRUE(testing::WaitFor([&] { return answered >= 1; }, station)) << "the start command never arrived";
  for (int i = 0; i < 40; ++i) station();
  EXPECT_EQ(state->ownWeather.values.lastRefresh, 0u) << "a block with a failed CRC refreshes nothing";

  // The minute's poll brings the next block.
  onAir->ports().weatherStation().SendDavisPoll(onAir->ports().table());
  ASSERT_TRUE(testing::WaitFor([&] { return state->ownWeather.values.lastRefresh != 0; }, station));
  const OwnWeatherValues& w = state->ownWeather.values;
  EXPECT_EQ(w.temperature, 650);
  EXPECT_EQ(w.insideTemperature, 720);
  EXPECT_EQ(w.windSpeed, 5);
  EXPECT_EQ(w.windDirection, 270);
  EXPECT_EQ(w.pressure, 10132);
  EXPECT_EQ(w.humidity, 55);
  EXPECT_EQ(w.insideHumidity, 40);
  EXPECT_EQ(w.rainCounter, 123);

  // The weather display is marked for its rebuild and shows the values.
  EXPECT_TRUE(WeatherDisplay()->needsRedraw());
  EXPECT_EQ(FirstRowIcons(), (std::vector<std::string>{"icon 20017 10,40 32", "icon 20012 26,40 32",
                                                       "icon 20012 42,40 32", "icon 20012 58,40 32",
                                                       "icon 20006 74,40 32", "icon 20005 90,40 32",
                                                       "icon 20011 106,40 32", "icon 20013 122,40 32"}));

  // The first counter only starts the count; the next minute's block has
  // rain, which asks for a weather report at the next minute.
  EXPECT_FALSE(state->reception.weatherNow.vhf);
  onAir->ports().weatherStation().SendDavisPoll(onAir->ports().table());
  ASSERT_TRUE(testing::WaitFor([&] { return w.rainCounter == 124; }, station));
  EXPECT_TRUE(state->reception.weatherNow.vhf);
  const std::size_t before = VhfWritten().size();
  MinuteStep();
  const std::vector<std::string> reports = WeatherReports(before);
  ASSERT_EQ(reports.size(), 1u) << VhfWritten().substr(before);
  EXPECT_EQ(reports[0], "_12181438c270s005g005t065r001p001P000h55b10132kDAV");
}

TEST_F(WeatherOnAir, UltimeterIIPrintingEverySecondIsReportedOnTheAir) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  Start(weather_type::kUltimeterII, pair.slavePath());
  testing::PosixSerialDevice* device = opener.pty.last();
  ASSERT_NE(device, nullptr);
  std::atomic<bool> running{true};
  // A line a second: the first with the rain counter at 1.00 inch, the
  // others 0.01 inch more.
  std::thread station([&] {
    std::string line = "*C0A7E00000064\r\n";
    while (running) {
      (void)::write(pair.masterFd(), line.data(), line.size());
      line = "*C0A7E00000065\r\n";
      for (int i = 0; i < 100 && running; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  const OwnWeatherValues& w = state->ownWeather.values;
  const bool first = testing::WaitFor([&] { return w.lastRefresh != 0; }, [&] { device->Pump(); });
  EXPECT_EQ(w.rainCounter, 100);
  const bool rain = first && testing::WaitFor([&] { return w.rainCounter == 101; }, [&] { device->Pump(); });
  running = false;
  station.join();
  ASSERT_TRUE(first && rain);
  EXPECT_EQ(w.temperature, 700);
  EXPECT_EQ(w.windSpeed, 10);
  EXPECT_EQ(w.windDirection, 270);
  EXPECT_TRUE(state->reception.weatherNow.vhf) << "the rain asks for a report";
  EXPECT_TRUE(onAir->onAir().context().sources.OwnWeatherFresh());

  const std::size_t before = VhfWritten().size();
  MinuteStep();
  const std::vector<std::string> reports = WeatherReports(before);
  ASSERT_EQ(reports.size(), 1u) << VhfWritten().substr(before);
  EXPECT_EQ(reports[0], "_12181438c270s010g010t070r001p001P000h..b.....kUII");

  // After 5400 seconds without a reading no weather report goes out.
  clock.Advance(5400);
  state->reception.weatherNow = {true, true, true};
  const std::size_t stale = VhfWritten().size();
  MinuteStep();
  EXPECT_TRUE(WeatherReports(stale).empty()) << VhfWritten().substr(stale);
}

TEST_F(WeatherOnAir, FiveMinuteSampleWritesTheChartAndTheHourSavesWxHist) {
  Start(weather_type::kUltimeterII, kWeatherFake);
  testing::FakeDeviceRecord* wx = opener.fake.Last(kWeatherFake);
  ASSERT_NE(wx, nullptr);
  ASSERT_NE(wx->receiver, nullptr);
  wx->receiver->TakeBytes("*C0A7E00000064\r\n");
  ASSERT_EQ(state->ownWeather.values.temperature, 700);
  state->logs.Open(LogKind::Weather);

  ApplicationTickWork work(*state);
  work.SetStationOnAir(onAir.get());
  clock.Set(DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 40, 0, 6}));
  work.RecordFiveMinuteWeather();
  const std::size_t slot = 14 * 12 + 40 / 5;
  const WeatherChartSlots& chart = *state->ownWeather.chartSlots();
  EXPECT_EQ(chart[slot][chart_word::kTemperature], 700);
  EXPECT_EQ(chart[slot][chart_word::kTemperatureLow], 700);
  EXPECT_EQ(chart[slot][chart_word::kWindSpeed], 10);
  EXPECT_EQ(chart[slot][chart_word::kWindDirection], 270);
  EXPECT_EQ(state->ownWeather.values.gust, 0) << "the sample clears the gust";

  // The weather log holds one 34-byte record of the sample.
  const std::string log = testing::ReadWholeTestFile(state->programFolder.HostPath(state->logs.FileNameOf(LogKind::Weather)));
  ASSERT_EQ(log.size(), kWeatherLogRecordBytes);
  EXPECT_EQ(static_cast<unsigned char>(log[4]) | static_cast<unsigned char>(log[5]) << 8, 700);

  // The hour writes WXHist.bin while the weather port is open; read back it
  // is the same chart.
  state->tick.now = clock.CurrentTime();
  work.WriteHourStatistics();
  WeatherChartHistory loaded;
  ASSERT_EQ(LoadWeatherChartFile(state->programFolder, loaded), file_error::kNone);
  EXPECT_EQ(loaded.slots, chart);
}

TEST_F(WeatherOnAir, ManualEntryGoesOnTheAirWithoutAWeatherPort) {
  Start(weather_type::kManual, kWeatherFake, WeatherPort::Closed);
  const std::size_t before = VhfWritten().size();
  MinuteStep();
  EXPECT_TRUE(WeatherReports(before).empty()) << "nothing entered yet";
  ApplyManualWeather(state->ownWeather.values,
                     ManualWeatherEntryOf(ManualWeatherValues{.temperature = 70.4, .windSpeed = 5.0, .windDirection = 90,
                                                              .rainLastHour = 1.0, .rainLastDay = 2.0,
                                                              .pressure = 1013.0}),
                     clock.CurrentSeconds());
  state->reception.weatherNow = {true, true, true};
  const std::size_t entered = VhfWritten().size();
  MinuteStep();
  const std::vector<std::string> reports = WeatherReports(entered);
  ASSERT_EQ(reports.size(), 1u) << VhfWritten().substr(entered);
  EXPECT_EQ(reports[0], "_12181439c090s005g000t070r001p002P000h00b10130kMAN");
}

struct GaugeCase {
  const char* name;
  std::int16_t rainGaugeType;
  int factor;
};

class WeatherSettingsOfRecord : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(WeatherSettingsOfRecord, GaugeFactorAndAlarmLimits) {
  SettingsRecord s;
  s.weatherStationType = 5;
  s.rainGaugeType = GetParam().rainGaugeType;
  s.pressureOffset = -12;
  s.lowTempAlarm = 20;
  s.highTempAlarm = 95;
  s.highWindAlarm = 40;
  s.deltaTempAlarm = 8;
  const WeatherStationSettings w = WeatherStationSettingsOf(s);
  EXPECT_EQ(w.rainGaugeFactor, GetParam().factor);
  EXPECT_EQ(w.stationType, 5);
  EXPECT_EQ(w.pressureOffset, -12);
  EXPECT_EQ(w.lowTemperatureAlarm, 20);
  EXPECT_EQ(w.highTemperatureAlarm, 95);
  EXPECT_EQ(w.highWindAlarm, 40);
  EXPECT_EQ(w.deltaTemperatureAlarm, 8);
}

INSTANTIATE_TEST_SUITE_P(Table, WeatherSettingsOfRecord,
                         ::testing::Values(GaugeCase{"TenthInch", 0, 10}, GaugeCase{"HundredthInch", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeatherOnAir, StationChartOnlyForAStationWithAWeatherHistory) {
  Start(weather_type::kUltimeterII, kWeatherFake);
  EXPECT_EQ(OpenStationWeatherChart(*state, -1), nullptr);
  EXPECT_EQ(OpenStationWeatherChart(*state, static_cast<int>(state->reception.stations.capacity())), nullptr);
  EXPECT_EQ(system.createRequests, 1) << "only the weather display was created";
  EXPECT_EQ(OpenStationWeatherChart(*state, 0), nullptr);  // the own station has no history
  Station& own = state->reception.stations[0];
  own.buffers.weatherHistory.assign(kWeatherHistoryBytes, 0);
  CWindow* chart = OpenStationWeatherChart(*state, 0);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->title(), "K1KVN Weather Data");
  EXPECT_EQ(OpenStationWeatherChart(*state, 0), chart) << "an open one is brought to the front";
  EXPECT_TRUE(state->commands.Dispatch(kCmdWeatherChart));
  EXPECT_EQ(state->commands.IsChecked(kCmdWeatherChart), std::optional<bool>(true));
}

}  // namespace
}  // namespace korvane
