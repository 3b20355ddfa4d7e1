// Weather-service alerts and radiograms between two Korvane stations back to
// back: a SkyWarn station sends a warning for two counties from its counties
// window, the other marks them and fills their shipped outlines on its maps;
// a radiogram goes across line by line as each line is acknowledged.
#include <gtest/gtest.h>

#include "maps/map_gestures.hpp"

#include <algorithm>
#include <fstream>

#include "app/alerts/alert_system.hpp"
#include "app/alerts/county_list_window.hpp"
#include "app/alerts/radiogram_list_window.hpp"
#include "app/alerts/radiogram_window_model.hpp"
#include "app/map_windows/map_county_window.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/map_windows/map_system.hpp"
#include "core/alerts/weather_alert.hpp"
#include "maps/map_file.hpp"
#include "maps/transcript_canvas.hpp"
#include "messaging_station.hpp"
#include "support/fake_window_system.hpp"
#include "support/local_time.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedCounties = fs::path(KORVANE_SOURCE_DIR) / "data" / "Counties";

struct AlertStation {
  AlertStation(const fs::path& folder, std::string call, ManualClock& clock)
      : station(folder, std::move(call), clock) {
    station.state.windows.system = &system;
    const fs::path counties = fs::path(station.state.programFolder.hostFolder()) / "Counties";
    fs::create_directories(counties);
    for (const char* name : {"NYKINGS.MAP", "NYQUEENS.MAP", "NJESSEX.MAP"}) {
      fs::copy_file(kShippedCounties / name, counties / name, fs::copy_options::overwrite_existing);
    }
    maps = std::make_unique<MapSystem>(station.state.windows, station.state.programFolder, station.state.maps);
  }
  ~AlertStation() {
    if (alerts) AttachAlertMaps(*alerts, nullptr);
    while (!system.hosts.empty()) system.Remove(system.hosts.back().get());
  }
  void Install() {
    alerts = InstallAlerts(station.state, station.context);
    station.state.loadCountyList();  // the start-up routine's step
    AttachAlertMaps(*alerts, maps.get());
  }
  CountyRecord& county(std::string_view key) {
    return alerts->counties().counties.at(static_cast<std::size_t>(FindCounty(alerts->counties(), key)));
  }

  testing::FakeWindowSystem system;
  fakes::MessagingStation station;
  std::unique_ptr<MapSystem> maps;
  std::unique_ptr<AlertSystem> alerts;
};

class AlertsEndToEnd : public ::testing::Test {
 protected:
  AlertsEndToEnd()
      : folder_(fs::temp_directory_path() /
                ("korvane-alerts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        clock_(testing::LocalSeconds(2026, 6, 16, 14, 37)) {
    if (!fs::exists(kShippedCounties / "NYKINGS.MAP")) return;
    a_ = std::make_unique<AlertStation>(folder_, "K1KVN", clock_);
    b_ = std::make_unique<AlertStation>(folder_, "W2KVN-7", clock_);
    std::ofstream(fs::path(a_->station.state.programFolder.hostFolder()) / "SkyWarn.txt") << "K1KVN\r\n";
    a_->Install();
    b_->Install();
    a_->station.Hear("W2KVN-7>APRS,WIDE1-1:>on the air");
    b_->station.Hear("K1KVN>APRS,WIDE1-1:>on the air");
  }
  ~AlertsEndToEnd() override {
    a_.reset();
    b_.reset();
    fs::remove_all(folder_);
  }
  void SetUp() override {
    if (!a_) GTEST_SKIP() << "no shipped county outlines in " << kShippedCounties;
  }

  fs::path folder_;
  ManualClock clock_;
  std::unique_ptr<AlertStation> a_;
  std::unique_ptr<AlertStation> b_;
};

TEST_F(AlertsEndToEnd, TheShippedOutlinesAreTheCountyList) {
  const CountyList& list = b_->alerts->counties();
  ASSERT_EQ(list.counties.size(), 3u);
  EXPECT_EQ(list.counties[2].key, "NY_QUEENS");
  EXPECT_TRUE(a_->alerts->messagingSwitchOn()) << "SkyWarn.txt names K1KVN";
  EXPECT_FALSE(b_->alerts->messagingSwitchOn());
  MapInfo kings;
  kings.hostPath = list.counties[1].outlinePath;
  ASSERT_TRUE(ReadMapInfo(kings));
  // Kings County lies about 40.57 to 40.74 N and 73.83 to 74.04 W.
  EXPECT_NEAR(LongitudeFromX(kings.west), -74.04, 0.05);
  EXPECT_NEAR(LongitudeFromX(kings.east), -73.83, 0.05);
  EXPECT_NEAR(LatitudeFromY(kings.north), 40.74, 0.05);
  EXPECT_NEAR(LatitudeFromY(kings.south), 40.57, 0.05);
}

TEST_F(AlertsEndToEnd, AWarningSentForTwoCountiesIsFilledOnTheOtherStationsMaps) {
  // B lives in Brooklyn, with the weather alarm radius at 10 miles.
  b_->station.state.reception.settings.ownPosition = {XFromLongitude(-73.95), YFromLatitude(40.65)};
  b_->station.state.reception.settings.wxAlarmRadiusMiles = 10;
  std::vector<int> sounds;
  b_->station.state.playSoundEvent = [&](int event) { sounds.push_back(event); };

  DateTimeRecord offeredSeen;
  a_->alerts->askAlertExpiry = [&](const DateTimeRecord& offered) {
    offeredSeen = offered;
    AlertExpiryChoice choice;
    choice.day = 17;
    choice.hour = 16;
    choice.minute = 0;
    choice.expiryTime = testing::LocalSeconds(2026, 6, 17, 16, 0);
    choice.eventWord = "TORNADO";
    return std::optional<AlertExpiryChoice>(choice);
  };
  a_->alerts->SendAlertForSelected({1, 2}, alert_type::kWarning);
  EXPECT_EQ(std::tuple(offeredSeen.hour, offeredSeen.minute), std::tuple(16, 50));
  EXPECT_TRUE(a_->county("NY_KINGS").active);

  const std::vector<std::string> lines = fakes::Deliver(a_->station, b_->station);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with(":NWS-WARN :171600,TORNADO,NY_KINGS,NY_QUEENS,")) << lines[0];

  // The SkyWarn station's alert pass is on and repeats it while it lasts.
  a_->station.onAir->SettingsChanged();
  EXPECT_EQ(a_->station.onAir->settings().weatherServiceMessaging, Switch::On);
  b_->station.onAir->SettingsChanged();
  EXPECT_EQ(b_->station.onAir->settings().weatherServiceMessaging, Switch::Off);
  clock_.Advance(23 * 60);
  a_->station.onAir->MinuteStep(0);
  const std::vector<std::string> repeated = fakes::Deliver(a_->station, b_->station);
  EXPECT_TRUE(std::any_of(repeated.begin(), repeated.end(),
                          [](const std::string& line) { return line.starts_with(":NWS-WARN :171600,TORNADO,"); }));

  const CountyRecord& kings = b_->county("NY_KINGS");
  EXPECT_TRUE(kings.active);
  EXPECT_EQ(kings.alertType, alert_type::kWarning);
  EXPECT_EQ(kings.eventText, "TORNADO");
  EXPECT_EQ(kings.expiryText, "17/16:00");
  EXPECT_EQ(kings.sender, "K1KVN");
  EXPECT_TRUE(b_->county("NY_QUEENS").active);
  EXPECT_FALSE(b_->county("NJ_ESSEX").active);
  EXPECT_EQ(sounds, std::vector<int>{kWeatherBulletinSound}) << "Brooklyn is inside the radius, nothing drawn yet";

  const std::vector<AlertAreaLayer> areas = b_->alerts->AlertAreas();
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].alertType, alert_type::kWarning);
  ASSERT_NE(areas[0].points, nullptr);
  EXPECT_GT(areas[0].points->size(), 10u);

  // The counties window lists them with their alert.
  b_->alerts->OpenCountiesWindow();
  auto* window = dynamic_cast<CCountyListWindow*>(
      b_->station.state.windows.registry.FindWindow(kKindList, kSubRegionList, {}, BringToFront::No));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "NWS-Counties List");
  EXPECT_EQ(window->list().GetLineText(1, 0), "NY_KINGS\tWarning\tK1KVN");
  EXPECT_FALSE(window->sendingButtons());

  // Expiry: the tick's pass an hour after the alert ended clears both.
  clock_.Set(testing::LocalSeconds(2026, 6, 17, 17, 0));
  b_->alerts->ExpireAlertsNow();
  EXPECT_FALSE(b_->county("NY_KINGS").active);
  EXPECT_TRUE(b_->alerts->AlertAreas().empty());
}

TEST_F(AlertsEndToEnd, ARadiogramGoesAcrossAsEachLineIsAcknowledged) {
  RadiogramWindowModel composer(*a_->alerts, -1);
  EXPECT_EQ(composer.title(), "NTS Message");
  composer.SetField(RadiogramField::Addressee, "w2kvn-7");
  composer.SetField(RadiogramField::Address, "JOHN SMITH\n12 MAIN ST\nBROOKLYN NY");
  composer.SetField(RadiogramField::Text, "HAPPY BIRTHDAY FROM ALL OF US AT THE CLUB X");
  ASSERT_EQ(composer.Send(), RadiogramAction::Sent);
  ASSERT_EQ(a_->alerts->radiograms().records.size(), 1u);
  EXPECT_EQ(a_->alerts->radiograms().records[0].check, "10");

  std::vector<std::string> all;
  for (int round = 0; round < 10; ++round) {
    const std::vector<std::string> lines = fakes::Deliver(a_->station, b_->station);
    if (lines.empty()) break;
    all.insert(all.end(), lines.begin(), lines.end());
    fakes::Deliver(b_->station, a_->station);  // the acknowledgements release the next line
  }
  ASSERT_EQ(all.size(), 5u) << "header, address, two text lines, signature";
  EXPECT_TRUE(all[3].find(":NT\\US AT THE CLUB X{01D}") != std::string::npos) << all[3];

  ASSERT_EQ(b_->alerts->radiograms().records.size(), 1u);
  const RadiogramRecord& got = b_->alerts->radiograms().records[0];
  EXPECT_EQ(got.sender, "K1KVN");
  EXPECT_EQ(got.addressee, "W2KVN-7");
  EXPECT_EQ(got.identifier, "01");
  EXPECT_EQ(got.check, "10");
  EXPECT_EQ(got.assembledText, "HAPPY BIRTHDAY FROM ALL OF US AT THE CLUB X ");
  EXPECT_EQ(got.actualCheck, 10);
  EXPECT_EQ(got.address, "JOHN SMITH\r12 MAIN ST\rBROOKLYN NY\r");
  EXPECT_TRUE(got.complete);

  b_->alerts->OpenRadiogramList();
  auto* list = dynamic_cast<CListWindow*>(
      b_->station.state.windows.registry.FindWindow(kKindList, kSubNtsList, {}, BringToFront::No));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->title(), "NTS Messages");
  EXPECT_EQ(list->view()->GetLineText(0, 0), "01\tK1KVN\tW2KVN-7");
  testing::TranscriptCanvas canvas;
  list->DoUpdate(canvas, list->portRect());
  EXPECT_FALSE(canvas.With("text 'Total NTS Messages = 1'").empty());
}

TEST_F(AlertsEndToEnd, TheRadiogramWindowRefusesMoreThanTenTextLines) {
  RadiogramWindowModel composer(*a_->alerts, -1);
  composer.SetField(RadiogramField::Addressee, "W2KVN-7");
  std::string text;
  for (int i = 0; i < 51; ++i) text += "WORD ";
  composer.SetField(RadiogramField::Text, text);
  EXPECT_EQ(composer.Send(), RadiogramAction::Refused);
  EXPECT_EQ(composer.refusal(), kTooManyTextLines);
  EXPECT_TRUE(a_->station.ports.writes.empty()) << "nothing went on the air";
  EXPECT_TRUE(a_->alerts->radiograms().records.empty());
  composer.SetField(RadiogramField::Addressee, "");
  composer.SetField(RadiogramField::Text, "SHORT");
  EXPECT_EQ(composer.Send(), RadiogramAction::Refused);
  EXPECT_EQ(composer.refusal(), kRadiogramNeedsAddressee);
}

TEST_F(AlertsEndToEnd, TheCountiesWindowsButtonsFollowTheMessagingSwitch) {
  // The SkyWarn station gets the five sending buttons and the caution strip.
  a_->alerts->OpenCountiesWindow();
  auto* sending = dynamic_cast<CCountyListWindow*>(
      a_->station.state.windows.registry.FindWindow(kKindList, kSubRegionList, {}, BringToFront::No));
  ASSERT_NE(sending, nullptr);
  EXPECT_TRUE(sending->sendingButtons());
  ASSERT_EQ(sending->buttonBar().count(), 5);
  EXPECT_EQ(sending->buttonBar().buttons()[3].helpText, "Warning");
  testing::TranscriptCanvas canvas;
  sending->DoUpdate(canvas, sending->portRect());
  EXPECT_FALSE(canvas.With("text 'CAUTION: These buttons send out LIVE NWS alarms'").empty());

  int asked = 0;
  a_->alerts->askAlertExpiry = [&](const DateTimeRecord&) {
    ++asked;
    return std::optional<AlertExpiryChoice>();  // Cancel
  };
  sending->ButtonPressed(-1, 3);
  EXPECT_EQ(asked, 0) << "no line selected: the button does nothing";
  sending->list().lines().line(2).selected = true;
  sending->ButtonPressed(-1, 3);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(a_->station.ports.writes.empty()) << "Cancel ends everything";
  sending->ButtonPressed(-1, 0);  // "Deactivate" asks nothing and sends at once
  EXPECT_EQ(asked, 1);
  const std::vector<std::string> sent = fakes::Deliver(a_->station, b_->station);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].starts_with(":NWS-CANCL:NY_QUEENS,")) << sent[0];
  EXPECT_EQ(b_->county("NY_QUEENS").expiryText, "Canceled");

  // Without the switch, one "Clear All Alarms" clears the selected counties here only.
  b_->alerts->HandleWeatherAlert("K1KVN", "NWS-WARN", "171600,TORNADO,NY_KINGS", '2', FromPort::TncPort);
  ASSERT_TRUE(b_->county("NY_KINGS").active);
  b_->alerts->OpenCountiesWindow();
  auto* clearing = dynamic_cast<CCountyListWindow*>(
      b_->station.state.windows.registry.FindWindow(kKindList, kSubRegionList, {}, BringToFront::No));
  ASSERT_NE(clearing, nullptr);
  ASSERT_EQ(clearing->buttonBar().count(), 1);
  EXPECT_EQ(clearing->buttonBar().buttons()[0].helpText, "Clear All Alarms");
  clearing->list().lines().line(1).selected = true;
  clearing->ButtonPressed(-1, 0);
  EXPECT_FALSE(b_->county("NY_KINGS").active);
  EXPECT_EQ(b_->county("NY_KINGS").alertType, alert_type::kNone);
  EXPECT_TRUE(b_->station.ports.writes.empty()) << "nothing is sent";
}

TEST_F(AlertsEndToEnd, OpeningACountyLineShowsItsCountyMap) {
  b_->alerts->HandleWeatherAlert("K1KVN", "NWS-WARN", "171600,TORNADO,NY_KINGS", '2', FromPort::TncPort);
  b_->alerts->OpenCountyMap(1);
  auto* county = dynamic_cast<CCountyMapWindow*>(
      b_->station.state.windows.registry.FindWindow(kKindMap, kMapSubKindCounty, {}, BringToFront::No));
  ASSERT_NE(county, nullptr);
  EXPECT_EQ(county->record().name, "NY_KINGS");
  EXPECT_EQ(county->record().alertType, alert_type::kWarning);
  EXPECT_EQ(county->record().expires, "17/16:00");
  EXPECT_TRUE(b_->county("NY_KINGS").bounds.known());
  // A double click on the map off the stations finds the county under the point.
  b_->system.Remove(b_->system.hosts.back().get());
  ASSERT_EQ(b_->station.state.windows.registry.FindWindow(kKindMap, kMapSubKindCounty, {}, BringToFront::No), nullptr);
  ASSERT_TRUE(b_->maps->alertCountyBounds && b_->maps->openCountyMap);
  const int kings = PickCounty(b_->maps->alertCountyBounds(), {XFromLongitude(-73.95), YFromLatitude(40.65)});
  ASSERT_GE(kings, 0);
  b_->maps->openCountyMap(kings);
  EXPECT_NE(b_->station.state.windows.registry.FindWindow(kKindMap, kMapSubKindCounty, {}, BringToFront::No), nullptr)
      << "Brooklyn is in Kings County";
  const int beeps = b_->system.beeps;
  b_->alerts->OpenCountyMap(99);
  EXPECT_EQ(b_->system.beeps, beeps + 1);
}

TEST(CountyListWindow, SortingSortsTheCountyListItself) {
  CountyList list;
  LoadCountiesFromNames(list, {"NYKINGS.MAP", "NYBRONX.MAP", "NYQUEENS.MAP", "NJESSEX.MAP"}, "/c");
  list.counties[0].alertType = 2;
  list.counties[0].expiryTime = 200;
  list.counties[0].eventText = "FLOOD";
  list.counties[2].alertType = 3;
  list.counties[2].expiryTime = 100;
  list.counties[2].eventText = "TORNADO";
  list.counties[2].sender = "K1KVN";
  const auto names = [&] {
    std::vector<std::string> n;
    for (const CountyRecord& c : list.counties) n.push_back(c.name.str());
    return n;
  };
  struct Row {
    const char* name;
    CountyColumn column;
    std::vector<std::string> order;
  };
  const Row rows[] = {
      {"by name", CountyColumn::Name, {"NJ_ESSEX", "NY_BRONX", "NY_KINGS", "NY_QUEENS"}},
      {"by status, highest first", CountyColumn::Status, {"NY_QUEENS", "NY_KINGS", "NJ_ESSEX", "NY_BRONX"}},
      {"by event, empty last", CountyColumn::Type, {"NY_KINGS", "NY_QUEENS", "NJ_ESSEX", "NY_BRONX"}},
      {"by expiry, earliest first", CountyColumn::Expires, {"NY_QUEENS", "NY_KINGS", "NJ_ESSEX", "NY_BRONX"}},
      {"by sender, empty last", CountyColumn::Who, {"NY_QUEENS", "NJ_ESSEX", "NY_BRONX", "NY_KINGS"}},
  };
  for (const Row& row : rows) {
    SortCounties(list, row.column);
    EXPECT_EQ(names(), row.order) << row.name;
  }
  EXPECT_EQ(CountyListCells(list.counties[0]),
            (std::array<std::string, kCountyListColumns>{"NY_QUEENS", "Warning", "TORNADO", "", "K1KVN"}));
}

}  // namespace
}  // namespace korvane
