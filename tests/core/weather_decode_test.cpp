#include "core/weather_decode.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "core/line_intake.hpp"
#include "core/weather_history.hpp"
#include "core/weather_store.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

WeatherSample Sample(std::int16_t direction, std::int16_t speed, std::int16_t gust,
                     std::int16_t temperature, std::int16_t rainHour, std::int16_t rain24,
                     std::int16_t rainMidnight, std::int16_t humidity, std::int16_t pressure) {
  WeatherSample s;
  s.windDirection = direction;
  s.windSpeed = speed;
  s.windGust = gust;
  s.temperature = temperature;
  s.rainLastHour = rainHour;
  s.rain24Hours = rain24;
  s.rainSinceMidnight = rainMidnight;
  s.humidity = humidity;
  s.pressure = pressure;
  return s;
}

TEST(CommentWeather, ValuesByCode) {
  struct Case {
    const char* name;
    const char* comment;
    WeatherSample sample;
    std::optional<std::string> type;
    std::optional<std::int32_t> altitude;
    bool platformJ;
  };
  const Case cases[] = {
      {"full report", "220/004g005t077r000p000P000h50b09900kU2K",
       Sample(220, 4, 5, 77, 0, 0, 0, 50, 9900), "U2K", std::nullopt, false},
      {"rain values", "090/010g015t-05r012p034P056h99b10132",
       Sample(90, 10, 15, -5, 12, 34, 56, 99, 10132), std::nullopt, std::nullopt, false},
      {"pressure of three digits", "000/000b990", Sample(0, 0, 0, 0, 0, 0, 0, 0, 9900),
       std::nullopt, std::nullopt, false},
      {"pressure below 800", "000/000b0132", Sample(0, 0, 0, 0, 0, 0, 0, 0, 10132), std::nullopt,
       std::nullopt, false},
      {"upper-case codes", "180/002G010T066R001H45B9990", Sample(180, 2, 10, 66, 1, 0, 0, 45, 9990),
       std::nullopt, std::nullopt, false},
      {"altitude", "180/002t050A=001234h40", Sample(180, 2, 0, 50, 0, 0, 0, 40, 0), std::nullopt,
       1234, false},
      {"'D' type takes its own letter", "180/002t050DVSx", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0),
       "DVS", std::nullopt, false},
      {"'j' sets the platform", "180/002t050jXYZh10", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0), "XYZ",
       std::nullopt, true},
      {"the search stops at the type", "180/002kU2Kt099", Sample(180, 2, 0, 0, 0, 0, 0, 0, 0), "U2K",
       std::nullopt, false},
      {"slash-separated codes", "180/002/t050/h20", Sample(180, 2, 0, 50, 0, 0, 0, 20, 0),
       std::nullopt, std::nullopt, false},
      {"unknown codes skipped", "180/002c123s045t050", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0),
       std::nullopt, std::nullopt, false},
      {"stops at a non-code", "180/002t050 h20", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0), std::nullopt,
       std::nullopt, false},
      {"wind by low four bits", "2P0/0Q4", Sample(200, 14, 0, 0, 0, 0, 0, 0, 0), std::nullopt,
       std::nullopt, false},
      {"type cut at the end", "180/002kU", Sample(180, 2, 0, 0, 0, 0, 0, 0, 0), "U", std::nullopt,
       false},
      {"decimal values truncate", "180/002t-5.5h1-2", Sample(180, 2, 0, -5, 0, 0, 0, 1, 0), std::nullopt,
       std::nullopt, false},
      {"negative altitude", "180/002A=-00012", Sample(180, 2, 0, 0, 0, 0, 0, 0, 0), std::nullopt, -12,
       false},
      // 15 characters "000000000000007"; the "7" left over is no code, so the search ends.
      {"a value ends after 15 characters", "180/002t0000000000000077h10",
       Sample(180, 2, 0, 7, 0, 0, 0, 0, 0), std::nullopt, std::nullopt, false},
      {"temperature clamped to 16 bits", "180/002t999999999", Sample(180, 2, 0, 32767, 0, 0, 0, 0, 0),
       std::nullopt, std::nullopt, false},
      // Humidity is two digits of percent, and "00" is 100 %.
      {"h00 is 100 %", "180/002t050h00", Sample(180, 2, 0, 50, 0, 0, 0, 100, 0), std::nullopt, std::nullopt,
       false},
      {"H00 is 100 %", "180/002H00b10132", Sample(180, 2, 0, 0, 0, 0, 0, 100, 10132), std::nullopt,
       std::nullopt, false},
      {"h01 is 1 %", "180/002h01", Sample(180, 2, 0, 0, 0, 0, 0, 1, 0), std::nullopt, std::nullopt, false},
      // The raw rain counter is read past; the fields after it still count.
      {"raw rain counter", "180/002t033#456b09860h98", Sample(180, 2, 0, 33, 0, 0, 0, 98, 9860), std::nullopt,
       std::nullopt, false},
      {"raw rain counter first", "180/002#012r001p002P003", Sample(180, 2, 0, 0, 1, 2, 3, 0, 0), std::nullopt,
       std::nullopt, false},
      {"raw rain counter of dots", "180/002#...t040", Sample(180, 2, 0, 40, 0, 0, 0, 0, 0), std::nullopt,
       std::nullopt, false},
      {"luminosity and snow read past", "180/002t040L123s001l456h20", Sample(180, 2, 0, 40, 0, 0, 0, 20, 0),
       std::nullopt, std::nullopt, false},
      // Text after the weather fields is comment: its letters set nothing.
      {"trailing text with an R", "180/002t050XRSW", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0), std::nullopt,
       std::nullopt, false},
      {"trailing text after a slash", "180/002t050h40/type 3", Sample(180, 2, 0, 50, 0, 0, 0, 40, 0),
       std::nullopt, std::nullopt, false},
      {"a code without digits ends the weather", "180/002g010rain 12", Sample(180, 2, 10, 0, 0, 0, 0, 0, 0),
       std::nullopt, std::nullopt, false},
      {"an unknown code ends the weather", "180/002t050Zr010h50", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0),
       std::nullopt, std::nullopt, false},
      {"'A' without '=' is text", "180/002t050Ah40", Sample(180, 2, 0, 50, 0, 0, 0, 0, 0), std::nullopt,
       std::nullopt, false},
      {"pressure then text", "180/002b10132 Bob", Sample(180, 2, 0, 0, 0, 0, 0, 0, 10132), std::nullopt,
       std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto w = ParseCommentWeather(c.comment);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->sample, c.sample);
    EXPECT_EQ(w->stationType, c.type);
    EXPECT_EQ(w->altitude, c.altitude);
    EXPECT_EQ(w->platformJ, c.platformJ);
  }
}

TEST(CommentWeather, MissingValuesAreNeverNumbers) {
  struct Case {
    const char* name;
    const char* comment;
    WeatherSample sample;
  };
  const Case cases[] = {
      // Read by their low four bits, dots would give 1554 and raise a wind alarm.
      {"wind of dots", ".../...g...t...h..b.....", Sample(0, 0, 0, 0, 0, 0, 0, 0, 0)},
      {"wind of spaces", "   /   t070", Sample(0, 0, 0, 70, 0, 0, 0, 0, 0)},
      {"gust and temperature missing", "270/010g...t...r...", Sample(270, 10, 0, 0, 0, 0, 0, 0, 0)},
      {"empty pressure is no 1000 mb", "270/010b", Sample(270, 10, 0, 0, 0, 0, 0, 0, 0)},
      // Spaces are the filler as dots are, in every field.
      {"gust of spaces", ".../...g   t033h50", Sample(0, 0, 0, 33, 0, 0, 0, 50, 0)},
      {"temperature of spaces", "270/010g015t   h50", Sample(270, 10, 15, 0, 0, 0, 0, 50, 0)},
      {"rain of spaces", "270/010r   p   P   h50", Sample(270, 10, 0, 0, 0, 0, 0, 50, 0)},
      {"humidity of spaces", "270/010h  b10132", Sample(270, 10, 0, 0, 0, 0, 0, 0, 10132)},
      {"pressure of spaces", "270/010b     t044", Sample(270, 10, 0, 44, 0, 0, 0, 0, 0)},
      {"spaces and dots mixed", "270/010g. .t044", Sample(270, 10, 0, 44, 0, 0, 0, 0, 0)},
      {"fewer spaces than the field is text", "270/010g t044", Sample(270, 10, 0, 0, 0, 0, 0, 0, 0)},
      {"cut wind speed", "270/01", Sample(270, 0, 0, 0, 0, 0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto w = ParseCommentWeather(c.comment);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->sample, c.sample);
  }
  EXPECT_FALSE(ParseCommentWeather("220-004g005").has_value());
  EXPECT_FALSE(ParseCommentWeather("22/").has_value());
  EXPECT_FALSE(ParseCommentWeather("").has_value());
}

TEST(StormReport, Forms) {
  const auto s = ParseStormReport("090/015/HC/100^120/950>050&100%150");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->course, 90);
  EXPECT_EQ(s->speed, 15);
  EXPECT_EQ(s->stormType, ('H' << 8) | 'C');
  EXPECT_EQ(s->wind, 100);
  EXPECT_EQ(s->gust, 120);
  EXPECT_EQ(s->pressure, 950);
  EXPECT_EQ(s->radii, (std::array<std::int16_t, 3>{50, 100, 150}));
  EXPECT_FALSE(s->text.has_value());

  const auto named = ParseStormReport("090/015/TS/045^060/,,,>020&030%040ANDREW IS A LONG NAME");
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->pressure, 0) << "',,,' is no pressure";
  ASSERT_TRUE(named->text.has_value());
  EXPECT_EQ(*named->text, "ANDREW IS A ");
  EXPECT_EQ(named->radii[2], 40);

  const auto low = ParseStormReport("090/015/HC/100^120/050>050&100");
  ASSERT_TRUE(low.has_value());
  EXPECT_EQ(low->pressure, 1050) << "below 200 counts from 1000 mb";
  EXPECT_EQ(low->radii[2], 0);

  EXPECT_FALSE(ParseStormReport("090/015/HC/100^120/950").has_value());
  EXPECT_FALSE(ParseStormReport("090/015/HC/100/120/950>050").has_value());
}

TEST(BracketWeather, FixedColumns) {
  const auto b = ParseBracketWeather("[WXR 1542 270 010 015 072 001 002 003 55 10132 DAVS");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->minuteOfDay, 15 * 60 + 42);
  EXPECT_EQ(b->sample, Sample(270, 10, 15, 72, 1, 2, 3, 55, 10132));
  EXPECT_EQ(b->stationType, "DAVS");

  // A blank column is no value: it never reads the next column's number.
  const auto blank = ParseBracketWeather("[WXR 1542 270 010 015     001 002 003 55 10132");
  ASSERT_TRUE(blank.has_value());
  EXPECT_EQ(blank->sample.temperature, 0);
  EXPECT_EQ(blank->sample.rainLastHour, 1);
  EXPECT_EQ(blank->stationType, "");

  EXPECT_FALSE(ParseBracketWeather("[WXR 1542 270 010 015 072").has_value());
}


class WeatherStations : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.state.settings.ownPosition = PointFromDegrees(49.0, -72.0);
    rig.state.settings.wxAlarmRadiusMiles = 50;
  }
  Station& Heard(std::string_view line, std::string_view call = "WX1STN") {
    ProcessMonitoredLine(rig.context, line, FromPort::TncPort, 'V');
    const int i = FindStation(rig.state.stations, call);
    EXPECT_GE(i, 0);
    return rig.state.stations[i < 0 ? 0 : i];
  }
  fakes::ReceptionRig rig;
};

TEST_F(WeatherStations, PositionCommentWeather) {
  const Station& s =
      Heard("WX1STN>APRS:@092345z4903.50N/07201.75W_220/004g005t077r001p002P003h50b09900kU2K");
  EXPECT_EQ(s.windDirection, 220);
  EXPECT_EQ(s.windSpeed, 4);
  EXPECT_EQ(s.windGust, 5);
  EXPECT_EQ(s.temperature, 77);
  EXPECT_EQ(s.rain, (std::array<std::int16_t, 3>{1, 2, 3}));
  EXPECT_EQ(s.humidity, 50);
  EXPECT_EQ(s.pressure, 9900);
  EXPECT_EQ(s.weatherStationType, "U2K");
  EXPECT_EQ(s.hasWeather, 1);
  EXPECT_EQ(s.weatherTime, rig.clock.CurrentSeconds());
  // 23:45 UTC with offset 0: slot 285.
  EXPECT_EQ(s.weatherSlot, (23 * 60 + 45) / 5);
  EXPECT_EQ(ReadWeatherHistorySlot(s, 285)[0], 77);
}

TEST_F(WeatherStations, AlarmSoundsOnlyInsideTheRadius) {
  rig.state.settings.highTempAlarm = 90;
  struct Case {
    const char* name;
    const char* line;
    bool sound;
  };
  const Case cases[] = {
      {"position comment inside", "WX1STN>APRS:!4903.50N/07201.75W_220/004t091", true},
      {"position comment outside", "WX1STN>APRS:!4500.00N/07201.75W_220/004t091", false},
      // The "[" report tests the station's stored distance: now the one outside.
      {"bracket report outside", "WX1STN>APRS:[WXR 1542 270 010 015 091 001 002 003 55 10132 DAVS",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.effects.Forget();
    const Station& s = Heard(c.line);
    const auto events = rig.effects.SoundEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), sound_event::kHiTempAlarm), c.sound ? 1 : 0);
    EXPECT_EQ(s.symbolCode, kWeatherAlarmSymbol);
  }
  rig.effects.Forget();
  Heard("WX1STN>APRS:!4903.50N/07201.75W_220/004t080");
  Heard("WX1STN>APRS:[WXR 1542 270 010 015 091 001 002 003 55 10132 DAVS");
  const auto events = rig.effects.SoundEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), sound_event::kHiTempAlarm), 1);
}

TEST_F(WeatherStations, DotsRaiseNoWindAlarm) {
  rig.state.settings.highWindAlarm = 30;
  const Station& s = Heard("WX1STN>APRS:!4903.50N/07201.75W_.../...g...t070");
  EXPECT_EQ(s.windSpeed, 0);
  EXPECT_EQ(s.windDirection, 0);
  EXPECT_EQ(s.weatherAlarmCount, 0);
  const auto events = rig.effects.SoundEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), sound_event::kHighWindAlarm), 0);
}

TEST_F(WeatherStations, RawDataStrings) {
  struct Case {
    const char* name;
    std::string field;
    const char* type;
    std::int16_t temperature;
  };
  const Case cases[] = {
      {"logger record", "!!00A000BE02EB000027F7000002260000" + std::string(8, '0'), "U2k", 74},
      {"packet record", "$ULTW0140005AFFEC000027F7000000000000" "03E8", "U2k", -2},
      {"Ultimeter II", "#50B7500820022", "UII", 61},
      {"Ultimeter II, 17 characters", "#50B7500820022xyz", "UII", 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Station& s = Heard("RAW1>APRS:" + c.field, "RAW1");
    EXPECT_EQ(s.symbolTable, '/');
    EXPECT_EQ(s.symbolCode, kWeatherStationSymbol);
    EXPECT_EQ(s.weatherStationType, c.type);
    EXPECT_EQ(s.temperature, c.temperature);
    EXPECT_EQ(s.hasWeather, 1);
  }
  // "#" and "*" fields of other lengths are ignored.
  const Station& other = Heard("RAW2>APRS:#50B75008200", "RAW2");
  EXPECT_EQ(other.weatherStationType, "");
  EXPECT_EQ(other.hasWeather, 0);
  const Station& longer = Heard("RAW3>APRS:*50B7500820022abcd", "RAW3");
  EXPECT_EQ(longer.hasWeather, 0);
}

TEST_F(WeatherStations, BracketReportTypeFitsItsField) {
  rig.state.settings.utcOffsetHours = -5;
  const Station& s = Heard("WX1STN>APRS:[WXR 1542 270 010 015 072 001 002 003 55 10132 DAVS");
  EXPECT_EQ(s.weatherStationType, "DAV") << "three characters and the terminator";
  EXPECT_EQ(s.temperature, 72);
  EXPECT_EQ(s.pressure, 10132);
  EXPECT_EQ(s.weatherSlot, ((15 - 5) * 60 + 42) / 5);
}

TEST_F(WeatherStations, StormReports) {
  const Station& s = Heard("STORM1>APRS:!2500.00N/08000.00W@090/015/HC/100^120/950>050&100%150", "STORM1");
  EXPECT_EQ(s.stormType, ('H' << 8) | 'C');
  EXPECT_EQ(s.stormWind, 100);
  EXPECT_EQ(s.stormGust, 120);
  EXPECT_EQ(s.pressure, 950);
  EXPECT_EQ(s.stormRadii, (std::array<std::int16_t, 3>{50, 100, 150}));
  EXPECT_EQ(s.stormTime, rig.clock.CurrentSeconds());
  EXPECT_EQ(s.hasWeather, 1);

  const Station& named =
      Heard("STORM2>APRS:!2500.00N/08000.00W@090/015/TS/045^060/,,,>020&030%040ANDREW IS A LONG NAME",
            "STORM2");
  EXPECT_EQ(named.stormText, "ANDREW IS A") << "cut to the field, never past it";
  EXPECT_EQ(named.pressure, 0);
}

}  // namespace
}  // namespace korvane
