// The statistics window (scales, bars, the "now" line, the buffer lines),
// the packet counters and their list window, and the window commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/statistics/packet_counters.hpp"
#include "app/statistics/packet_counters_window.hpp"
#include "app/statistics/statistics_window.hpp"
#include "maps/transcript_canvas.hpp"
#include "support/fake_window_system.hpp"
#include "ui/graph/chart_frame.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing::FakeWindowSystem;
using testing::TranscriptCanvas;

// Tuesday 18 March 2025, at the hour and minute given.
DateTimeRecord At(int hour, int minute, int day = 18) {
  DateTimeRecord d;
  d.year = 2025;
  d.month = 3;
  d.day = static_cast<std::int16_t>(day);
  d.hour = static_cast<std::int16_t>(hour);
  d.minute = static_cast<std::int16_t>(minute);
  return SecondsToDate(DateToSeconds(d));
}

void CountMany(PacketStatistics& history, char port, const DateTimeRecord& when, int count) {
  for (int i = 0; i < count; ++i) history.CountPacket(port, when);
}

bool Contains(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(StatisticsScales, EmptyHistoryGivesTheSmallestScales) {
  const PacketStatistics empty;
  EXPECT_EQ(ComputeStatisticsScales(empty), (StatisticsScales{5, 60, 1440}));
}

TEST(StatisticsScales, AveragesOfTheBusiestBandSetTheScales) {
  struct Case {
    const char* name;
    char port;
    int busy;
    StatisticsScales expected;
  };
  // One slot with `busy` packets and one with a single packet, in each series.
  const Case cases[] = {
      {"average below the floor keeps 5", '2', 749, {5, 60, 1440}},
      {"VHF five-minute average 1500", '2', 2999, {20, 60, 1440}},
      {"HF counts like VHF", '1', 2999, {20, 60, 1440}},
      {"hourly average above 4500", 'V', 10999, {73, 73, 1440}},
  };
  for (const Case& c : cases) {
    PacketStatistics history;
    CountMany(history, c.port, At(13, 47), c.busy);
    CountMany(history, c.port, At(9, 2, 19), 1);
    EXPECT_EQ(ComputeStatisticsScales(history), c.expected) << c.name;
  }
}

TEST(StatisticsScales, TheBusiestTcpIpDayRaisesTheYearScale) {
  PacketStatistics history;
  CountMany(history, 'T', At(10, 0), 216000);
  EXPECT_EQ(ComputeStatisticsScales(history).year, 216000 / 75);
}

TEST(StatisticsNowLine, ColumnsOfTheCurrentTime) {
  // 13:47 on Tuesday 5 March 2024.
  DateTimeRecord d;
  d.year = 2024;
  d.month = 3;
  d.day = 5;
  d.hour = 13;
  d.minute = 47;
  d = SecondsToDate(DateToSeconds(d));
  ASSERT_EQ(d.dayOfWeek, 3);  // Tuesday
  const NowColumns c = NowColumnsOf(d);
  EXPECT_EQ(c.day, 165);
  EXPECT_EQ(c.week, 2 * 24 + 13);
  d.hour = 10;
  EXPECT_EQ(NowColumnsOf(d).week, 58);
  EXPECT_EQ(c.year, 69);
}

TEST(StatisticsBuffers, PacketBufferLineInKilobytes) {
  BufferFigures f;
  f.historyBytes = 128000;
  f.historyBytesInUse = 51200;
  EXPECT_EQ(PacketBufferLine(f), " Packet Buffer     125 K    50 K");
  f.stationCapacity = 1024;
  f.stationsUsed = 7;
  f.activeStations = 5;
  EXPECT_EQ(StationsLine(f), " Stations         1024       7");
  EXPECT_EQ(ActiveStationsLine(f), " Active Stations  1024       5");
  ReceptionState reception(ReceptionCapacities{.stations = 64, .packetHistoryBytes = 128000, .messages = 32});
  const BufferFigures real = BufferFiguresOf(reception);
  EXPECT_EQ(real.historyBytes, 128000);
  EXPECT_EQ(real.stationCapacity, 64);
  EXPECT_EQ(real.messageCapacity, 32);
}

class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { env.system = &system; }

  // Draws a window over `history` as the screen does and returns the transcript.
  TranscriptCanvas Draw(const PacketStatistics& history) {
    CStatisticsWindow window(env, history, reception, clock, clock.CurrentSeconds());
    window.Resize(kGraphWindowWidth, kGraphWindowHeight);
    scales = window.scales();
    TranscriptCanvas canvas;
    window.DoUpdate(canvas, window.portRect());
    return canvas;
  }

  FakeWindowSystem system;
  WindowEnvironment env;
  ReceptionState reception{ReceptionCapacities{.stations = 64, .packetHistoryBytes = 128000, .messages = 32}};
  ManualClock clock{DateToSeconds(At(13, 47))};
  StatisticsScales scales;
};

TEST_F(StatisticsWindowTest, EmptyHistoryDrawsFramesAndNoBars) {
  const TranscriptCanvas canvas = Draw(PacketStatistics{});
  EXPECT_EQ(scales, (StatisticsScales{5, 60, 1440}));
  for (const char* colour : {"#00b011", "#0000d4", "#dd0806"}) {
    for (const std::string& line : canvas.With("line ")) EXPECT_EQ(line.find(colour), std::string::npos) << line;
  }
  EXPECT_TRUE(Contains(canvas.log, "text 'Day' 13,156 #000000")) << "the day panel's title box";
  EXPECT_TRUE(Contains(canvas.log, "text 'Wk' 321,156 #000000"));
  EXPECT_TRUE(Contains(canvas.log, "text 'Year' 13,331 #000000"));
}

TEST_F(StatisticsWindowTest, VhfBarOfSevenHundredFiftyAtScaleFiveRisesAboveThePanel) {
  PacketStatistics history;
  CountMany(history, '2', At(13, 47), 750);
  CountMany(history, '2', At(9, 2, 19), 1);
  const TranscriptCanvas canvas = Draw(history);
  ASSERT_EQ(scales.day, 5);
  // Slot 165 of the day panel: 150 pixels up from its bottom at 125.
  EXPECT_TRUE(Contains(canvas.log, "line 175,-25 #0000d4 w1"));
}

TEST_F(StatisticsWindowTest, TcpIpBarsStopAtOneHundredPixels) {
  PacketStatistics history;
  CountMany(history, '3', At(13, 47), 750);
  CountMany(history, '3', At(9, 2, 19), 1);
  const TranscriptCanvas canvas = Draw(history);
  ASSERT_EQ(scales.day, 5);
  EXPECT_TRUE(Contains(canvas.log, "line 175,25 #00b011 w1"));
  EXPECT_EQ(BarHeight(750, 5, PacketBand::TcpIp), 100);
  EXPECT_EQ(BarHeight(750, 5, PacketBand::Vhf), 150);
  EXPECT_EQ(BarHeight(750, 0, PacketBand::Hf), 0) << "a zero scale draws nothing rather than dividing by it";
}

TEST_F(StatisticsWindowTest, NowLineIsDrawnInTheInvertingMode) {
  const TranscriptCanvas canvas = Draw(PacketStatistics{});
  const int invert = canvas.First("pen invert");
  ASSERT_GE(invert, 0);
  EXPECT_EQ(canvas.log[static_cast<std::size_t>(invert) + 1], "move 175,25");
  EXPECT_EQ(canvas.log[static_cast<std::size_t>(invert) + 2], "line 175,125 #000000 w1");
  EXPECT_TRUE(Contains(canvas.log, "pen copy"));
}

TEST_F(StatisticsWindowTest, PrintDrawsWhatTheScreenDraws) {
  PacketStatistics history;
  CountMany(history, '1', At(13, 47), 300);
  CStatisticsWindow window(env, history, reception, clock, clock.CurrentSeconds());
  window.Resize(kGraphWindowWidth, kGraphWindowHeight);
  TranscriptCanvas screen;
  window.DoUpdate(screen, window.portRect());
  TranscriptCanvas page;
  window.PrintTo(page);
  // The screen erases first; everything after that is the printed page.
  ASSERT_FALSE(screen.log.empty());
  EXPECT_EQ(screen.log.front(), "erase 0,0-620,400");
  EXPECT_EQ(std::vector<std::string>(screen.log.begin() + 1, screen.log.end()), page.log);
}

TEST(ChartFrame, LabelsGridAndTitleOfEachKind) {
  struct Case {
    const char* name;
    ChartScale scale;
    std::vector<std::string> firstLabels;
  };
  const Rect r{.top = 0, .left = 0, .bottom = 100, .right = 384};
  const Case cases[] = {
      {"hours", ChartScale::Hours, {"text '00' 0,110 #000000", "text '02' 32,110 #000000"}},
      {"days of the week", ChartScale::WeekDays, {"text 'S' 0,110 #000000", "text 'M' 54,110 #000000"}},
      {"days of the month", ChartScale::MonthDays, {"text '2' 24,110 #000000", "text '4' 48,110 #000000"}},
      {"months", ChartScale::Months, {"text 'Jan' 0,110 #000000", "text 'Feb' 32,110 #000000"}},
      {"hundreds", ChartScale::Hundreds, {"text '0' 0,110 #000000", "text '100' 100,110 #000000"}},
      {"sixty-fours", ChartScale::SixtyFours, {"text '0' 0,110 #000000", "text '64' 64,110 #000000"}},
  };
  for (const Case& c : cases) {
    TranscriptCanvas canvas;
    DrawChartFrame(canvas, r, "T", c.scale, 10, 12);
    EXPECT_EQ(canvas.log.front(), "frame -1,-1-385,101") << c.name;
    const auto texts = canvas.With("text ");
    ASSERT_GE(texts.size(), 3u) << c.name;
    EXPECT_EQ(texts[0], "text 'T' 3,131 #000000") << c.name;
    EXPECT_EQ(texts[1], c.firstLabels[0]) << c.name;
    EXPECT_EQ(texts[2], c.firstLabels[1]) << c.name;
    EXPECT_EQ(canvas.With("line ").size(), 9u) << c.name << ": nine grid lines for ten bands";
    EXPECT_EQ(canvas.With("line ").front(), "line 382,90 #d0d0d0 w1") << c.name;
  }
  TranscriptCanvas noGrid;
  DrawChartFrame(noGrid, r, "T", ChartScale::Hours, 0, 12);
  EXPECT_TRUE(noGrid.With("line ").empty());
}

// ---- packet counters ----

TEST(PacketCounters, BandKeysOfThePortCodes) {
  struct Case {
    char port;
    bool counted;
    CounterBand band;
  };
  const Case cases[] = {{'1', true, CounterBand::Hf},    {'H', true, CounterBand::Hf},
                        {'2', true, CounterBand::Vhf},   {'V', true, CounterBand::Vhf},
                        {'-', true, CounterBand::Vhf},   {'3', true, CounterBand::TcpIp},
                        {'T', true, CounterBand::TcpIp}, {'0', false, CounterBand::Hf},
                        {'Q', false, CounterBand::Hf}};
  for (const Case& c : cases) {
    CounterBand band = CounterBand::Hf;
    EXPECT_EQ(CounterBandOfPortCode(c.port, band), c.counted) << c.port;
    if (c.counted) {
      EXPECT_EQ(band, c.band) << c.port;
    }
  }
}

TEST(PacketCounters, PercentTotalsTimesOneHundredDoNotOverflow) {
  PacketCounters counters;
  // 30 000 000 x 100 is past 32 bits.
  counters.Add(CounterBand::Vhf, 0, 3, 60'000'000);
  counters.Add(CounterBand::Vhf, 7, 3, 30'000'000);
  EXPECT_EQ(PercentOfPackets(counters, CounterBand::Vhf, 7), "50 %");
  EXPECT_EQ(PercentOfPackets(counters, CounterBand::Vhf, 0), "..");
  EXPECT_EQ(PercentOfPackets(counters, CounterBand::Hf, 7), " 0 %") << "no packets: 0 %, no division by zero";
  EXPECT_EQ(HourBarHeight(counters, CounterBand::Vhf, 7, 3), 25);
  EXPECT_EQ(HourBarHeight(counters, CounterBand::Vhf, 0, 3), 50);
  EXPECT_EQ(HourBarHeight(counters, CounterBand::Vhf, 7, 4), 0);
  counters.Add(CounterBand::Vhf, kPacketTypeCount, 3);  // outside the table: ignored
  counters.Add(CounterBand::Vhf, 1, 24);
  EXPECT_EQ(counters.Total(CounterBand::Vhf, 1), 0);
}

class PacketCountersWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { env.system = &system; }
  PacketCountersView* View() {
    auto* w = dynamic_cast<CListWindow*>(env.registry.FindWindow(kKindList, kSubPacketCountList));
    return w != nullptr ? dynamic_cast<PacketCountersView*>(w->view()) : nullptr;
  }
  // The windows go with the system, before what they use.
  WindowEnvironment env;
  ListServices services{env};
  PacketCounters counters;
  FakeWindowSystem system;
};

TEST_F(PacketCountersWindowTest, TypingTShowsTcpIpAndReopeningShowsHfAgain) {
  counters.Add(CounterBand::TcpIp, 0, 5, 40);
  counters.Add(CounterBand::TcpIp, 4, 5, 10);
  CWindow* window = OpenPacketCountersWindow(services, counters, 8233);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(system.checks[8233]);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->lines().lineCount(), 20);
  EXPECT_EQ(View()->GetLineText(4, 0), "Status Reports\tHF\t0\t 0 %");
  EXPECT_EQ(window->DoKeyDown('t'), KeyHandling::Handled);
  EXPECT_EQ(counters.selectedBand, CounterBand::TcpIp);
  EXPECT_EQ(View()->GetLineText(4, 0), "Status Reports\tTCP/IP\t10\t25 %");
  EXPECT_EQ(View()->GetLineText(0, 0), "Number of Packets\tTCP/IP\t40\t..");
  window->Close();
  EXPECT_FALSE(system.checks[8233]);
  ASSERT_NE(OpenPacketCountersWindow(services, counters, 8233), nullptr);
  EXPECT_EQ(counters.selectedBand, CounterBand::Hf);
}

TEST_F(PacketCountersWindowTest, BandKeysAndOtherKeys) {
  ASSERT_NE(OpenPacketCountersWindow(services, counters, 8233), nullptr);
  struct Case {
    int key;
    bool handled;
    CounterBand band;
  };
  const Case cases[] = {{'2', true, CounterBand::Vhf}, {'v', true, CounterBand::Vhf}, {'V', true, CounterBand::Vhf},
                        {'3', true, CounterBand::TcpIp}, {'T', true, CounterBand::TcpIp},
                        {'1', true, CounterBand::Hf},  {'h', true, CounterBand::Hf},  {'H', true, CounterBand::Hf},
                        {'x', false, CounterBand::Hf}};
  for (const Case& c : cases) {
    EXPECT_EQ(View()->KeyHook(KeyPress{c.key, 0}), c.handled) << static_cast<char>(c.key);
    EXPECT_EQ(counters.selectedBand, c.band) << static_cast<char>(c.key);
  }
}

TEST_F(PacketCountersWindowTest, LineDrawsTheHourBarsInRed) {
  counters.Add(CounterBand::Hf, 0, 2, 10);
  counters.Add(CounterBand::Hf, 7, 2, 5);
  ASSERT_NE(OpenPacketCountersWindow(services, counters, 8233), nullptr);
  TranscriptCanvas canvas;
  View()->DrawLine(canvas, 7, 0, Rect{.top = 100, .left = 0, .bottom = 154, .right = 600}, DrawPurpose::Screen);
  // The fifth column starts at 8 + 150 + 40 + 40 + 40 = 278; hour 2 at 286.
  EXPECT_TRUE(Contains(canvas.log, "frame 278,101-374,153"));
  EXPECT_TRUE(Contains(canvas.log, "line 286,128 #dd0806 w2"));
  EXPECT_TRUE(Contains(canvas.log, "text 'Messages' 8,152 #000000"));
  EXPECT_TRUE(Contains(canvas.log, "text '50 %' 238,152 #000000"));
  // The header text stands inside the 40-pixel header, above the column titles.
  TranscriptCanvas header;
  View()->DrawHeaderStrip(header, Rect{.top = 0, .left = 0, .bottom = 25, .right = 600});
  EXPECT_TRUE(Contains(header.log, "text 'Type V for VHF, H for HF or T for TCP statistics' 5,18 #000000"));
}

}  // namespace
}  // namespace korvane
