// The packet history window and the station information window over a
// real packet history: colours by port and by type, record offsets that
// survive a trim, a station with more records than the first capacity.
#include <gtest/gtest.h>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"
#include "support/fake_window_system.hpp"
#include "ui/lists/history_list.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists_test_support.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;
using testing_lists::RecordingListEffects;

struct PortColourCase {
  char port;
  TextColour colour;
};

TEST(HistoryColours, ByPortCode) {
  const PortColourCase rows[] = {{'1', TextColour::Red},   {'H', TextColour::Red},    {'h', TextColour::Red},
                                 {'2', TextColour::Blue},  {'V', TextColour::Blue},   {'v', TextColour::Blue},
                                 {'3', TextColour::Green}, {'T', TextColour::Green},  {'Q', TextColour::Magenta},
                                 {'0', TextColour::Black}, {'\0', TextColour::Black}, {'t', TextColour::Black}};
  for (const auto& row : rows) EXPECT_EQ(HistoryPortColour(row.port), row.colour) << "port " << int(row.port);
}

TEST(HistoryColours, StationRecordsByType) {
  const std::pair<int, TextColour> rows[] = {
      {129, TextColour::Blue}, {130, TextColour::Red},     {131, TextColour::Red},   {136, TextColour::Red},
      {161, TextColour::Red},  {132, TextColour::Yellow},  {134, TextColour::Green}, {135, TextColour::Magenta},
      {128, TextColour::Black}, {133, TextColour::Black}, {255, TextColour::Black}};
  for (const auto& [type, colour] : rows) EXPECT_EQ(StationRecordColour(static_cast<std::uint8_t>(type)), colour) << type;
}

class HistoryTest : public ::testing::Test {
 protected:
  explicit HistoryTest(std::size_t historyBytes = kDefaultPacketHistoryBytes,
                       std::size_t stationCapacity = kDefaultStationCapacity)
      : rig(ReceptionCapacities{stationCapacity, historyBytes}), services(env) {
    env.system = &system;
    env.alerts.SetPresenter(&alerts);
    services.reception = &rig.state;
  }
  void Hear(std::string_view line, char port = '2') {
    rig.clock.Advance(1);
    ProcessMonitoredLine(rig.context, line, FromPort::TncPort, port);
  }
  // Draws a view and returns the texts of its lines with their colours.
  std::vector<std::pair<std::string, Rgb>> Drawn(ListView& view, int height = 2000) {
    RecordingCanvas canvas;
    view.DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = height, .right = 800});
    std::vector<std::pair<std::string, Rgb>> out;
    for (const auto& t : canvas.texts) {
      if (t.at.v > view.headerHeight()) out.push_back({t.text, t.colour});
    }
    return out;
  }

  // The fake system's windows go before its own tables (their destructors
  // uncheck menu items there).
  ~HistoryTest() override { system.hosts.clear(); }

  fakes::ReceptionRig rig;
  testing::RecordingAlertPresenter alerts;
  WindowEnvironment env;
  ListServices services;
  testing::FakeWindowSystem system;
  RecordingListEffects effects;
};

TEST_F(HistoryTest, HistoryListShowsEveryRecordColouredByPort) {
  Hear("K1AAA>APRS:>on VHF", '2');
  Hear("K1BBB>APRS:>on HF", '1');
  Hear("K1CCC>APRS,TCPIP*:>on the Internet", 'T');
  rig.state.history.Append(">xmit To VHF>K0OWN>APRS:>sent", 0, 128, 'Q', rig.clock.CurrentSeconds());
  HistoryListView view(effects, services);
  EXPECT_EQ(view.lines().capacity(), static_cast<std::int32_t>(kDefaultPacketHistoryBytes / 50));
  EXPECT_EQ(view.saveName(), "History.log");
  const auto drawn = Drawn(view);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].first, "K1AAA>APRS:>on VHF");
  EXPECT_EQ(drawn[0].second, TextPaletteColour(6));
  EXPECT_EQ(drawn[1].second, TextPaletteColour(3));
  EXPECT_EQ(drawn[2].second, TextPaletteColour(5));
  EXPECT_EQ(drawn[3].first, ">xmit To VHF>K0OWN>APRS:>sent");
  EXPECT_EQ(drawn[3].second, TextPaletteColour(2)) << "the program's own lines are magenta";
  EXPECT_EQ(view.GetLineText(view.lines().line(1).record, 1), "K1BBB>APRS:>on HF");
  EXPECT_EQ(view.FindFrom("TCPIP", 0), 2);
  EXPECT_EQ(view.FindFrom("tcpip", 0), -1) << "the history search is case-sensitive";
}

TEST_F(HistoryTest, PrintedHistoryLinesAreBlack) {
  Hear("K1AAA>APRS:>on VHF", '2');
  HistoryListView view(effects, services);
  RecordingCanvas canvas;
  view.DrawLine(canvas, view.lines().line(0).record, 1, Rect{.top = 0, .left = 0, .bottom = 16, .right = 600},
                DrawPurpose::Print);
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].colour, TextPaletteColour(0));
}

// A small history that trims itself: the window's lines are offsets, and
// after the trim notice every line shows the record that is there now.
class SmallHistoryTest : public HistoryTest {
 protected:
  SmallHistoryTest() : HistoryTest(kMinimumPacketHistoryBytes) {}
};

TEST_F(SmallHistoryTest, TrimRebuildsSoNoLineShowsMovedText) {
  HistoryListView view(effects, services);
  int n = 0;
  auto line = [](int i) { return "K1AAA>APRS:>packet number " + std::to_string(i) + std::string(40, '.'); };
  std::int32_t before = 0;
  while (rig.effects.historyTrims == 0) {
    view.Redraw();
    before = view.lines().lineCount();
    Hear(line(n++));
  }
  // Before the rebuild the offsets are stale: drawing them reads only whole records.
  Drawn(view, 100000);
  view.Redraw();  // what the trim notice does for an open window
  EXPECT_LT(view.lines().lineCount(), before);
  const auto drawn = Drawn(view, 100000);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().first, line(n - 1)) << "the newest record is the last line";
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    ASSERT_EQ(drawn[i].first.rfind("K1AAA>APRS:>packet number ", 0), 0u) << "no line shows a cut or moved text";
  }
}

TEST_F(SmallHistoryTest, StaleOffsetsDrawNothingRatherThanOtherBytes) {
  Hear("K1AAA>APRS:>first");
  Hear("K1AAA>APRS:>second");
  HistoryListView view(effects, services);
  ASSERT_EQ(view.lines().lineCount(), 2);
  const std::int32_t secondOffset = view.lines().line(1).record;
  rig.state.history.Clear();
  RecordingCanvas canvas;
  view.DrawLine(canvas, secondOffset, 1, Rect{.top = 0, .left = 0, .bottom = 16, .right = 600}, DrawPurpose::Screen);
  view.DrawLine(canvas, secondOffset + 3, 1, Rect{.top = 0, .left = 0, .bottom = 16, .right = 600},
                DrawPurpose::Screen);
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_EQ(view.GetLineText(secondOffset, 1), "");
}

TEST_F(HistoryTest, TheHistoryWindowShowsTheNewestWhenFull) {
  // More records than the window's capacity - 10: the newest are shown.
  HistoryListView view(effects, services);
  const std::int32_t shown = view.lines().capacity() - kHistoryReservedLines;
  for (int i = 0; i < shown + 40; ++i) rig.state.history.Append("K" + std::to_string(i), 1, 128, '2', 0);
  view.Redraw();
  ASSERT_EQ(view.lines().lineCount(), shown);
  EXPECT_EQ(view.GetLineText(view.lines().line(shown - 1).record, 1), "K" + std::to_string(shown + 39));
  EXPECT_EQ(view.lines().topLine(), shown - view.lines().visibleLines())
      << "auto scroll shows a full window ending at the newest";
}

TEST_F(HistoryTest, StationWindowOfAStationWithMoreThan500Records) {
  Hear("K0OWN>APRS:!4100.00N/07300.00W-");
  for (int i = 0; i < 620; ++i) {
    Hear("K1BUSY>APRS:>status " + std::to_string(i));
    if (i % 3 == 0) Hear("W2OTHER>APRS:>other " + std::to_string(i));
  }
  const int busy = FindStation(rig.state.stations, "K1BUSY");
  StationInfoView view(busy, "K1BUSY", effects, services);
  std::int32_t records = 0;
  rig.state.history.ForEachRecord([&](const PacketHistoryRecord& r) { records += r.stationIndex == busy ? 1 : 0; });
  ASSERT_GT(records, 500);
  EXPECT_EQ(view.lines().capacity(), records);
  EXPECT_EQ(view.lines().lineCount(), records);
  EXPECT_EQ(view.GetLineText(view.lines().line(records - 1).record, 1), "K1BUSY>APRS:>status 619");
  for (std::int32_t i = 0; i < records; ++i) {
    ASSERT_EQ(view.GetLineText(view.lines().line(i).record, 1).rfind("K1BUSY>", 0), 0u) << "only its own packets";
  }
}

TEST_F(HistoryTest, StationHeaderShowsMotionOrWind) {
  Hear("K1CAR>APRS:!4100.00N/07300.00W>090/045/A=001234 moving");
  Hear("K1WX>APRS:!4100.00N/07300.00W_180/010g015t068r001p002P003h50b10130");
  const int car = FindStation(rig.state.stations, "K1CAR");
  const int wx = FindStation(rig.state.stations, "K1WX");
  auto texts = [&](int index) {
    StationInfoView view(index, "x", effects, services);
    std::vector<std::string> out;
    for (const auto& t : view.HeaderTexts(0, 0)) out.push_back(t.text);
    return out;
  };
  auto has = [](const std::vector<std::string>& v, std::string_view prefix) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
  };
  const auto c = texts(car);
  EXPECT_TRUE(has(c, "Course        90"));
  EXPECT_TRUE(has(c, "Speed     "));
  EXPECT_TRUE(has(c, "Altitude    1234"));
  EXPECT_FALSE(has(c, "Wind Brg"));
  EXPECT_TRUE(has(c, "K1CAR"));
  EXPECT_TRUE(has(c, "Packets Received 1"));
  const auto w = texts(wx);
  EXPECT_TRUE(has(w, "Wind Brg     180")) << ::testing::PrintToString(w);
  EXPECT_TRUE(has(w, "Wind Speed    10"));
  EXPECT_TRUE(has(w, "Temp          68"));
  EXPECT_FALSE(has(w, "Course"));
}

TEST_F(HistoryTest, StationHeaderFollowsMetricUnits) {
  Hear("K1WX>APRS:!4100.00N/07300.00W_180/010g015t068r001p002P003h50b10130");
  services.settings.metricUnits = true;
  StationInfoView view(FindStation(rig.state.stations, "K1WX"), "x", effects, services);
  std::vector<std::string> texts;
  for (const auto& t : view.HeaderTexts(0, 0)) texts.push_back(t.text);
  const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(has("Wind Speed    16 km/h")) << ::testing::PrintToString(texts);
  EXPECT_TRUE(has("Temp          20 C"));
  EXPECT_TRUE(has("Bar Press   1013 hPa"));
  EXPECT_TRUE(has("Rainfall     0.3 mm"));
}

TEST_F(HistoryTest, CreateStationInfoWindowChecksTheIndex) {
  Hear("K1AAA>APRS:>x");
  EXPECT_EQ(CreateStationInfoWindow(services, 99), nullptr);
  ASSERT_EQ(alerts.texts.size(), 1u);
  EXPECT_EQ(alerts.texts[0], "Program error: station index out of range (CreateStationInfoWindow)");
  CWindow* w = CreateStationInfoWindow(services, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->title(), "K1AAA");
  EXPECT_EQ(CreateStationInfoWindow(services, 0), w);
  CloseStationInfoWindows(services);
  EXPECT_EQ(env.registry.FindWindow(kKindList, kSubStationInfo), nullptr);
}

TEST_F(HistoryTest, NoticesReachTheOpenWindows) {
  Hear("K1AAA>APRS:>x");
  CWindow* history = OpenHistoryList(services);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(system.checks[8212], true);
  CWindow* info = CreateStationInfoWindow(services, 0);
  ASSERT_NE(info, nullptr);
  Hear("K1AAA>APRS:>y");
  NoticeHistoryAppended(services, "K1AAA", 0);
  EXPECT_EQ(FindHistoryList(services)->lines().lineCount(), 2) << "auto scroll rebuilds at once";
  EXPECT_TRUE(info->needsRedraw());
  env.registry.RedrawPass();
  auto* view = static_cast<StationInfoView*>(static_cast<CListWindow*>(info)->view());
  EXPECT_EQ(view->lines().lineCount(), 2);
  rig.state.history.Clear();
  NoticeHistoryTrimmed(services);
  EXPECT_EQ(view->lines().lineCount(), 0);
  EXPECT_EQ(FindHistoryList(services)->lines().lineCount(), 0);
}

TEST_F(HistoryTest, AStationWindowOfAClearedTableDrawsNoStation) {
  Hear("K1AAA>APRS:>x");
  Hear("K1BBB>APRS:>y");
  StationInfoView view(1, "K1BBB", effects, services);
  rig.state.stations.ClearAll();
  rig.state.history.Clear();
  view.Redraw();
  EXPECT_EQ(view.lines().lineCount(), 0);
  for (const auto& t : view.HeaderTexts(0, 0)) EXPECT_EQ(t.text.find("K1BBB"), std::string::npos) << t.text;
}

// Above 65 536 stations the history still names the right station: the
// station window of a high index shows its own packets, not those of the
// station whose index has the same low 16 bits.
class WideFeedHistoryTest : public HistoryTest {
 protected:
  WideFeedHistoryTest() : HistoryTest(kWideHistoryBytes, kWideCapacity) {}
  static constexpr std::size_t kWideHistoryBytes = std::size_t{8} << 20;
  static constexpr std::size_t kWideCapacity = 131072;
};

std::string WideCall(int i) { return "W" + std::to_string(100000 + i); }

TEST_F(WideFeedHistoryTest, SeventyThousandStationsNameTheirOwnRecords) {
  constexpr int kStations = 70000;
  for (int i = 0; i < kStations; ++i) Hear(WideCall(i) + ">APRS:>first " + std::to_string(i));
  ASSERT_EQ(rig.state.stations.usedCount(), static_cast<std::size_t>(kStations));
  const int high = FindStation(rig.state.stations, WideCall(69999));
  const int alias = high - 65536;  // the same low 16 bits
  ASSERT_EQ(high, 69999);
  Hear(WideCall(69999) + ">APRS:>second");
  Hear(WideCall(alias) + ">APRS:>alias second");
  Hear(WideCall(65535) + ">APRS:>at 65535");
  Hear(WideCall(65534) + ">APRS:>at 65534");

  for (const int index : {high, alias, 65535, 65534}) {
    const std::string call = WideCall(index);
    StationInfoView view(index, call, effects, services);
    ASSERT_EQ(view.lines().lineCount(), 2) << call;
    for (std::int32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(view.GetLineText(view.lines().line(i).record, 1).rfind(call + ">", 0), 0u) << call;
    }
  }

  // The history window's newest lines are the packets above, each record
  // naming its sender's index.
  HistoryListView history(effects, services);
  const std::int32_t count = history.lines().lineCount();
  ASSERT_GE(count, 4);
  const int expected[] = {high, alias, 65535, 65534};
  for (int k = 0; k < 4; ++k) {
    PacketHistoryRecord r;
    ASSERT_TRUE(rig.state.history.RecordAt(static_cast<std::size_t>(history.lines().line(count - 4 + k).record), r));
    EXPECT_EQ(r.stationIndex, expected[k]);
    EXPECT_EQ(r.text.rfind(WideCall(expected[k]) + ">", 0), 0u) << r.text;
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// A window that shows 20 lines over 60 records: a full window ending at the
// newest; scrolled up it stays there while packets arrive; back at the end
// it follows the newest again.
TEST_F(HistoryTest, AWindowOfRecordsEndsAtTheNewestAndStaysWhereTheUserScrolled) {
  for (int i = 0; i < 60; ++i) Hear("KV7DN-9>APRS:>packet " + std::to_string(i));
  HistoryListView view(effects, services);
  const int lineHeight = 16;  // the recording canvas's metrics give ascent+descent+leading+3
  const int height = view.headerHeight() + 18 + 20 * lineHeight;
  auto shown = Drawn(view, height);
  ASSERT_GE(shown.size(), 15u) << "a full window, not the newest few at the top";
  EXPECT_NE(shown.back().first.find("packet 59"), std::string::npos) << shown.back().first;
  EXPECT_EQ(view.lines().topLine() + view.lines().visibleLines(), view.lines().lineCount());

  view.VScroll(VScrollCode::PageUp, 0);
  const std::int32_t scrolled = view.lines().topLine();
  ASSERT_LT(scrolled + view.lines().visibleLines(), view.lines().lineCount());
  Hear("KV7DN-9>APRS:>packet 60");
  view.Redraw();
  Drawn(view, height);
  EXPECT_EQ(view.lines().topLine(), scrolled) << "the list does not jump to the end while the user reads";

  view.VScroll(VScrollCode::Bottom, 0);
  Hear("KV7DN-9>APRS:>packet 61");
  view.Redraw();
  shown = Drawn(view, height);
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().first.find("packet 61"), std::string::npos) << shown.back().first;
}

}  // namespace
}  // namespace korvane
