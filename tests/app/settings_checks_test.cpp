// Call sign, PHG and symbol checks, the own position, status texts, UTC and master modes.
#include <gtest/gtest.h>

#include <string>

#include "app/settings/master_mode.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings/settings_checks.hpp"
#include "app/settings/settings_defaults.hpp"

namespace korvane {
namespace {

// Calls the settings functions directly, with no dialog in between. Most tests take a default
// record, change its raw fields, run one function and compare the fields it limited or derived in
// the same record. Derived fields such as the PHG code, the position values and the timed status
// follow the raw ones only after their function has run, so the order of set, update and compare
// matters. The call sign and symbol checks work on a single value and need no record.
TEST(CallSignCheck, Table) {
  struct Case {
    const char* call;
    bool usable;
  };
  // Two characters are refused and three are enough. N0CAL passes although the longer N0CALL does
  // not, so the refused names are not matched by a short common beginning.
  const Case cases[] = {
      {"N0CALL-9", false}, {"N0CALL", false}, {"N0CLUE", false}, {"N0CLU", false}, {"AB", false},
      {"", false},         {"K1ABC", true},   {"K1A", true},     {"W1AW-15", true}, {"N0CAL", true},
      {"n0call", true},  // compared exactly: the dialogs upper-case before they check
  };
  for (const Case& c : cases) EXPECT_EQ(IsUsableCallSign(c.call), c.usable) << c.call;
}

TEST(PhgCode, Table) {
  struct Case {
    const char* name;
    PhgValues in;
    PhgValues stored;
    // With all four stored values at zero the code is four zero bytes, not the digits '0'. One
    // value above zero is enough to get digits throughout, as in the row with power 16 and gain 2.
    std::array<char, 4> code;
  };
  // Values are limited first and the code comes from the limited ones. The power digit is the
  // square root cut to a whole number (81 gives 9, 10 gives 3), the height digit counts doublings
  // of 10 feet (40 gives 2, 5120 gives 9, 15 gives 0), gain is used as it is, and directivity is
  // divided by 45 (360 gives 8).
  const Case cases[] = {
      {"limits", {100, 6000, 12, 400}, {81, 5120, 9, 360}, {'9', '9', '9', '8'}},
      {"typical", {25, 40, 3, 90}, {25, 40, 3, 90}, {'5', '2', '3', '2'}},
      {"power rounds", {10, 20, 0, 0}, {10, 20, 0, 0}, {'3', '1', '0', '0'}},
      {"height below 10 ft", {4, 5, 0, 0}, {4, 5, 0, 0}, {'2', '0', '0', '0'}},
      {"height 10 to 19 ft", {1, 15, 0, 0}, {1, 15, 0, 0}, {'1', '0', '0', '0'}},
      {"negative values", {-5, -100, -3, -45}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"negative height only", {16, -30, 2, 0}, {16, 0, 2, 0}, {'4', '0', '2', '0'}},
      {"all zero", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsRecord r = DefaultSettings();
    r.phgPower = c.in.power;
    r.phgHeight = c.in.height;
    r.phgGain = c.in.gain;
    r.phgDirectivity = c.in.directivity;
    UpdatePhgCode(r);
    EXPECT_EQ((PhgValues{r.phgPower, r.phgHeight, r.phgGain, r.phgDirectivity}), c.stored);
    EXPECT_EQ(r.phgCode, c.code);
  }
}

TEST(SymbolTableCheck, Table) {
  EXPECT_EQ(CheckSymbolTableCharacter('/').character, '/');
  EXPECT_EQ(CheckSymbolTableCharacter('\\').character, '\\');
  EXPECT_EQ(CheckSymbolTableCharacter('7').character, '7');
  EXPECT_EQ(CheckSymbolTableCharacter('D').character, 'D');
  // A lower-case letter is raised to upper case and still counts as accepted, so a caller sees no
  // sign of an error.
  const SymbolTableResult lower = CheckSymbolTableCharacter('d');
  EXPECT_EQ(lower.character, 'D');
  EXPECT_EQ(lower.check, SymbolCheck::Accepted);
  // The terminator and a byte above 127, which is negative where char is signed, are replaced like
  // other characters outside the set.
  for (char bad : {'*', ' ', '\0', '\xE9'}) {
    const SymbolTableResult r = CheckSymbolTableCharacter(bad);
    EXPECT_EQ(r.character, '/');
    EXPECT_EQ(r.check, SymbolCheck::Replaced);
  }
}

TEST(OwnPosition, ValuesAndTexts) {
  SettingsRecord r = DefaultSettings();
  r.ownLatitude = {42, 21, 30, 0, 'N'};
  r.ownLongitude = {71, 3, 45, 50, 'w'};  // lower case counts the same
  RecomputeOwnPosition(r);
  // Positions are counted in hundredths of a second, 360,000 to a degree, from the north pole and
  // from 180 degrees west. North and west are subtracted, south and east added: 42 degrees 21' 30"
  // north is 32,400,000 - 15,249,000 = 17,151,000.
  EXPECT_EQ(r.ownLatitudeValue, 32'400'000 - (42 * 360'000 + 21 * 6'000 + 30 * 100));
  EXPECT_EQ(r.ownLongitudeValue, 64'800'000 - (71 * 360'000 + 3 * 6'000 + 45 * 100 + 50));
  EXPECT_EQ(r.ownLatitudeText, "4221.50N");
  // The text has minutes with two decimals, cut and not rounded: 45.50 seconds are 0.758 minutes
  // and give .75. Degrees are padded to three digits for longitude.
  EXPECT_EQ(r.ownLongitudeText, "07103.75W");

  r.ownLatitude = {33, 52, 0, 0, 'S'};
  r.ownLongitude = {151, 12, 59, 0, 'E'};
  RecomputeOwnPosition(r);
  EXPECT_EQ(r.ownLatitudeValue, 32'400'000 + 33 * 360'000 + 52 * 6'000);
  EXPECT_EQ(r.ownLongitudeValue, 64'800'000 + 151 * 360'000 + 12 * 6'000 + 59 * 100);
  EXPECT_EQ(r.ownLongitudeText, "15112.98E");
  EXPECT_TRUE(OwnPositionOutsideNorthAmerica(r));
}

TEST(OwnPosition, SetOnlyOnceEntered) {
  SettingsRecord r = DefaultSettings();
  // The defaults compute non-zero values from 0 degrees, but nothing was entered.
  ASSERT_NE(r.ownLatitudeValue, 0);
  EXPECT_FALSE(OwnPositionIsSet(r));
  EXPECT_FALSE(OwnPositionOutsideNorthAmerica(r));

  // Each of the next three records changes a single field, and one is enough to count as entered.
  SettingsRecord degrees = DefaultSettings();
  degrees.ownLongitude.degrees = 71;
  EXPECT_TRUE(OwnPositionIsSet(degrees));

  SettingsRecord hemisphere = DefaultSettings();
  hemisphere.ownLatitude.hemisphere = 'S';
  EXPECT_TRUE(OwnPositionIsSet(hemisphere)) << "0 degrees south was entered on purpose";

  SettingsRecord seconds = DefaultSettings();
  seconds.ownLatitude.hundredths = 1;
  EXPECT_TRUE(OwnPositionIsSet(seconds));

  EXPECT_STREQ(kSetPositionPrompt, "Please set your Lat/Lon in SETTINGS/Station");
}

TEST(StatusText, TimedStatusTextIsStampedAndCutTo127) {
  DateTimeRecord now;
  now.day = 7;
  now.hour = 9;
  now.minute = 5;
  EXPECT_EQ(BuildTimedStatusText("On the air", now), ">070905 On the air");
  // An empty text gets no stamp, so the result is empty and not a bare time.
  EXPECT_EQ(BuildTimedStatusText("", now), "");

  SettingsRecord r = DefaultSettings();
  // The stamp with its blank takes 8 characters, so 119 of the 127 typed ones remain in the timed
  // text while the plain status text keeps them all.
  SetStatusText(r, std::string(127, 's'), now);
  EXPECT_EQ(r.statusText.size(), 127u);
  ASSERT_EQ(r.timedStatusText.size(), 127u);
  EXPECT_EQ(r.timedStatusText.substr(0, 8), ">070905 ");
  // It survives the 128-byte field with its terminator.
  const SettingsRecord back = DecodeSettingsRecord(EncodeSettingsRecord(r));
  EXPECT_EQ(back.timedStatusText, r.timedStatusText);
  // The field starts at byte 442 of the encoded record, so its last byte is number 569 and has to
  // hold the terminator.
  EXPECT_EQ(EncodeSettingsRecord(r)[442 + 127], 0);
}

TEST(UtcOffset, EntryForMinusFiveGivesFifteenHundredUtcAtTenLocal) {
  ASSERT_EQ(UtcOffsetEntryText(-5), "UTC Offset -5");
  // The entry index is the offset plus 12: -5 gives 7, and the ends 0 and 24 stand for -12 and
  // +12.
  const int index = UtcOffsetEntryIndex(-5);
  EXPECT_EQ(index, 7);
  EXPECT_EQ(UtcOffsetFromEntryIndex(index), -5);
  EXPECT_EQ(UtcOffsetFromEntryIndex(0), -12);
  EXPECT_EQ(UtcOffsetFromEntryIndex(24), 12);

  SettingsRecord r = DefaultSettings();
  r.utcOffset = static_cast<std::int16_t>(UtcOffsetFromEntryIndex(index));
  DateTimeRecord local;
  local.year = 2024;
  local.month = 3;
  local.day = 14;
  local.hour = 10;
  // The offset is subtracted from local time: 10 - (-5) = 15 hours, still on the same day.
  const DateTimeRecord utc = SecondsToDate(UniversalSeconds(DateToSeconds(local), r));
  EXPECT_EQ(utc.hour, 15);
  EXPECT_EQ(utc.day, 14);
}

TEST(MasterMode, FiltersAndPaths) {
  SettingsRecord r = DefaultSettings();
  EXPECT_EQ(SetMasterMode(r, MasterMode::WeatherOnly), PathRebuild::NotNeeded);
  EXPECT_EQ(r.masterMode, 1);
  // The filters are flags of 0 or 1, so a sum of 0 means all five are off, and the sum of 6
  // further down means all six are on.
  EXPECT_EQ(r.filterShowAll + r.filterSecond + r.filterThird + r.filterTrackedOnly + r.filterDirectOnly, 0);
  EXPECT_EQ(r.filterWeatherOnly, 1);

  EXPECT_EQ(SetMasterMode(r, MasterMode::NormalHam), PathRebuild::NotNeeded);
  EXPECT_EQ(r.filterShowAll + r.filterSecond + r.filterThird + r.filterTrackedOnly + r.filterWeatherOnly +
                r.filterDirectOnly,
            6);
  EXPECT_EQ(r.unprotoPath, "WIDE1-1,WIDE2-1");

  // This mode replaces the unproto path, and the result tells the caller that paths must be
  // rebuilt. The two modes before it asked for no rebuild.
  EXPECT_EQ(SetMasterMode(r, MasterMode::Space), PathRebuild::Needed);
  EXPECT_EQ(r.masterMode, 2);
  EXPECT_EQ(r.unprotoPath, "MIREX");

  SetMasterMode(r, MasterMode::RadioDirectionFinding);
  EXPECT_EQ(r.masterMode, 3);
  EXPECT_EQ(CurrentMasterMode(r), MasterMode::RadioDirectionFinding);

  EXPECT_EQ(MasterModeFromCommand(12002), MasterMode::WeatherOnly);
  // Commands run as 12001 plus the mode number, so mode 1 is 12002 and mode 3 is 12004. The number
  // after the last one gives no mode.
  EXPECT_EQ(MasterModeFromCommand(12005), std::nullopt);
  EXPECT_EQ(MasterModeTitle(MasterMode::Space), "Space Mode");
  EXPECT_EQ(MasterModeCommand(MasterMode::RadioDirectionFinding), 12004);
}

}  // namespace
}  // namespace korvane
