// The station lists over a small station table filled through the intake.
#include <gtest/gtest.h>

#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"
#include "support/fake_window_system.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/lists/station_list_window.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/list_text_export.hpp"
#include "ui/lists_test_support.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;
using testing_lists::RecordingListEffects;

class StationListTest : public ::testing::Test {
 protected:
  StationListTest() : services(env) {
    env.system = &system;
    env.alerts.SetPresenter(&alerts);
    services.reception = &rig.state;
    services.receptionEffects = &rig.effects;
    services.clock = &rig.clock;
    // The own position is set (distances are shown only then).
    rig.state.settings.ownPosition = {XFromLongitude(-72.0), YFromLatitude(42.0)};
  }
  int Hear(std::string_view line, std::uint32_t advance = 1) {
    rig.clock.Advance(advance);
    ProcessMonitoredLine(rig.context, line, FromPort::TncPort, '2');
    const std::size_t gt = line.find('>');
    return FindStation(rig.state.stations, line.substr(0, gt));
  }
  Station& S(int index) { return rig.state.stations[index]; }
  void SetPlace(int index, std::string_view state, std::string_view county) {
    S(index).state = state;
    S(index).county = county;
  }
  std::unique_ptr<StationListView> List(FourCharCode subKind) {
    return std::make_unique<StationListView>(*FindStationListMember(subKind), effects, services);
  }
  std::vector<std::string> Calls(StationListView& list) {
    std::vector<std::string> calls;
    for (std::int32_t i = 0; i < list.lines().lineCount(); ++i) calls.push_back(list.StationOfLine(i)->callsign.str());
    return calls;
  }

  // The windows go first (the system owns them), then the environment.
  // The fake system's windows go before its own tables (their destructors
  // uncheck menu items there).
  ~StationListTest() override { system.hosts.clear(); }

  fakes::ReceptionRig rig;
  testing::RecordingAlertPresenter alerts;
  WindowEnvironment env;
  ListServices services;
  testing::FakeWindowSystem system;
  RecordingListEffects effects;
};

TEST_F(StationListTest, MembersHaveTheirTitlesAndColumns) {
  const auto* stal = FindStationListMember(kSubStationList);
  ASSERT_NE(stal, nullptr);
  EXPECT_STREQ(stal->title, "Station List");
  EXPECT_EQ(stal->menuItem, 8206);
  auto list = List(kSubStationList);
  // Wide enough for a nine-character call with SSID and for the flags' title.
  EXPECT_EQ(list->columns().edges(), (std::vector<int>{8, 53, 133, 225, 265, 310, 430, 550}));
  EXPECT_EQ(list->saveName(), "Stations.LOG");
  EXPECT_EQ(List(kSubPositionList)->saveName(), "Position List.TXT");
  EXPECT_EQ(List(kSubRdfList)->saveName(), "RDF.LOG");
  EXPECT_EQ(list->lines().capacity(), static_cast<std::int32_t>(rig.state.stations.capacity()));
  EXPECT_EQ(List(kSubWhenHeardList)->LineHeightFor({10, 3, 0}), 55);
  EXPECT_EQ(list->LineHeightFor({10, 3, 1}), 16) << "the font's line height + 2";
}

TEST_F(StationListTest, RebuildAppendsNewStationsAtTheEndInTableOrder) {
  Hear("W2BBB>APRS:!4000.00N/07400.00W-");
  Hear("K1AAA>APRS:!4100.00N/07300.00W-");
  auto list = List(kSubStationList);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"W2BBB", "K1AAA"}));
  list->SortBy(1);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1AAA", "W2BBB"}));
  Hear("N3CCC>APRS:>hello");
  list->Redraw();
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1AAA", "W2BBB", "N3CCC"})) << "a sorted list is not re-sorted";
}

// The sort table of the station list: each column and its key.
TEST_F(StationListTest, StationListSortsByEachColumn) {
  const int a = Hear("K1AAA>APRS:!4100.00N/07300.00W>", 10);
  const int b = Hear("W2BBB>APRS:!4000.00N/07400.00W-", 10);
  const int c = Hear("N3CCC>APRS:!4000.00N\\07400.00W#", 0);  // heard in the same second as W2BBB
  S(a).packetsHeard = 5;
  S(b).packetsHeard = 9;
  S(c).packetsHeard = 1;
  S(a).lastHeard = 100;
  S(b).lastHeard = 200;
  S(c).lastHeard = 200;
  S(b).statusText = "alpha";
  S(c).statusText = "mike";
  S(a).statusText = "zulu status";
  auto list = List(kSubStationList);
  struct Row {
    int column;
    std::vector<std::string> order;
  };
  const Row rows[] = {
      {0, {"N3CCC", "W2BBB", "K1AAA"}},  // symbol codes "#" < "-" < ">"
      {1, {"K1AAA", "N3CCC", "W2BBB"}},
      {2, {"N3CCC", "W2BBB", "K1AAA"}},
      {3, {"W2BBB", "K1AAA", "N3CCC"}},  // most packets first
      {4, {"N3CCC", "W2BBB", "K1AAA"}},  // newest first; same second by call sign
      {5, {"W2BBB", "N3CCC", "K1AAA"}},  // status texts "alpha" < "mike" < "zulu status"
  };
  for (const Row& row : rows) {
    list->SortBy(row.column);
    EXPECT_EQ(Calls(*list), row.order) << "column " << row.column;
  }
  const int beeps = effects.beeps;
  list->SortBy(6);
  EXPECT_EQ(effects.beeps, beeps + 1) << "a column without key beeps";
}

TEST_F(StationListTest, PositionListDistanceSortPutsStationsWithPositionFirst) {
  const int far = Hear("K1FAR>APRS:!4100.00N/07300.00W-");
  const int none = Hear("K1NON>APRS:>no position");
  const int near = Hear("K1NEA>APRS:!4000.00N/07400.00W-");
  S(far).distance = 90;
  S(near).distance = 3;
  S(none).distance = 0;
  auto list = List(kSubPositionList);
  list->SortBy(8);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1NEA", "K1FAR", "K1NON"}));
  list->SortBy(5);  // latitude value, least: north first (a station without position has 0)
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1NON", "K1FAR", "K1NEA"}));
}

// A long call stops at its column's edge instead of running into the next.
TEST_F(StationListTest, EveryCellIsClippedToItsColumn) {
  const int i = Hear("WA7ABC-15>APRS:>a status that is much longer than its column is wide");
  auto list = List(kSubStationList);
  list->Redraw();
  RecordingCanvas canvas;
  list->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 300, .right = 600});
  ASSERT_FALSE(canvas.texts.empty());
  bool sawCall = false;
  for (std::size_t k = 0; k < canvas.texts.size(); ++k) {
    if (canvas.texts[k].text != S(i).callsign.str()) continue;
    sawCall = true;
    ASSERT_TRUE(canvas.textClips[k].has_value()) << "the call is drawn clipped";
    EXPECT_EQ(canvas.textClips[k]->left, list->columns().edge(1));
    EXPECT_EQ(canvas.textClips[k]->right, list->columns().edge(2));
  }
  EXPECT_TRUE(sawCall);
  EXPECT_FALSE(canvas.clip.has_value()) << "the clip is taken off after the line";
  // The status is the last column with a value: it may run on over the
  // empty column after it, to the band's end.
  int statuses = 0;
  for (std::size_t k = 0; k < canvas.texts.size(); ++k) {
    if (canvas.texts[k].text.find("a status") == std::string::npos) continue;
    ++statuses;
    ASSERT_TRUE(canvas.textClips[k].has_value());
    EXPECT_EQ(canvas.textClips[k]->left, list->columns().edge(5));
    EXPECT_EQ(canvas.textClips[k]->right, 600);
  }
  EXPECT_EQ(statuses, 1);
}

TEST_F(StationListTest, NoDistanceIsShownWhileTheOwnPositionIsUnset) {
  const int i = Hear("K1AAA>APRS:!4100.00N/07300.00W-");
  const int j = Hear("K1NOP>APRS:>status only");
  S(i).distance = 3400;
  rig.state.settings.ownPosition = {};
  auto list = List(kSubPositionList);
  EXPECT_EQ(list->ColumnTexts(S(i))[8], "");
  rig.state.settings.ownPosition = {XFromLongitude(-73.1), YFromLatitude(41.0)};
  S(i).distance = 5;
  EXPECT_EQ(list->ColumnTexts(S(i))[8], "5");
  EXPECT_EQ(list->ColumnTexts(S(j))[8], "") << "a station without a position has no distance";
}

// Metric units apply to every value of the Weather List, not distances only.
TEST_F(StationListTest, MetricUnitsConvertEveryWeatherValue) {
  const int i = Hear("KV7DW>APRS:!4530.00N/12240.00W_090/010g020t077r123p050h55b10132");
  ASSERT_NE(S(i).weatherTime, 0u);
  ASSERT_EQ(S(i).temperature, 77);
  auto list = List(kSubWeatherList);
  const auto imperial = list->ColumnTexts(S(i));
  services.settings.metricUnits = true;
  const auto metric = list->ColumnTexts(S(i));
  // Temp, rRain, pRain, Humid, Pres, Wind, Gust.
  EXPECT_EQ(imperial[3].substr(0, 4), "  77");
  EXPECT_EQ(metric[3].substr(0, 4), "  25");
  EXPECT_EQ(imperial[4], " 1.23");
  EXPECT_EQ(metric[4], " 31.2");
  EXPECT_EQ(metric[6], imperial[6]) << "humidity has no unit";
  EXPECT_EQ(metric[7], imperial[7]) << "millibars are hectopascals";
  EXPECT_EQ(imperial[8], "  10");
  EXPECT_EQ(metric[8], "  16");
  EXPECT_EQ(metric[9], "  32");
  EXPECT_EQ(S(i).temperature, 77) << "the stored value stays in the program's units";
}

TEST_F(StationListTest, MetricUnitsShowMilesTimesEightFifths) {
  const int i = Hear("K1AAA>APRS:!4100.00N/07300.00W-");
  S(i).distance = 100;
  services.settings.metricUnits = true;
  auto list = List(kSubPositionList);
  EXPECT_EQ(list->ColumnTexts(S(i))[8], "160");
  services.settings.metricUnits = false;
  EXPECT_EQ(List(kSubPositionList)->ColumnTexts(S(i))[8], "100");
}

TEST_F(StationListTest, FindIsCaseInsensitiveOnTheTypedText) {
  Hear("W2BBB>APRS:>x");
  Hear("K1ABC>APRS:>x");
  Hear("K1DEF>APRS:>x");
  auto list = List(kSubStationList);
  EXPECT_EQ(list->FindFrom("k1", 0), 1);
  EXPECT_EQ(list->FindFrom("k1", 2), 2);
  EXPECT_EQ(list->FindFrom("k1", 3), -1);
  list->Find("k1");
  list->FindAgain();
  list->FindAgain();
  EXPECT_EQ(list->lines().currentLine(), 1) << "find again wraps to the first match";
}

TEST_F(StationListTest, FlaggingWithFAddsToTheFlaggedListAndFAgainRemoves) {
  Hear("W2BBB>APRS:>x");
  const int k = Hear("K1ABC>APRS:>x");
  auto stations = List(kSubStationList);
  auto flagged = List(kSubFlaggedList);
  EXPECT_EQ(flagged->lines().lineCount(), 0);
  stations->SelectLine(1, ClearOthers::Yes);
  EXPECT_TRUE(stations->DoKeyDown({'f', kModNone}));
  EXPECT_EQ(S(k).flaggedFlag, 'F');
  flagged->Redraw();
  EXPECT_EQ(Calls(*flagged), (std::vector<std::string>{"K1ABC"}));
  stations->DoKeyDown({'F', kModNone});
  flagged->Redraw();
  EXPECT_EQ(flagged->lines().lineCount(), 0);
  EXPECT_FALSE(stations->DoKeyDown({'f', kModControl})) << "Control-F is the window's Find, not the flag key";
}

TEST_F(StationListTest, KeysChangeTheSelectedStations) {
  const int a = Hear("K1AAA>APRS:!4100.00N/07300.00W>");
  const int b = Hear("W2BBB>APRS:!4000.00N/07400.00W-");
  auto list = List(kSubStationList);
  list->SelectAll();
  list->DoKeyDown({'4', kModNone});
  EXPECT_EQ(S(a).trackColour, 4);
  list->DoKeyDown({'8', kModNone});
  EXPECT_EQ(S(b).trackColour, 24);
  list->DoKeyDown({'a', kModNone});
  EXPECT_EQ(S(a).movementAlarm, 'A');
  list->DoKeyDown({'w', kModNone});
  list->DoKeyDown({'d', kModNone});
  EXPECT_EQ(S(b).warningFlag, 'W');
  EXPECT_EQ(S(b).dangerFlag, 'D');
  list->DoKeyDown({'t', kModNone});
  EXPECT_TRUE(S(a).buffers.hasTrack());
  EXPECT_EQ(S(a).trackFlag, 'T');
  auto tracks = List(kSubTrackList);
  EXPECT_EQ(tracks->lines().lineCount(), 2);
  list->DoKeyDown({'c', kModNone});
  EXPECT_EQ(S(a).movementAlarm, 0);
  EXPECT_EQ(S(b).dangerFlag, 0);
  EXPECT_FALSE(S(a).buffers.hasTrack());
  tracks->Redraw();
  EXPECT_EQ(tracks->lines().lineCount(), 0);
  list->DoKeyDown({'o', kModNone});
  EXPECT_EQ(S(a).badgeCode, badge::kObject);
  EXPECT_FALSE(list->DoKeyDown({'z', kModNone}));
}

TEST_F(StationListTest, DeleteRemovesTheStationUntilItIsHeardAgain) {
  Hear("K1AAA>APRS:>x");
  const int b = Hear("W2BBB>APRS:>x");
  auto list = List(kSubStationList);
  list->SelectLine(1, ClearOthers::Yes);
  list->DoKeyDown({list_key::kDelete, kModNone});
  EXPECT_EQ(S(b).status, StationStatus::Deleted);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1AAA"}));
  Hear("W2BBB>APRS:>back");
  list->Redraw();
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1AAA", "W2BBB"}));
}

TEST_F(StationListTest, StationListLineTextAndFlagString) {
  const int i = Hear("K1AAA>APRS:!4100.00N/07300.00W>");
  Hear("K1AAA>APRS:>on the road", 0);
  S(i).trackFlag = 'T';
  S(i).flaggedFlag = 'F';
  S(i).messagesPending = 12;
  S(i).warningFlag = 'W';
  auto list = List(kSubStationList);
  const auto texts = list->ColumnTexts(S(i));
  EXPECT_EQ(texts[2], ">/ T F+W  ");
  EXPECT_EQ(list->GetLineText(i, 0),
            "K1AAA\t   2\t" + ListTimeText(S(i).lastHeard) + "\t" + S(i).statusText.str());
  EXPECT_NE(S(i).statusText.view().find("on the road"), std::string_view::npos);
  EXPECT_EQ(List(kSubWhenHeardList)->GetLineText(i, 0), "Sorry, copy is not implemented for this window type");
}

TEST_F(StationListTest, WeatherListLineTextIsAWeatherReport) {
  const int i = Hear("K1WX>APRS:!4100.00N/07300.00W_");
  auto& s = S(i);
  auto list = List(kSubWeatherList);
  EXPECT_EQ(list->GetLineText(i, 0), "") << "no weather time, no text";
  const auto plain = list->ColumnTexts(s);
  EXPECT_EQ(plain[1], "K1WX");
  EXPECT_EQ(plain[3], "");
  EXPECT_EQ(plain[11], std::to_string(s.distance)) << "the distance shows without weather";
  s.weatherTime = 1000;
  s.windDirection = 225;
  s.windSpeed = 7;
  s.temperature = 58;
  s.rain = {5, 12, 3};
  s.pressure = 10142;
  s.windGust = 14;
  s.humidity = 71;
  EXPECT_EQ(list->GetLineText(i, 0),
            "K1WX     >APRS:!4100.00N/07300.00W_225/007/T058/R005/P012/B10142/G014/H071");
  EXPECT_EQ(list->ColumnTexts(s)[4], " 0.05");
}

// A saved station list is a file of position packets: replayed through the
// intake it gives back the same stations at the same positions.
TEST_F(StationListTest, SavedListReplaysToTheSameStationsAndPositions) {
  Hear("K1AAA>APRS:!4130.25N/07215.50W>");
  Hear("W2BBB>KVX227:=4012.01S/07455.99E-");
  Hear("N3CCC>APRS:!3959.99N\\10500.01W#");
  Hear("N3DDD>APRS:!3959.99N310500.01Wk");  // an overlay table character
  Hear("N3EEE>APRS:>no position yet");
  auto list = List(kSubStationList);
  StringTextSink sink;
  ASSERT_EQ(list->WriteText(sink), file_error::kNone);
  // Hundredths of a minute are kept as they were sent (".01" is 0.6 second).
  EXPECT_NE(sink.text.find("W2BBB>KVNDW:!4012.01S/07455.99E-\r\n"), std::string::npos) << sink.text;
  EXPECT_NE(sink.text.find("N3EEE>APRS:>"), std::string::npos) << "no position line for a station without one";

  fakes::ReceptionRig replay;
  for (std::string_view rest = sink.text; !rest.empty();) {
    const std::size_t end = rest.find("\r\n");
    ProcessMonitoredLine(replay.context, rest.substr(0, end), FromPort::Program, '0');
    rest.remove_prefix(end + 2);
  }
  ASSERT_EQ(replay.state.stations.usedCount(), rig.state.stations.usedCount());
  for (std::size_t i = 0; i < rig.state.stations.usedCount(); ++i) {
    const Station& original = rig.state.stations[static_cast<int>(i)];
    const int j = FindStation(replay.state.stations, original.callsign.view());
    ASSERT_GE(j, 0) << original.callsign.str();
    const Station& back = replay.state.stations[j];
    EXPECT_EQ(back.latitude, original.latitude) << original.callsign.str();
    EXPECT_EQ(back.longitude, original.longitude) << original.callsign.str();
    EXPECT_EQ(back.hasPosition(), original.hasPosition()) << original.callsign.str();
    if (!original.hasPosition()) continue;
    EXPECT_EQ(back.symbolCode, original.symbolCode) << original.callsign.str();
    EXPECT_EQ(back.symbolTable, original.symbolTable) << original.callsign.str();
  }
}

// Received status text reaches the HTML export only as text.
TEST_F(StationListTest, HtmlExportOfAReceivedStatusTextIsEscaped) {
  const int i = Hear("K1AAA>APRS:>x");
  S(i).statusText = std::string_view("<script>alert(1)</script>\xBCimg src=x\xBE");
  auto list = List(kSubStationList);
  StringTextSink sink;
  ASSERT_EQ(list->WriteHtml(sink), file_error::kNone);
  EXPECT_EQ(sink.text.find("<script"), std::string::npos);
  EXPECT_EQ(sink.text.find("<img"), std::string::npos);
  EXPECT_NE(sink.text.find("&lt;script&gt;alert(1)&lt;/script&gt;&lt;img src=x&gt;"), std::string::npos) << sink.text;
}

TEST_F(StationListTest, OpenStationListBringsAnOpenOneToTheFront) {
  Hear("K1AAA>APRS:!4130.25N/07215.50W>");
  CWindow* first = OpenStationList(services, kSubStationList);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title(), "Station List");
  EXPECT_EQ(system.checks[8206], true);
  CWindow* again = OpenStationList(services, kSubStationList);
  EXPECT_EQ(again, first);
  EXPECT_EQ(system.HostOf(first)->broughtToFront, 1);
  auto* window = static_cast<StationListWindow*>(first);
  EXPECT_EQ(window->buttonBar().count(), 2);
  EXPECT_EQ(window->buttonBar().buttons()[0].helpText, "Open APRS Map for station");
  EXPECT_EQ(OpenStationList(services, FourCC("XXXX")), nullptr);
}

TEST_F(StationListTest, MapButtonWithoutPositionBeeps) {
  Hear("K1AAA>APRS:>no position");
  auto* window = static_cast<StationListWindow*>(OpenStationList(services, kSubStationList));
  ASSERT_NE(window, nullptr);
  window->stationList().SelectLine(0, ClearOthers::Yes);
  window->ButtonPressed(-1, window->mapButton());
  EXPECT_EQ(system.beeps, 1);
  ASSERT_FALSE(system.HostOf(window)->canvas.texts.empty());
  EXPECT_EQ(system.HostOf(window)->canvas.texts.back(), "Station does not have valid lat/lon");
}

TEST_F(StationListTest, ListRefreshNoticeMarksTheOpenList) {
  CWindow* window = OpenStationList(services, kSubStationList);
  ASSERT_NE(window, nullptr);
  Hear("K1AAA>APRS:>x");
  NoticeStationListRefresh(services, kSubStationList);
  EXPECT_TRUE(window->needsRedraw());
  env.registry.RedrawPass();
  auto* list = static_cast<StationListWindow*>(window);
  EXPECT_EQ(list->stationList().lines().lineCount(), 1);
}

TEST_F(StationListTest, DoubleClickOpensTheStationInformationWindow) {
  Hear("K1AAA>APRS:!4130.25N/07215.50W>");
  auto* window = static_cast<StationListWindow*>(OpenStationList(services, kSubStationList));
  ASSERT_NE(window, nullptr);
  window->stationList().OpenLine(0, 0, 0, 1, kModNone);
  CWindow* info = env.registry.FindWindow(kKindList, kSubStationInfo, "K1AAA");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(StationOfWindow(info), 0);
  EXPECT_EQ(StationOfWindow(window), -1);
  window->stationList().OpenLine(0, 0, 0, 1, kModNone);
  EXPECT_EQ(system.HostOf(info)->broughtToFront, 1) << "an open window comes to the front";
  window->stationList().OpenLine(0, 0, 0, 1, kModControl);
  EXPECT_EQ(system.beeps, 1) << "no map shows the station";
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(StationListTest, ShelterListShowsTheShelterValues) {
  const int i = Hear("K1SHL>APRS:+SHELTER 01230045A0  1F  02  03  04  05  06");
  ASSERT_GE(i, 0);
  auto list = List(kSubShelterList);
  ASSERT_EQ(list->lines().lineCount(), 1) << "a shelter report puts the station in the shelter list";
  const auto t = list->ColumnTexts(S(i));
  EXPECT_EQ(t[3], "123");
  EXPECT_EQ(t[4], "45");
  EXPECT_EQ(t[5], std::to_string(0xA0));
  EXPECT_EQ(t[6], std::to_string(0x1F));
  RecordingCanvas canvas;
  list->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 300, .right = 600});
  EXPECT_TRUE(canvas.HasText("Total Shelters = 1"));
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Each member's copied line, field by field: a column whose text lands in
// another column's place shows here.
TEST_F(StationListTest, LineTextOfEachMemberFollowsItsColumns) {
  const int i = Hear("K1AAA>APRS:!4100.00N/07300.00W>");
  Station& s = S(i);
  s.packetsHeard = 5;
  s.distance = 12;
  s.altitude = 350;
  s.trackCount = 3;
  s.course = 90;
  s.speed = 45;
  s.trackDistance = 7;
  s.trackColour = 4;
  s.idText = "ID";
  s.statusText = "st";
  s.version = 217;
  s.softwareCode = software_code::kMac;
  s.movementAlarm = 'A';
  s.micEStatus = 1;
  s.dfBearing = 45;
  s.dfQuality = 7;
  s.dfTolerance = 12;
  s.weatherAlarmCount = 2;
  s.stormType = 3;
  s.stormWind = 80;
  s.stormGust = 95;
  s.pressure = 10130;
  s.stormRadii = {10, 20, 30};
  s.stormText = "quads";
  const std::string heard = ListTimeText(s.lastHeard);
  ASSERT_FALSE(heard.empty());
  struct Row {
    const char* name;
    FourCharCode subKind;
    std::string text;
  };
  const Row rows[] = {
      {"position", kSubPositionList,
       "K1AAA\t" + heard + "\t       \tFN31ma\t41 00.00N\t073 00.00W\t  350\t12\t\t18T 668207 4540683\t\t"},
      {"track", kSubTrackList, "K1AAA\t" + heard + "\t   5\t   3\t 90\t 45\t  350\t      7\t      0\t12\tRed\tID\t"},
      {"flagged", kSubFlaggedList, "K1AAA\t" + heard + "\t   5\t12\t217\tMac\tID"},
      {"mic_e", kSubMicEList, "K1AAA\t" + heard + "\t   5\t   3\t 90\t 45\t      7\t12\tA\tEnroute st"},
      {"rdf", kSubRdfList, "K1AAA\t" + heard + "\t045\t  7\t 12\t12\tst"},
      {"shelter_without_data", kSubShelterList, "K1AAA\t\t\t\t\t\t\t\t\t\t12\t   2\tst\t"},
      {"hurricane", kSubHurricaneList, "K1AAA\t\t3\t  80\t  95\t1013\t  10\t  20\t  30\t 90\t 45\t12\tquads"},
      {"tcp_ip", kSubTcpList, "K1AAA\t   5\t" + heard + "\t12\tst\t"},
  };
  for (const Row& row : rows) {
    auto list = List(row.subKind);
    EXPECT_EQ(list->GetLineText(i, 0), row.text) << row.name;
  }
}

// In the master mode "Weather ONLY" the weather list's Call column shows and
// sorts by the place instead of the call sign.
TEST_F(StationListTest, WeatherOnlyModeShowsAndSortsTheCallColumnByPlace) {
  const int k = Hear("K1AAA>APRS:!4100.00N/07300.00W_225/007g014t058");
  const int w = Hear("W2BBB>APRS:!4000.00N/07400.00W_090/003g005t061");
  SetPlace(k, "NY", "ALB");
  SetPlace(w, "CT", "FAI");
  auto list = List(kSubWeatherList);
  ASSERT_EQ(list->lines().lineCount(), 2);
  list->SortBy(1);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"K1AAA", "W2BBB"}));
  EXPECT_EQ(list->ColumnTexts(S(w))[1], "W2BBB");
  services.settings.weatherOnlyMode = true;
  list->SortBy(1);
  EXPECT_EQ(Calls(*list), (std::vector<std::string>{"W2BBB", "K1AAA"})) << "state CT before NY";
  EXPECT_EQ(list->ColumnTexts(S(w))[1], "CT-FAI");
}

// The when-heard list stacks its texts from the top of its 55-pixel lines;
// the other lists draw one row on the line's baseline.
TEST_F(StationListTest, WhenHeardCellsStackTheirTextsFromTheTop) {
  const int i = Hear("K1AAA>APRS:!4100.00N/07300.00W>");
  SetPlace(i, "NY", "ALB");
  S(i).city = "Troy";
  S(i).idText = "an id";
  auto list = List(kSubWhenHeardList);
  RecordingCanvas canvas;
  list->DrawLine(canvas, i, 0, Rect{.top = 100, .left = 0, .bottom = 155, .right = 900}, DrawPurpose::Screen);
  // Ascent 10, descent 3: the first row's baseline is 12 below the top, rows 13 apart.
  const int call = list->columns().edge(1) + 2;
  struct Expected {
    std::string text;
    Point at;
  };
  const Expected expected[] = {
      {"NY-ALB", {call, 112}},
      {"Troy", {call, 125}},
      {"K1AAA", {call, 138}},
      {"   1", {list->columns().edge(2) + 2, 112}},
      {"an id", {list->columns().edge(5) + 2, 138}},
  };
  for (const Expected& e : expected) {
    const auto* drawn = canvas.FindText(e.text);
    ASSERT_NE(drawn, nullptr) << e.text;
    EXPECT_EQ(drawn->at.h, e.at.h) << e.text;
    EXPECT_EQ(drawn->at.v, e.at.v) << e.text;
  }
  RecordingCanvas plain;
  List(kSubStationList)->DrawLine(plain, i, 0, Rect{.top = 100, .left = 0, .bottom = 116, .right = 900}, DrawPurpose::Screen);
  const auto* drawnCall = plain.FindText("K1AAA");
  ASSERT_NE(drawnCall, nullptr);
  EXPECT_EQ(drawnCall->at.v, 111) << "one row: 2 above the descent";
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Packets from stations already listed change no line set: the periodic
// pass finds the lines whose station shows something new and draws again.
TEST_F(StationListTest, ARowWhoseStationChangedIsRedrawnByThePeriodicPass) {
  Hear("KV7DR>APRS:!4534.67N/12251.90W#Demo hill");
  Hear("KV7DN-9>APRS:!4524.66N/12250.19W>Commuting");
  auto list = List(kSubStationList);
  list->Redraw();
  RecordingCanvas canvas;
  list->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 400, .right = 600});
  const int drawn = effects.invalidations;
  EXPECT_FALSE(list->RefreshChangedLines()) << "nothing changed since the draw";
  EXPECT_EQ(effects.invalidations, drawn);

  Hear("KV7DN-9>APRS:!4524.70N/12250.00W>Commuting", 61);
  EXPECT_TRUE(list->RefreshChangedLines()) << "the packet count and time of KV7DN-9 changed";
  EXPECT_GT(effects.invalidations, drawn);
  RecordingCanvas again;
  list->DoUpdate(again, Rect{.top = 0, .left = 0, .bottom = 400, .right = 600});
  EXPECT_TRUE(again.HasText("   2")) << "the new packet count is drawn";
  EXPECT_FALSE(list->RefreshChangedLines());
}

TEST_F(StationListTest, ANewStationIsListedAtTheNextRedrawPass) {
  WindowEnvironment& windows = env;
  services.reception = &rig.state;
  Hear("KV7DR>APRS:!4534.67N/12251.90W#Demo hill");
  CWindow* window = OpenStationList(services, kSubStationList);
  ASSERT_NE(window, nullptr);
  auto* list = static_cast<StationListWindow*>(window);
  ASSERT_EQ(list->view()->lines().lineCount(), 1);
  Hear("KV7DK>APRS:!4526.77N/12224.68WaAmbulance base");
  NoticeStationListRefresh(services, kSubStationList);  // as the station table notices
  windows.registry.RedrawPass();
  EXPECT_EQ(list->view()->lines().lineCount(), 2);
}

}  // namespace
}  // namespace korvane
