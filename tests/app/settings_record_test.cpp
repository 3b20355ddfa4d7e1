// The settings record codec against the offsets of the preferences file.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_record.hpp"

namespace korvane {
namespace {

struct FieldRow {
  std::string name;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;  // what the marker value must look like at `offset`
  std::size_t fieldSize;            // bytes the field owns (a text's terminator included)
  std::function<void(SettingsRecord&)> set;
};

std::vector<std::uint8_t> Xs(std::size_t n) { return std::vector<std::uint8_t>(n, 'x'); }

// Every named field with its documented offset. Markers: i16 0x0102, i32
// 0x01020304 (so byte order shows), byte 0xA5, character 'Q', and texts one
// longer than their field (so the cut to field size - 1 shows).
std::vector<FieldRow> FieldTable() {
  std::vector<FieldRow> rows;
  const auto i16 = [&](std::string name, std::size_t off, std::function<std::int16_t&(SettingsRecord&)> f) {
    rows.push_back({name, off, {0x02, 0x01}, 2, [f](SettingsRecord& r) { f(r) = 0x0102; }});
  };
  const auto i32 = [&](std::string name, std::size_t off, std::function<std::int32_t&(SettingsRecord&)> f) {
    rows.push_back({name, off, {0x04, 0x03, 0x02, 0x01}, 4, [f](SettingsRecord& r) { f(r) = 0x01020304; }});
  };
  const auto byte = [&](std::string name, std::size_t off, std::function<std::uint8_t&(SettingsRecord&)> f) {
    rows.push_back({name, off, {0xA5}, 1, [f](SettingsRecord& r) { f(r) = 0xA5; }});
  };
  const auto chr = [&](std::string name, std::size_t off, std::function<char&(SettingsRecord&)> f) {
    rows.push_back({name, off, {'Q'}, 1, [f](SettingsRecord& r) { f(r) = 'Q'; }});
  };
  const auto text = [&](std::string name, std::size_t off, std::size_t size,
                        std::function<std::string&(SettingsRecord&)> f) {
    rows.push_back({name, off, Xs(size - 1), size, [f, size](SettingsRecord& r) { f(r) = std::string(size, 'x'); }});
  };
  const auto angle = [&](std::string name, std::size_t off, std::function<AngleSetting&(SettingsRecord&)> f) {
    i32(name + ".degrees", off, [f](SettingsRecord& r) -> std::int32_t& { return f(r).degrees; });
    i32(name + ".minutes", off + 4, [f](SettingsRecord& r) -> std::int32_t& { return f(r).minutes; });
    i32(name + ".seconds", off + 8, [f](SettingsRecord& r) -> std::int32_t& { return f(r).seconds; });
    i32(name + ".hundredths", off + 12, [f](SettingsRecord& r) -> std::int32_t& { return f(r).hundredths; });
    i16(name + ".hemisphere", off + 16, [f](SettingsRecord& r) -> std::int16_t& { return f(r).hemisphere; });
  };
#define F(field) [](SettingsRecord& r) -> auto& { return r.field; }
  text("callSign", 0, 32, F(callSign));
  i16("messageRetries", 66, F(messageRetries));
  angle("ownLatitude", 70, F(ownLatitude));
  angle("ownLongitude", 88, F(ownLongitude));
  i32("ownLongitudeValue", 106, F(ownLongitudeValue));
  i32("ownLatitudeValue", 110, F(ownLatitudeValue));
  i32("tncConfiguration", 114, F(tncConfiguration));
  i16("alarmDelta", 118, F(alarmDelta));
  i16("trackDelta", 120, F(trackDelta));
  text("ownLongitudeText", 122, 32, F(ownLongitudeText));
  text("ownLatitudeText", 154, 32, F(ownLatitudeText));
  text("positComment", 186, 128, F(positComment));
  text("statusText", 314, 128, F(statusText));
  text("timedStatusText", 442, 128, F(timedStatusText));
  text("unprotoPath", 570, 128, F(unprotoPath));
  text("gatewayPath", 698, 128, F(gatewayPath));
  for (std::size_t k = 0; k < 10; ++k) {
    text("tncCommands[" + std::to_string(k) + "]", 826 + 128 * k, 128,
         [k](SettingsRecord& r) -> auto& { return r.tncCommands[k]; });
  }
  chr("stationSymbol", 2106, F(stationSymbol));
  chr("gpsSymbol", 2107, F(gpsSymbol));
  i16("utcOffset", 2108, F(utcOffset));
  i16("writerVersion[0]", 2110, F(writerVersion[0]));
  i16("writerVersion[1]", 2112, F(writerVersion[1]));
  i16("writerVersion[2]", 2114, F(writerVersion[2]));
  i16("phgPower", 2122, F(phgPower));
  i16("phgHeight", 2124, F(phgHeight));
  i16("phgGain", 2126, F(phgGain));
  i16("phgDirectivity", 2128, F(phgDirectivity));
  for (std::size_t i = 0; i < 4; ++i)
    chr("phgCode[" + std::to_string(i) + "]", 2130 + i, [i](SettingsRecord& r) -> auto& { return r.phgCode[i]; });
  i32("startupValues[0]", 2134, F(startupValues[0]));
  i32("startupValues[1]", 2138, F(startupValues[1]));
  i32("startupValues[2]", 2142, F(startupValues[2]));
  text("specialEvent", 2146, 8, F(specialEvent));
  i16("stationLogging", 2154, F(stationLogging));
  i16("aprsLogging", 2156, F(aprsLogging));
  i16("nmeaLogging", 2158, F(nmeaLogging));
  i16("weatherLogging", 2160, F(weatherLogging));
  i16("messageLogging", 2162, F(messageLogging));
  i16("rdfLogging", 2164, F(rdfLogging));
  i16("autoOpenHf", 2166, F(autoOpenHf));
  i16("autoOpenVhf", 2168, F(autoOpenVhf));
  i16("autoOpenGps", 2170, F(autoOpenGps));
  i16("autoOpenWeather", 2172, F(autoOpenWeather));
  i16("autoOpenRdf", 2174, F(autoOpenRdf));
  i16("statsLogging", 2182, F(statsLogging));
  i16("autoFlagMacs", 2184, F(autoFlagMacs));
  i16("autoFlagWindows", 2186, F(autoFlagWindows));
  i16("autoFlagXWindows", 2188, F(autoFlagXWindows));
  i16("autoTrackMoving", 2242, F(autoTrackMoving));
  i16("trackPointsToSave", 2244, F(trackPointsToSave));
  i16("lowTempAlarm", 2246, F(lowTempAlarm));
  i16("highTempAlarm", 2248, F(highTempAlarm));
  i16("ownDeltaTempAlarm", 2250, F(ownDeltaTempAlarm));
  i16("deltaTempAlarm", 2252, F(deltaTempAlarm));
  i16("highWindAlarm", 2254, F(highWindAlarm));
  i16("wxAlarmRadius", 2256, F(wxAlarmRadius));
  i16("warningRadius", 2258, F(warningRadius));
  i16("dangerRadius", 2260, F(dangerRadius));
  i16("stationTimeOutHours", 2322, F(stationTimeOutHours));
  i16("stationDimOutHours", 2324, F(stationDimOutHours));
  for (std::size_t i = 0; i < 16; ++i)
    chr("ssidSymbols[" + std::to_string(i) + "]", 2326 + i,
        [i](SettingsRecord& r) -> auto& { return r.ssidSymbols[i]; });
  text("hfPortSwitch", 2342, 4, F(hfPortSwitch));
  text("vhfPortSwitch", 2346, 4, F(vhfPortSwitch));
  i16("weatherStationType", 3416, F(weatherStationType));
  i16("rainGaugeType", 3418, F(rainGaugeType));
  for (std::size_t p = 0; p < 3; ++p) {
    const std::string n = "reportRates[" + std::to_string(p) + "].";
    i16(n + "stationary", 3422 + 16 * p, [p](SettingsRecord& r) -> auto& { return r.reportRates[p].stationary; });
    i16(n + "moving", 3424 + 16 * p, [p](SettingsRecord& r) -> auto& { return r.reportRates[p].moving; });
    i16(n + "weather", 3426 + 16 * p, [p](SettingsRecord& r) -> auto& { return r.reportRates[p].weather; });
    i16(n + "objects", 3428 + 16 * p, [p](SettingsRecord& r) -> auto& { return r.reportRates[p].objects; });
  }
  const std::size_t altHf[3] = {3486, 3616, 3746};
  const std::size_t altVhf[3] = {3876, 4006, 4136};
  for (std::size_t k = 0; k < 3; ++k) {
    text("altHfPaths[" + std::to_string(k) + "]", altHf[k], 130,
         [k](SettingsRecord& r) -> auto& { return r.altHfPaths[k]; });
    text("altVhfPaths[" + std::to_string(k) + "]", altVhf[k], 130,
         [k](SettingsRecord& r) -> auto& { return r.altVhfPaths[k]; });
  }
  byte("gpsOnHf", 4786, F(gpsOnHf));
  byte("gpsOnVhf", 4787, F(gpsOnVhf));
  i16("minFontSize", 4788, F(minFontSize));
  for (std::size_t role = 0; role < 10; ++role) {
    const std::string n = "serialPorts[" + std::to_string(role) + "].";
    const std::size_t base = 4792 + 10 * role;
    i16(n + "port", base, [role](SettingsRecord& r) -> auto& { return r.serialPorts[role].port; });
    i32(n + "speed", base + 2, [role](SettingsRecord& r) -> auto& { return r.serialPorts[role].speed; });
    byte(n + "dataBits", base + 6, [role](SettingsRecord& r) -> auto& { return r.serialPorts[role].dataBits; });
    byte(n + "parity", base + 7, [role](SettingsRecord& r) -> auto& { return r.serialPorts[role].parity; });
    byte(n + "stopBits", base + 8, [role](SettingsRecord& r) -> auto& { return r.serialPorts[role].stopBits; });
  }
  i16("trackWxStations", 4892, F(trackWxStations));
  i16("reserved4894", 4894, F(reserved4894));
  i16("pressureOffset", 4896, F(pressureOffset));
  byte("hspHf", 4898, F(hspHf));
  byte("hspVhf", 4899, F(hspVhf));
  byte("picoGpsHf", 4900, F(picoGpsHf));
  byte("picoGpsVhf", 4901, F(picoGpsVhf));
  byte("wxAlwaysDisplayed", 4902, F(wxAlwaysDisplayed));
  i16("stationLabelPos", 4904, F(stationLabelPos));
  i16("wxStationLabelPos", 4906, F(wxStationLabelPos));
  byte("wxShowTemp", 4908, F(wxShowTemp));
  byte("wxShowWind", 4909, F(wxShowWind));
  byte("wxShowRain", 4910, F(wxShowRain));
  byte("wxShowBaro", 4911, F(wxShowBaro));
  byte("wxShowHumid", 4912, F(wxShowHumid));
  byte("wxShowAge", 4913, F(wxShowAge));
  byte("wxShowError", 4914, F(wxShowError));
  byte("stationShowAge", 4915, F(stationShowAge));
  byte("stationShowError", 4916, F(stationShowError));
  byte("alwaysCapGrid", 4917, F(alwaysCapGrid));
  byte("alwaysGridSquares", 4918, F(alwaysGridSquares));
  byte("mapBackgroundSet", 4919, F(mapBackgroundSet));
  byte("mapTextWhite", 4920, F(mapTextWhite));
  byte("mapTextOpaque", 4921, F(mapTextOpaque));
  byte("mapBackground", 4922, F(mapBackground));
  i16("mapBackgroundRgb[0]", 4924, F(mapBackgroundRgb[0]));
  i16("mapBackgroundRgb[1]", 4926, F(mapBackgroundRgb[1]));
  i16("mapBackgroundRgb[2]", 4928, F(mapBackgroundRgb[2]));
  byte("filterShowAll", 4930, F(filterShowAll));
  byte("filterSecond", 4931, F(filterSecond));
  byte("filterThird", 4932, F(filterThird));
  byte("filterTrackedOnly", 4933, F(filterTrackedOnly));
  byte("filterWeatherOnly", 4934, F(filterWeatherOnly));
  byte("filterDirectOnly", 4935, F(filterDirectOnly));
  byte("reserved4937", 4937, F(reserved4937));
  byte("mapOption8", 4938, F(mapOption8));
  byte("announceNewStation", 4962, F(announceNewStation));
  byte("reserved4963", 4963, F(reserved4963));
  byte("announceNewMail", 4964, F(announceNewMail));
  byte("announceBulletins", 4965, F(announceBulletins));
  byte("announceAnnouncements", 4966, F(announceAnnouncements));
  byte("soundEnabled", 4967, F(soundEnabled));
  byte("announceBandOpening", 4969, F(announceBandOpening));
  byte("wxShowDewPoint", 4970, F(wxShowDewPoint));
  i16("masterMode", 4972, F(masterMode));
  i16("globalLabelColour", 4974, F(globalLabelColour));
  i16("dosMapLabelColour", 4976, F(dosMapLabelColour));
  text("ownState", 5036, 3, F(ownState));
  text("ownCounty", 5039, 24, F(ownCounty));
  text("ownCity", 5063, 24, F(ownCity));
  chr("symbolTable", 5087, F(symbolTable));
  i16("labelFontSize", 5088, F(labelFontSize));
  i16("callFontSize", 5090, F(callFontSize));
  text("nearestNwsStation", 5092, 16, F(nearestNwsStation));
  byte("mapButtons", 5108, F(mapButtons));
  byte("metricUnits", 5109, F(metricUnits));
  i16("tncModel", 5144, F(tncModel));
  byte("startupQuiet1", 5213, F(startupQuiet1));
  byte("reserved5216", 5216, F(reserved5216));
  byte("startupQuiet2", 5220, F(startupQuiet2));
  byte("startupQuiet3", 5221, F(startupQuiet3));
  byte("autoAnswer", 6120, F(autoAnswer));
  text("autoAnswerText", 6121, 60, F(autoAnswerText));
  i32("formatNumber", 6202, F(formatNumber));
  i16("tail", 7228, F(tail));
#undef F
  return rows;
}

TEST(SettingsRecordCodec, EveryNamedFieldSitsAtItsOffset) {
  for (const FieldRow& row : FieldTable()) {
    SCOPED_TRACE(row.name);
    SettingsRecord record;
    row.set(record);
    const SettingsImage image = EncodeSettingsRecord(record);
    for (std::size_t i = 0; i < image.size(); ++i) {
      const bool inField = i >= row.offset && i < row.offset + row.bytes.size();
      const std::uint8_t expected = inField ? row.bytes[i - row.offset] : 0;
      ASSERT_EQ(image[i], expected) << "byte " << i;
    }
    // Decoding alone (nothing carried) must give the same field back.
    SettingsRecord decoded = DecodeSettingsRecord(image);
    decoded.carried.fill(0);
    EXPECT_EQ(EncodeSettingsRecord(decoded), image);
  }
}

TEST(SettingsRecordCodec, FieldsDoNotOverlapAndFitTheRecord) {
  std::set<std::size_t> covered;
  for (const FieldRow& row : FieldTable()) {
    ASSERT_LE(row.offset + row.fieldSize, kSettingsRecordSize) << row.name;
    for (std::size_t i = row.offset; i < row.offset + row.fieldSize; ++i) {
      EXPECT_TRUE(covered.insert(i).second) << row.name << " overlaps at " << i;
    }
  }
}

TEST(SettingsRecordCodec, ReservedBytesAreCarriedThroughUnchanged) {
  std::set<std::size_t> covered;
  for (const FieldRow& row : FieldTable())
    for (std::size_t i = row.offset; i < row.offset + row.fieldSize; ++i) covered.insert(i);

  SettingsImage image = EncodeSettingsRecord(DefaultSettings());
  for (std::size_t i = 0; i < image.size(); ++i)
    if (!covered.contains(i)) image[i] = static_cast<std::uint8_t>(i % 251 + 1);

  SettingsRecord record = DecodeSettingsRecord(image);
  record.callSign = "K1ABC-7";
  record.unprotoPath = "WIDE2-2";
  record.tail = -1;
  const SettingsImage written = EncodeSettingsRecord(record);
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (!covered.contains(i)) {
      ASSERT_EQ(written[i], image[i]) << "reserved byte " << i;
    }
  }
  EXPECT_EQ(written[0], 'K');
  EXPECT_EQ(written[7228], 0xFF);
  EXPECT_EQ(written[7229], 0xFF);
}

TEST(SettingsRecordCodec, TextWithoutTerminatorIsReadUpToFieldLessOne) {
  SettingsImage image{};
  for (std::size_t i = 2346; i < 2350; ++i) image[i] = 'Z';  // vhfPortSwitch, no terminator
  const SettingsRecord record = DecodeSettingsRecord(image);
  EXPECT_EQ(record.vhfPortSwitch, "ZZZ");
  EXPECT_EQ(record.hfPortSwitch, "");
}

TEST(SettingsRecordCodec, NegativeValuesKeepTheirSign) {
  SettingsRecord record;
  record.utcOffset = -5;
  record.mapBackgroundRgb = {-1, -1, -1};
  record.ownLongitudeValue = -123456;
  const SettingsRecord back = DecodeSettingsRecord(EncodeSettingsRecord(record));
  EXPECT_EQ(back.utcOffset, -5);
  EXPECT_EQ(back.mapBackgroundRgb[2], -1);
  EXPECT_EQ(back.ownLongitudeValue, -123456);
}

}  // namespace
}  // namespace korvane
