// The internal state window's lines.
#include <gtest/gtest.h>

#include "support/fake_window_system.hpp"
#include "ui/lists/internal_state.hpp"
#include "ui/lists_test_support.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;
using testing_lists::RecordingListEffects;

TEST(InternalState, RunningTimeOfOneDayOneHourOneMinuteOneSecond) {
  InternalStateSnapshot s;
  s.runningSeconds = 90061;
  EXPECT_EQ(InternalStateLineAt(5, s), (InternalStateLine{"Running time", "= 1 days  1:01:01", false}));
}

TEST(InternalState, NoMapsIsRedAndGpsOnInputIsRed) {
  InternalStateSnapshot s;
  EXPECT_EQ(InternalStateLineAt(15, s), (InternalStateLine{"Map Count", "= 0", true}));
  s.mapCount = 12;
  EXPECT_FALSE(InternalStateLineAt(15, s).red);
  s.gpsOnVhf = true;
  EXPECT_EQ(InternalStateLineAt(32, s), (InternalStateLine{"Accept GPS on VHF input", "= Enabled", true}));
  EXPECT_EQ(InternalStateLineAt(33, s), (InternalStateLine{"Accept GPS on HF input", "= Disabled", false}));
  EXPECT_TRUE(InternalStateLineAt(0, s).red);
}

struct LineCase {
  const char* name;
  int index;
  std::function<void(InternalStateSnapshot&)> set;
  InternalStateLine expected;
};

TEST(InternalState, LineTable) {
  const LineCase rows[] = {
      {"version", 1, [](auto& s) { s.buildDate = "Dec 18 2026"; },
       {"Version", "= 2.2.7 -- Linux Version Compiled Dec 18 2026"}},
      {"platform_of_the_host", 3, [](auto& s) { s.hostSystem = "Linux 6.1.0-18-amd64 x86_64"; },
       {"Platform", "= Linux 6.1.0-18-amd64 x86_64"}},
      {"latitude_two_blanks", 9, [](auto& s) { s.ownLatitudeText = "4530.00N"; }, {"LATITUDE", "=  4530.00N"}},
      {"station_type", 11, [](auto& s) { s.stationSymbol = '-'; s.symbolDescription = "House"; },
       {"Station Type", "= - / - House"}},
      {"serial_ports_no_library", 19, [](auto& s) { s.host32Bit = false; },
       {"Serial ports", "= terminal devices (termios)"}},
      {"vhf_port", 21, [](auto& s) { s.ports[0] = {2, 9600, "/dev/ttyUSB0"}; },
       {"VHF TNC port", "= /dev/ttyUSB0, Baud = 9600"}},
      {"gps_port_unset", 23, [](auto& s) { s.ports[2] = {0, 4800, ""}; }, {"GPS port", "= not set, Baud = 4800"}},
      {"weather_unit_davis_no_pressure", 27, [](auto& s) { s.weatherStationType = 11; },
       {"Weather Unit", "= Davis without preasure"}},
      {"weather_unit_unknown", 27, [](auto& s) { s.weatherStationType = 42; }, {"Weather Unit", "= Unknown"}},
      {"rate", 28, [](auto& s) { s.vhfPositionRate = 30; }, {"VHF Position Rate", "= every 30 minutes"}},
      {"labels_folder", 34, [](auto& s) { s.labelsFolderPresent = true; s.labelFilesFound = 3; },
       {"Global Labels", "= LABELS Folder Present, files found = 3"}},
      {"labels_none", 34, [](auto&) {}, {"Global Labels", "= NOT found"}},
      {"labels_txt", 34, [](auto& s) { s.labelFilesFound = 1; }, {"Global Labels", "= Labels.txt file is present"}},
      {"airport", 36, [](auto& s) { s.airportLoaded = true; s.airportBytes = 204800; },
       {"Airport data", "= Loaded, memory used =   200 K"}},
      {"tnc_file", 37, [](auto& s) { s.tncFiles[0] = "InitVHF.TNC"; },
       {"TNC VHF startup file", "= Present, file = InitVHF.TNC"}},
      {"tnc_file_missing", 40, [](auto&) {}, {"TNC HF shutdown file", "= NOT Present"}},
      {"files_open", 50, [](auto& s) { s.filesOpen = 3; }, {"Files Open", "= 3 max = 32"}},
  };
  for (const LineCase& row : rows) {
    InternalStateSnapshot s;
    row.set(s);
    EXPECT_EQ(InternalStateLineAt(row.index, s), row.expected) << row.name;
  }
}

TEST(InternalState, PlatformTexts) {
  EXPECT_EQ(PlatformText(0), "???");
  EXPECT_EQ(PlatformText(0x0530), "Windows  95: Intel Pentium");
  EXPECT_EQ(PlatformText(0x0640), "Windows  NT: Intel P6");
  EXPECT_EQ(PlatformText(0x0010), "MacOS: ");
}

TEST(InternalState, SavingWritesFiftyOneLinesOfThreeFields) {
  testing::FakeWindowSystem system;
  WindowEnvironment env;
  ListServices services(env);
  RecordingListEffects effects;
  InternalStateView view(effects, services, [] { return InternalStateSnapshot{}; });
  EXPECT_TRUE(view.canSave());
  StringTextSink sink;
  ASSERT_EQ(view.WriteText(sink), file_error::kNone);
  int lines = 0;
  for (std::size_t p = 0, q; (q = sink.text.find("\r\n", p)) != std::string::npos; p = q + 2) {
    const std::string line = sink.text.substr(p, q - p);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    ++lines;
  }
  EXPECT_EQ(lines, 51);
  EXPECT_EQ(sink.text.substr(0, 7), " 1\tNOTE");
  RecordingCanvas canvas;
  view.DoUpdate(canvas, {.top = 0, .left = 0, .bottom = 2000, .right = 600});
  const auto map = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                [](const auto& t) { return t.text == "Map Count"; });
  ASSERT_NE(map, canvas.texts.end());
  EXPECT_EQ(map->colour, TextPaletteColour(3));
  ASSERT_NE(map + 1, canvas.texts.end());
  EXPECT_EQ((map + 1)->text, "= 0");
  EXPECT_EQ((map + 1)->colour, TextPaletteColour(3)) << "no maps is drawn red";
  EXPECT_EQ((map - 1)->text, "16");
  EXPECT_EQ(canvas.FindText("MYCALL")->colour, TextPaletteColour(0));
}

}  // namespace
}  // namespace korvane
