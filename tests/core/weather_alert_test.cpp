/*
 * Follows weather alerts from county outline file names to received and sent messages. Names
 * become county records with short keys; ApplyWeatherAlert matches the keys in a message and marks
 * those counties, and ExpireAlerts clears them again. HandleWeatherAlert adds the redraw and the
 * alarm sound, which the tests record through a fake. In the other direction, SendWeatherAlerts
 * marks the chosen counties itself and queues the messages in groups of four keys.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/alerts/alert_sending.hpp"
#include "core/alerts/county_list.hpp"
#include "core/alerts/weather_alert.hpp"
#include "messaging_rig.hpp"

namespace korvane {
namespace {

// Noon is the default hour, and several rows depend on it: on the same day an alert until 11:00 is
// already past, while one until 23:59 is still to come.
DateTimeRecord At(int year, int month, int day, int hour = 12, int minute = 0) {
  DateTimeRecord d;
  d.year = static_cast<std::int16_t>(year);
  d.month = static_cast<std::int16_t>(month);
  d.day = static_cast<std::int16_t>(day);
  d.hour = static_cast<std::int16_t>(hour);
  d.minute = static_cast<std::int16_t>(minute);
  return d;
}

// The order of the names fixes the indices used throughout: 0 Kings, 1 Queens, 2 Essex, 3
// Richmond. README.txt takes no index because it is not an outline file.
CountyList FourCounties() {
  CountyList list;
  LoadCountiesFromNames(list, {"NYKINGS.RGN", "NY_QUEENS.MAP", "NJESSEX.CLN", "NYRICHMOND.map", "README.txt"},
                        "/counties");
  return list;
}

TEST(CountyNames, FromOutlineFileNames) {
  struct Row {
    const char* name;
    std::string_view fileName;
    std::optional<std::string> countyName;
  };
  // The ending is taken after the last dot and compared without regard to case, but the name stops
  // at the first dot. NYKINGS.OLD.MAP therefore passes as a map and gives NY_KINGS. The letters of
  // the name keep their case.
  const Row rows[] = {
      {"underscore inserted", "NYKINGS.RGN", "NY_KINGS"},
      {"underscore kept", "NY_QUEENS.MAP", "NY_QUEENS"},
      {"coastline file", "NJESSEX.CLN", "NJ_ESSEX"},
      {"lower-case ending", "nykings.map", "ny_kings"},
      {"spaces become underscores", "NYST LAWRENCE.RGN", "NY_ST_LAWRENCE"},
      {"cut at the first dot", "NYKINGS.OLD.MAP", "NY_KINGS"},
      {"not an outline", "NYKINGS.TXT", std::nullopt},
      {"no ending", "NYKINGS", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(CountyNameFromFileName(row.fileName), row.countyName) << row.name;
}

TEST(CountyList, RecordsKeysAndTheCutsToTheirFields) {
  const CountyList list = FourCounties();
  ASSERT_EQ(list.counties.size(), 4u) << "README.txt is no outline";
  EXPECT_EQ(list.counties[0].name, "NY_KINGS");
  EXPECT_EQ(list.counties[0].key, "NY_KINGS");
  EXPECT_EQ(list.counties[0].outlinePath, "/counties/NYKINGS.RGN");
  EXPECT_EQ(list.counties[3].name, "NY_RICHMOND");
  EXPECT_EQ(list.counties[3].key, "NY_RICHMO") << "the key is the name's first nine characters";
  EXPECT_EQ(FindCounty(list, "NY_RICHMO"), 3);
  // The search text is not shortened to the key length first, so the full name of a county with a
  // long name does not find it; only the nine-character key does.
  EXPECT_EQ(FindCounty(list, "NY_RICHMOND"), -1) << "keys are compared exactly";
  EXPECT_EQ(FindCounty(list, "ny_kings"), -1);

  CountyList longNames;
  LoadCountiesFromNames(longNames, {std::string(60, 'X') + ".MAP"}, "/c");
  ASSERT_EQ(longNames.counties.size(), 1u);
  EXPECT_EQ(longNames.counties[0].name.size(), 35u) << "the name is cut to its 36-byte field";
  EXPECT_EQ(longNames.counties[0].key.size(), kCountyKeyLength);
}

TEST(CountyList, AtMost4000FilesAreLookedAt) {
  std::vector<std::string> names;
  // Every name here is a valid outline, so nothing but the limit can keep the list below 4100.
  for (int i = 0; i < 4100; ++i) names.push_back("NY" + std::to_string(i) + ".MAP");
  CountyList list;
  LoadCountiesFromNames(list, names, "/c");
  EXPECT_EQ(list.counties.size(), kMaxCountyFiles);
}

// The line has to match the start of the station's call with at least four characters, so KB1A
// covers KB1ABC. The suffix in KB1ABC-7 does not prevent a match.
TEST(WeatherMessagingSwitch, FromTheFirstLineOfSkyWarn) {
  EXPECT_TRUE(WeatherMessagingSwitchFromSkyWarn("KB1A", "KB1ABC"));
  EXPECT_TRUE(WeatherMessagingSwitchFromSkyWarn("KB1ABC", "KB1ABC-7"));
  EXPECT_FALSE(WeatherMessagingSwitchFromSkyWarn("KB1", "KB1ABC")) << "three characters are too short";
  EXPECT_FALSE(WeatherMessagingSwitchFromSkyWarn("N0CALL", "KB1ABC"));
  EXPECT_FALSE(WeatherMessagingSwitchFromSkyWarn("", "KB1ABC"));
}

// The county states after one alert message, compared as a whole.
struct CountyState {
  bool active = false;
  int type = 0;
  std::string event;
  std::string expiryText;
  std::string sender;
  // The defaulted comparison takes in every field, so a field added to the struct is compared
  // without further changes.
  bool operator==(const CountyState&) const = default;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of CountyState. Without it a failed comparison would print raw bytes.
void PrintTo(const CountyState& s, std::ostream* os) {
  *os << "{active " << s.active << ", type " << s.type << ", '" << s.event << "', '" << s.expiryText << "', '"
      << s.sender << "'}";
}
// Copies the fixed-size texts into strings for comparison. The numeric expiry time and the bounds
// are left out, so tests that care about those check them separately.
CountyState StateOf(const CountyRecord& c) {
  return {c.active, c.alertType, c.eventText.str(), c.expiryText.str(), c.sender.str()};
}

TEST(WeatherAlerts, TheAlertTable) {
  // The state of a county that no alert has touched. Rows expect it wherever a message must leave
  // a county alone.
  const CountyState none{};
  const CountyState warned{true, 3, "TORNADO", "17/16:00", "KB1ABC"};
  struct Row {
    const char* name;
    std::string_view addressee;
    std::string_view text;
    DateTimeRecord now;
    // Expected states of counties 0, 1 and 2. County 3, Richmond, is not compared, although the
    // NY_STATE row names its state too.
    CountyState kings, queens, essex;
  };
  // The addressee selects the type: NWS-WARN gives 3, NWS-WATCH 2 and NWS-SKYWN 1. A time that is
  // invalid or already past still stores type, event and sender, but the county stays inactive.
  // Only an invalid time leaves the expiry text empty; a past one is shown, as in 16/11:00.
  const Row rows[] = {
      {"a warning on the 16th", "NWS-WARN", "171600,TORNADO,NY_KINGS,NY_QUEENS", At(2026, 6, 16), warned, warned, none},
      {"on the 20th it runs to the 17th of next month", "NWS-WARN", "171600,TORNADO,NY_KINGS,NY_QUEENS",
       At(2026, 6, 20), warned, warned, none},
      {"lower case and spaces", "NWS-WARN", "171600 tornado ny_kings", At(2026, 6, 16), warned, none, none},
      {"a watch", "NWS-WATCH", "172300,FLOOD,NJ_ESSEX", At(2026, 6, 16), none, none,
       {true, 2, "FLOOD", "17/23:00", "KB1ABC"}},
      {"SKYWN is an advisory", "NWS-SKYWN", "170000,WIND,NY_KINGS", At(2026, 6, 16),
       {true, 1, "WIND", "17/00:00", "KB1ABC"}, none, none},
      {"a state token marks its counties and later tokens are read", "NWS-WARN", "171600,SNOW,NY_STATE,NJ_ESSEX",
       At(2026, 6, 16), {true, 3, "SNOW", "17/16:00", "KB1ABC"}, {true, 3, "SNOW", "17/16:00", "KB1ABC"},
       {true, 3, "SNOW", "17/16:00", "KB1ABC"}},
      {"an expiry already past marks but does not activate", "NWS-WARN", "161100,TORNADO,NY_KINGS",
       At(2026, 6, 16, 12), {false, 3, "TORNADO", "16/11:00", "KB1ABC"}, none, none},
      {"day 31 in a 30-day month gives no expiry", "NWS-WARN", "311600,TORNADO,NY_KINGS", At(2026, 6, 16),
       {false, 3, "TORNADO", "", "KB1ABC"}, none, none},
      {"a day beyond every month", "NWS-WARN", "321600,TORNADO,NY_KINGS", At(2026, 6, 16),
       {false, 3, "TORNADO", "", "KB1ABC"}, none, none},
      {"the 30th of February", "NWS-WARN", "301600,TORNADO,NY_KINGS", At(2026, 1, 31),
       {false, 3, "TORNADO", "", "KB1ABC"}, none, none},
      {"a time of five digits", "NWS-WARN", "17160,TORNADO,NY_KINGS", At(2026, 6, 16),
       {false, 3, "TORNADO", "", "KB1ABC"}, none, none},
      {"hour 24", "NWS-WARN", "172400,TORNADO,NY_KINGS", At(2026, 6, 16), {false, 3, "TORNADO", "", "KB1ABC"}, none,
       none},
      {"an unknown addressee changes nothing", "NWS-FOO", "171600,TORNADO,NY_KINGS", At(2026, 6, 16), none, none,
       none},
      {"an unknown county changes nothing", "NWS-WARN", "171600,TORNADO,CT_FAIRF", At(2026, 6, 16), none, none, none},
  };
  for (const Row& row : rows) {
    // Each row gets a new list, because an alert left by one row would otherwise show up in the
    // next row's states.
    CountyList list = FourCounties();
    const ClockSeconds now = DateToSeconds(row.now);
    // The same moment is passed twice, as seconds and as a calendar date. The date supplies the
    // month and year that the message text lacks, and the seconds decide whether the expiry is
    // past, so the two must agree.
    ApplyWeatherAlert(list, "KB1ABC", row.addressee, row.text, now, row.now);
    EXPECT_EQ(StateOf(list.counties[0]), row.kings) << row.name;
    EXPECT_EQ(StateOf(list.counties[1]), row.queens) << row.name;
    EXPECT_EQ(StateOf(list.counties[2]), row.essex) << row.name;
  }
}

TEST(WeatherAlerts, ExpiryDatesAcrossMonthsAndTheYear) {
  struct Row {
    const char* name;
    DateTimeRecord now;
    std::string_view time;
    std::optional<DateTimeRecord> expiry;
  };
  // A day earlier than today's means next month: on 20 December, day 5 becomes 5 January 2027. The
  // month is chosen first and the day checked against it afterwards, so day 29 seen on 30 January
  // gives a date in 2028 but none in 2027, rather than moving on to March.
  const Row rows[] = {
      {"same month", At(2026, 6, 16), "171600", At(2026, 6, 17, 16, 0)},
      {"today later", At(2026, 6, 16), "162359", At(2026, 6, 16, 23, 59)},
      {"next month", At(2026, 6, 20), "171600", At(2026, 7, 17, 16, 0)},
      {"December rolls into January", At(2026, 12, 20), "050300", At(2027, 1, 5, 3, 0)},
      {"the 31st of December stays", At(2026, 12, 20), "310000", At(2026, 12, 31, 0, 0)},
      {"the 29th of February in a leap year", At(2028, 1, 30), "291200", At(2028, 2, 29, 12, 0)},
      {"no 29th of February otherwise", At(2027, 1, 30), "291200", std::nullopt},
      {"day 0", At(2026, 6, 16), "001600", std::nullopt},
      {"minute 60", At(2026, 6, 16), "171660", std::nullopt},
      {"a letter among the digits", At(2026, 6, 16), "17A600", std::nullopt},
  };
  for (const Row& row : rows) {
    const std::optional<AlertExpiry> expiry = AlertExpiryFromTimeText(row.time, row.now);
    // Stops the test on a mismatch, since the line below dereferences the row's expiry whenever
    // the function returned one.
    ASSERT_EQ(expiry.has_value(), row.expiry.has_value()) << row.name;
    if (expiry) {
      EXPECT_EQ(expiry->time, DateToSeconds(*row.expiry)) << row.name;
    }
  }
}

TEST(WeatherAlerts, CancellationClearsAndShowsCanceled) {
  CountyList list = FourCounties();
  const DateTimeRecord today = At(2026, 6, 16);
  const ClockSeconds now = DateToSeconds(today);
  ApplyWeatherAlert(list, "KB1ABC", "NWS-WARN", "171600,TORNADO,NY_KINGS,NY_QUEENS", now, today);
  ApplyWeatherAlert(list, "W2XYZ", "NWS-CANCL", "NY_KINGS", now, today);
  // A cancellation clears the active flag and the type but leaves the event text in place. The
  // sender becomes the station that cancelled, not the one that raised the alert.
  EXPECT_EQ(StateOf(list.counties[0]), (CountyState{false, 0, "TORNADO", "Canceled", "W2XYZ"}));
  EXPECT_TRUE(list.counties[1].active) << "Queens was not cancelled";
  ApplyWeatherAlert(list, "W2XYZ", "NWS-CANCL", "171200,NY_QUEENS", now, today);
  // The time text of a cancellation is stored as received, without the day/hour:minute form that
  // an alert gets.
  EXPECT_EQ(list.counties[1].expiryText, "171200") << "a cancellation shows its time text";
}

TEST(WeatherAlerts, TextsAreCutToTheirFields) {
  CountyList list = FourCounties();
  const DateTimeRecord today = At(2026, 6, 16);
  const std::string longEvent(60, 'E');
  // The event is longer than its token can hold. NY_KINGS after it must still be read as a token
  // of its own, which the active check below confirms.
  ApplyWeatherAlert(list, "KB1ABCDEFGHIJKLMNOP", "NWS-WARN", "171600," + longEvent + ",NY_KINGS",
                    DateToSeconds(today), today);
  EXPECT_EQ(list.counties[0].eventText.str(), std::string(31, 'E')) << "tokens hold 32 and the event text 31";
  // The sender field keeps eleven characters.
  EXPECT_EQ(list.counties[0].sender, "KB1ABCDEFGH");
  EXPECT_TRUE(list.counties[0].active);
  ApplyWeatherAlert(list, "KB1ABC", "NWS-CANCL", std::string(40, '7') + ",NY_KINGS", DateToSeconds(today), today);
  EXPECT_EQ(list.counties[0].expiryText.str(), std::string(31, '7')) << "a cancellation's time text is cut to 31";
  EXPECT_EQ(FindCounty(list, "NY_KINGSXYZ"), -1);
}

TEST(WeatherAlerts, ExpireAlertsClearsThoseWithinAMinute) {
  CountyList list = FourCounties();
  const DateTimeRecord today = At(2026, 6, 16);
  const ClockSeconds now = DateToSeconds(today);
  ApplyWeatherAlert(list, "KB1ABC", "NWS-WARN", "171600,TORNADO,NY_KINGS", now, today);
  ApplyWeatherAlert(list, "KB1ABC", "NWS-WATCH", "161230,FLOOD,NY_QUEENS", now, today);
  // The watch runs until 12:30, 1800 seconds after noon, and the warning until 16:00 the next day.
  // The return value tells whether any county changed, so it is false while both are still
  // running.
  EXPECT_FALSE(ExpireAlerts(list, now));
  EXPECT_FALSE(ExpireAlerts(list, now + 30 * 60 - 61)) << "61 seconds before the watch ends";
  // With 59 seconds left the watch is already ended, so an alert can go up to a minute before its
  // stated time.
  EXPECT_TRUE(ExpireAlerts(list, now + 30 * 60 - 59));
  // Expiry resets only the active flag and the type; event, time text and sender remain readable.
  EXPECT_EQ(StateOf(list.counties[1]), (CountyState{false, 0, "FLOOD", "16/12:30", "KB1ABC"}));
  EXPECT_TRUE(list.counties[0].active);
  // Two days on, the warning has passed as well. The repeated call below finds no active county
  // and reports no change.
  EXPECT_TRUE(ExpireAlerts(list, now + 2 * kSecondsPerDay));
  EXPECT_FALSE(list.counties[0].active);
  EXPECT_FALSE(ExpireAlerts(list, now + 2 * kSecondsPerDay)) << "nothing left to change";
}

// Records each effect instead of carrying it out, so a test can check how often and with what
// values the alert code called it.
class RecordingAlertEffects final : public WeatherAlertEffects {
 public:
  void RedrawAlertViews() override { ++redraws; }
  void PlaySoundEvent(int event) override { sounds.push_back(event); }
  // Logs the file asked for and returns the bounds the test has set. If none are set it returns an
  // empty optional, which stands for an outline without usable bounds.
  std::optional<CountyBounds> ReadCountyBounds(const CountyRecord& county) override {
    boundsRead.push_back(county.fileName);
    return outlineBounds;
  }
  int redraws = 0;
  std::vector<int> sounds;
  std::vector<std::string> boundsRead;
  std::optional<CountyBounds> outlineBounds;
};

// Kings county, about 40.6 N 73.95 W, and a station 5 miles away.
CountyBounds KingsBounds() {
  // The edges come in the order top, left, bottom, right, with Y for the latitudes and X for the
  // longitudes.
  return {YFromDms(40, 44, 0, 0, 'N'), XFromDms(74, 3, 0, 0, 'W'), YFromDms(40, 34, 0, 0, 'N'),
          XFromDms(73, 50, 0, 0, 'W')};
}

TEST(WeatherAlerts, TheAlarmUsesTheOutlineBoundsBeforeTheCountyWasDrawn) {
  const DateTimeRecord today = At(2026, 6, 16);
  const ClockSeconds now = DateToSeconds(today);
  // Lies between the county's west and east edges and six minutes of latitude north of its top
  // edge, well within the radius of 20.
  const WeatherAlertStation near{{XFromDms(73, 58, 0, 0, 'W'), YFromDms(40, 50, 0, 0, 'N')}, 20};
  // More than two degrees of latitude north of the county, so far outside the same radius.
  const WeatherAlertStation far{{XFromDms(77, 0, 0, 0, 'W'), YFromDms(43, 0, 0, 0, 'N')}, 20};
  struct Row {
    const char* name;
    WeatherAlertStation station;
    std::string_view addressee;
    std::string_view text;
    FromPort from;
    std::vector<int> sounds;
  };
  // Only the first row meets every condition for the sound: heard on a port, a county within the
  // radius, an alert still running, and not a cancellation. Each other row breaks one of them. A
  // radius of 0 turns the alarm off, even for a county close by.
  const Row rows[] = {
      {"near, heard on a port", near, "NWS-WARN", "171600,TORNADO,NY_KINGS", FromPort::TncPort, {8003}},
      {"far away", far, "NWS-WARN", "171600,TORNADO,NY_KINGS", FromPort::TncPort, {}},
      {"from the program itself", near, "NWS-WARN", "171600,TORNADO,NY_KINGS", FromPort::Program, {}},
      {"a cancellation", near, "NWS-CANCL", "NY_KINGS", FromPort::TncPort, {}},
      {"already expired", near, "NWS-WARN", "160900,TORNADO,NY_KINGS", FromPort::TncPort, {}},
      {"radius off", {near.ownPosition, 0}, "NWS-WARN", "171600,TORNADO,NY_KINGS", FromPort::TncPort, {}},
  };
  for (const Row& row : rows) {
    CountyList list = FourCounties();
    RecordingAlertEffects effects;
    effects.outlineBounds = KingsBounds();
    HandleWeatherAlert(list, effects, row.station, "KB1ABC", row.addressee, row.text, row.from, now, today);
    EXPECT_EQ(effects.sounds, row.sounds) << row.name;
    // The redraw does not depend on the alarm: silent rows also change a county's state, so the
    // views are redrawn once for each message.
    EXPECT_EQ(effects.redraws, 1) << row.name;
  }
  CountyList list = FourCounties();
  RecordingAlertEffects effects;
  effects.outlineBounds = KingsBounds();
  HandleWeatherAlert(list, effects, near, "KB1ABC", "NWS-WARN", "171600,TORNADO,NY_KINGS", FromPort::TncPort, now,
                     today);
  // The county has no bounds before its first alarm check, so they are read from its outline file.
  // Only the county named in the message is read.
  EXPECT_EQ(effects.boundsRead, std::vector<std::string>{"NYKINGS.RGN"});
  EXPECT_EQ(list.counties[0].bounds, KingsBounds()) << "the bounds read are kept";
  // The second identical alert uses the bounds kept in the county record. It sounds again, since a
  // repeated warning is not suppressed.
  HandleWeatherAlert(list, effects, near, "KB1ABC", "NWS-WARN", "171600,TORNADO,NY_KINGS", FromPort::TncPort, now,
                     today);
  EXPECT_EQ(effects.boundsRead.size(), 1u) << "read once";
  EXPECT_EQ(effects.sounds, (std::vector<int>{8003, 8003}));

  RecordingAlertEffects unknown;
  HandleWeatherAlert(list, unknown, near, "KB1ABC", "NWS-WARN", "171600,TORNADO,CT_FAIRF", FromPort::TncPort, now,
                     today);
  EXPECT_EQ(unknown.redraws, 0) << "no county matched: no redraw";
}

TEST(AlertSending, OfferedExpiryIsAlwaysARealTime) {
  struct Row {
    const char* name;
    DateTimeRecord now;
    DateTimeRecord offered;
  };
  // The rows fit two hours and ten minutes from now, rounded up to a multiple of five minutes:
  // 10:03 gives 12:13 and then 12:15, and 10:59 gives 13:09 and then 13:10. Working in seconds
  // lets the carry run through hour, day and year, so 23:55 on 31 December becomes 02:05 on 1
  // January.
  const Row rows[] = {
      {"plain", At(2026, 6, 16, 10, 3), At(2026, 6, 16, 12, 15)},
      {"minute 50 carries into the hour", At(2026, 6, 16, 10, 50), At(2026, 6, 16, 13, 0)},
      {"minute 59", At(2026, 6, 16, 10, 59), At(2026, 6, 16, 13, 10)},
      {"22:50 never shows hour 25", At(2026, 6, 16, 22, 50), At(2026, 6, 17, 1, 0)},
      {"the last evening of the year", At(2026, 12, 31, 23, 55), At(2027, 1, 1, 2, 5)},
  };
  for (const Row& row : rows) {
    const DateTimeRecord offered = OfferedAlertExpiry(DateToSeconds(row.now));
    EXPECT_EQ(std::tuple(offered.year, offered.month, offered.day, offered.hour, offered.minute),
              std::tuple(row.offered.year, row.offered.month, row.offered.day, row.offered.hour, row.offered.minute))
        << row.name;
  }
}

TEST(AlertSending, FourCountiesToAMessageEachWithThePrefix) {
  // The leading 0 is the expiry in seconds, which the prefix does not use; it is built from day,
  // hour, minute and event. Each number takes two digits, and an empty event adds no second comma.
  const std::string prefix = AlertTimePrefix({0, 17, 16, 0, "TORNADO"});
  EXPECT_EQ(prefix, "171600,TORNADO,");
  EXPECT_EQ(AlertTimePrefix({0, 5, 3, 5, ""}), "050305,");
  const std::vector<std::string> keys = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"};
  struct Row {
    const char* name;
    std::size_t counties;
    std::vector<std::string> texts;
  };
  // Every text ends in a comma, including the last. Eight counties fill two messages exactly and
  // must not start an empty third, and an empty selection gives no message at all.
  const Row rows[] = {
      {"one", 1, {"171600,TORNADO,K1,"}},
      {"four in one message", 4, {"171600,TORNADO,K1,K2,K3,K4,"}},
      {"five", 5, {"171600,TORNADO,K1,K2,K3,K4,", "171600,TORNADO,K5,"}},
      {"eight, no empty third", 8, {"171600,TORNADO,K1,K2,K3,K4,", "171600,TORNADO,K5,K6,K7,K8,"}},
      {"none", 0, {}},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> some(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(row.counties));
    EXPECT_EQ(GroupAlertTexts(prefix, some), row.texts) << row.name;
  }
}

TEST(AlertSending, SixCountiesAsAWarningMarkThemAndSendTwoMessages) {
  fakes::MessagingRig m;
  // Sending is refused unless this switch is on, so it has to be set before the first call.
  m.rig.state.settings.messaging.weatherServiceMessaging = Switch::On;
  CountyList list;
  LoadCountiesFromNames(list, {"NYKINGS.RGN", "NYQUEENS.RGN", "NYBRONX.RGN", "NYRICHMOND.RGN", "NYNASSAU.RGN",
                               "NYSUFFOLK.RGN", "NJESSEX.RGN"},
                        "/c");
  // The expiry in seconds and the displayed day and time are passed separately. The county's
  // expiry time and the message's come from the seconds, while the texts come from 17, 16 and 0,
  // so the two need not agree here.
  const ClockSeconds expiry = m.rig.clock.CurrentSeconds() + 7200;
  // The selection is deliberately out of order, with 5 first. The messages still follow the county
  // list, so Suffolk ends up last in the second one.
  const AlertSendResult sent =
      SendWeatherAlerts(m.rig.context, list, {5, 0, 1, 2, 3, 4}, 3, AlertExpiryChoice{expiry, 17, 16, 0, "TORNADO"});
  ASSERT_EQ(sent.messageIndices.size(), 2u);
  EXPECT_TRUE(sent.typesChanged);
  const MessageRecord& first = m.record(sent.messageIndices[0]);
  EXPECT_EQ(first.addressee, "NWS-WARN");
  // Messages carry the nine-character keys, not the full names, because the receiver compares keys
  // exactly: NY_RICHMOND goes out as NY_RICHMO.
  EXPECT_EQ(first.text, "171600,TORNADO,NY_KINGS,NY_QUEENS,NY_BRONX,NY_RICHMO,");
  EXPECT_EQ(first.expiryTime, expiry);
  EXPECT_EQ(m.record(sent.messageIndices[1]).text, "171600,TORNADO,NY_NASSAU,NY_SUFFOL,");
  // The sending station marks its own counties at once, with its own call as sender, and does not
  // wait to hear the message.
  EXPECT_EQ(StateOf(list.counties[5]), (CountyState{true, 3, "TORNADO", "17/16:00", "N0CALL"}));
  EXPECT_EQ(list.counties[5].expiryTime, expiry);
  EXPECT_EQ(StateOf(list.counties[6]), CountyState{}) << "not selected";

  // Type 0 is a cancellation and takes no expiry choice. The message itself still gets an expiry,
  // one hour from now.
  const AlertSendResult cancelled = SendWeatherAlerts(m.rig.context, list, {0}, 0, std::nullopt);
  ASSERT_EQ(cancelled.messageIndices.size(), 1u);
  EXPECT_EQ(m.record(cancelled.messageIndices[0]).addressee, "NWS-CANCL");
  EXPECT_EQ(m.record(cancelled.messageIndices[0]).text, "NY_KINGS,") << "no prefix on a cancellation";
  EXPECT_EQ(m.record(cancelled.messageIndices[0]).expiryTime, m.rig.clock.CurrentSeconds() + 3600);
  EXPECT_FALSE(list.counties[0].active);
  EXPECT_EQ(list.counties[0].alertType, 0);

  // Without a choice there is neither a time nor an event to put in the prefix, so nothing is
  // queued for an alert type other than 0.
  EXPECT_TRUE(SendWeatherAlerts(m.rig.context, list, {1}, 3, std::nullopt).messageIndices.empty())
      << "a warning needs the dialog's choice";
}

// The rig leaves the switch as it starts, which is not on. County, type and choice are otherwise
// usable, so the switch alone accounts for the empty result.
TEST(AlertSending, RefusedWhileWeatherMessagingIsOff) {
  fakes::MessagingRig m;
  CountyList list = FourCounties();
  const AlertSendResult sent =
      SendWeatherAlerts(m.rig.context, list, {0}, 2, AlertExpiryChoice{m.rig.clock.CurrentSeconds() + 60, 1, 1, 1, ""});
  EXPECT_TRUE(sent.messageIndices.empty());
}

}  // namespace
}  // namespace korvane
