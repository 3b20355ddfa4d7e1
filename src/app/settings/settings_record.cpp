#include "app/settings/settings_record.hpp"

#include "app/settings/byte_image.hpp"

namespace korvane {

namespace {

using namespace byte_image;

// Writes named values into an image.
struct Encoder {
  std::span<std::uint8_t> image;
  void I16(std::size_t offset, const std::int16_t& v) { Put16(image, offset, v); }
  void I32(std::size_t offset, const std::int32_t& v) { Put32(image, offset, v); }
  void Byte(std::size_t offset, const std::uint8_t& v) { Put8(image, offset, v); }
  void Char(std::size_t offset, const char& v) { Put8(image, offset, static_cast<std::uint8_t>(v)); }
  void Text(std::size_t offset, std::size_t size, const std::string& v) { PutText(image, offset, size, v); }
};

// Reads named values from an image.
struct Decoder {
  std::span<const std::uint8_t> image;
  void I16(std::size_t offset, std::int16_t& v) { v = Get16(image, offset); }
  void I32(std::size_t offset, std::int32_t& v) { v = Get32(image, offset); }
  void Byte(std::size_t offset, std::uint8_t& v) { v = Get8(image, offset); }
  void Char(std::size_t offset, char& v) { v = static_cast<char>(Get8(image, offset)); }
  void Text(std::size_t offset, std::size_t size, std::string& v) { v = GetText(image, offset, size); }
};

template <class Op, class Angle>
void VisitAngle(Op& op, std::size_t offset, Angle& a) {
  op.I32(offset, a.degrees);
  op.I32(offset + 4, a.minutes);
  op.I32(offset + 8, a.seconds);
  op.I32(offset + 12, a.hundredths);
  op.I16(offset + 16, a.hemisphere);
}

// The one place that names every field's offset; encoding and decoding both
// walk it, so they cannot disagree.
template <class Op, class Record>
void VisitFields(Op& op, Record& r) {
  op.Text(0, kCallSignFieldSize, r.callSign);
  op.I16(66, r.messageRetries);
  VisitAngle(op, 70, r.ownLatitude);
  VisitAngle(op, 88, r.ownLongitude);
  op.I32(106, r.ownLongitudeValue);
  op.I32(110, r.ownLatitudeValue);
  op.I32(114, r.tncConfiguration);
  op.I16(118, r.alarmDelta);
  op.I16(120, r.trackDelta);
  op.Text(122, kPositionTextFieldSize, r.ownLongitudeText);
  op.Text(154, kPositionTextFieldSize, r.ownLatitudeText);
  op.Text(186, kLongTextFieldSize, r.positComment);
  op.Text(314, kLongTextFieldSize, r.statusText);
  op.Text(442, kLongTextFieldSize, r.timedStatusText);
  op.Text(570, kLongTextFieldSize, r.unprotoPath);
  op.Text(698, kLongTextFieldSize, r.gatewayPath);
  for (std::size_t k = 0; k < kTncCommandCount; ++k)
    op.Text(826 + 128 * k, kLongTextFieldSize, r.tncCommands[k]);
  op.Char(2106, r.stationSymbol);
  op.Char(2107, r.gpsSymbol);
  op.I16(2108, r.utcOffset);
  for (std::size_t i = 0; i < 3; ++i) op.I16(2110 + 2 * i, r.writerVersion[i]);
  op.I16(2122, r.phgPower);
  op.I16(2124, r.phgHeight);
  op.I16(2126, r.phgGain);
  op.I16(2128, r.phgDirectivity);
  for (std::size_t i = 0; i < 4; ++i) op.Char(2130 + i, r.phgCode[i]);
  for (std::size_t i = 0; i < 3; ++i) op.I32(2134 + 4 * i, r.startupValues[i]);
  op.Text(2146, kSpecialEventFieldSize, r.specialEvent);
  op.I16(2154, r.stationLogging);
  op.I16(2156, r.aprsLogging);
  op.I16(2158, r.nmeaLogging);
  op.I16(2160, r.weatherLogging);
  op.I16(2162, r.messageLogging);
  op.I16(2164, r.rdfLogging);
  op.I16(2166, r.autoOpenHf);
  op.I16(2168, r.autoOpenVhf);
  op.I16(2170, r.autoOpenGps);
  op.I16(2172, r.autoOpenWeather);
  op.I16(2174, r.autoOpenRdf);
  op.I16(2182, r.statsLogging);
  op.I16(2184, r.autoFlagMacs);
  op.I16(2186, r.autoFlagWindows);
  op.I16(2188, r.autoFlagXWindows);
  op.I16(2242, r.autoTrackMoving);
  op.I16(2244, r.trackPointsToSave);
  op.I16(2246, r.lowTempAlarm);
  op.I16(2248, r.highTempAlarm);
  op.I16(2250, r.ownDeltaTempAlarm);
  op.I16(2252, r.deltaTempAlarm);
  op.I16(2254, r.highWindAlarm);
  op.I16(2256, r.wxAlarmRadius);
  op.I16(2258, r.warningRadius);
  op.I16(2260, r.dangerRadius);
  op.I16(2322, r.stationTimeOutHours);
  op.I16(2324, r.stationDimOutHours);
  for (std::size_t i = 0; i < kSsidCount; ++i) op.Char(2326 + i, r.ssidSymbols[i]);
  op.Text(2342, kPortSwitchFieldSize, r.hfPortSwitch);
  op.Text(2346, kPortSwitchFieldSize, r.vhfPortSwitch);
  op.I16(3416, r.weatherStationType);
  op.I16(3418, r.rainGaugeType);
  for (std::size_t p = 0; p < kReportPortCount; ++p) {
    const std::size_t base = 3422 + 16 * p;
    op.I16(base, r.reportRates[p].stationary);
    op.I16(base + 2, r.reportRates[p].moving);
    op.I16(base + 4, r.reportRates[p].weather);
    op.I16(base + 6, r.reportRates[p].objects);
  }
  for (std::size_t k = 0; k < kAltPathCount; ++k) {
    op.Text(3486 + 130 * k, kAltPathFieldSize, r.altHfPaths[k]);
    op.Text(3876 + 130 * k, kAltPathFieldSize, r.altVhfPaths[k]);
  }
  op.Byte(4786, r.gpsOnHf);
  op.Byte(4787, r.gpsOnVhf);
  op.I16(4788, r.minFontSize);
  for (std::size_t role = 0; role < kSerialRoleCount; ++role) {
    const std::size_t base = 4792 + 10 * role;
    op.I16(base, r.serialPorts[role].port);
    op.I32(base + 2, r.serialPorts[role].speed);
    op.Byte(base + 6, r.serialPorts[role].dataBits);
    op.Byte(base + 7, r.serialPorts[role].parity);
    op.Byte(base + 8, r.serialPorts[role].stopBits);
    // base + 9 is reserved and carried.
  }
  op.I16(4892, r.trackWxStations);
  op.I16(4894, r.reserved4894);
  op.I16(4896, r.pressureOffset);
  op.Byte(4898, r.hspHf);
  op.Byte(4899, r.hspVhf);
  op.Byte(4900, r.picoGpsHf);
  op.Byte(4901, r.picoGpsVhf);
  op.Byte(4902, r.wxAlwaysDisplayed);
  op.I16(4904, r.stationLabelPos);
  op.I16(4906, r.wxStationLabelPos);
  op.Byte(4908, r.wxShowTemp);
  op.Byte(4909, r.wxShowWind);
  op.Byte(4910, r.wxShowRain);
  op.Byte(4911, r.wxShowBaro);
  op.Byte(4912, r.wxShowHumid);
  op.Byte(4913, r.wxShowAge);
  op.Byte(4914, r.wxShowError);
  op.Byte(4915, r.stationShowAge);
  op.Byte(4916, r.stationShowError);
  op.Byte(4917, r.alwaysCapGrid);
  op.Byte(4918, r.alwaysGridSquares);
  op.Byte(4919, r.mapBackgroundSet);
  op.Byte(4920, r.mapTextWhite);
  op.Byte(4921, r.mapTextOpaque);
  op.Byte(4922, r.mapBackground);
  for (std::size_t i = 0; i < 3; ++i) op.I16(4924 + 2 * i, r.mapBackgroundRgb[i]);
  op.Byte(4930, r.filterShowAll);
  op.Byte(4931, r.filterSecond);
  op.Byte(4932, r.filterThird);
  op.Byte(4933, r.filterTrackedOnly);
  op.Byte(4934, r.filterWeatherOnly);
  op.Byte(4935, r.filterDirectOnly);
  op.Byte(4937, r.reserved4937);
  op.Byte(4938, r.mapOption8);
  op.Byte(4962, r.announceNewStation);
  op.Byte(4963, r.reserved4963);
  op.Byte(4964, r.announceNewMail);
  op.Byte(4965, r.announceBulletins);
  op.Byte(4966, r.announceAnnouncements);
  op.Byte(4967, r.soundEnabled);
  op.Byte(4969, r.announceBandOpening);
  op.Byte(4970, r.wxShowDewPoint);
  op.I16(4972, r.masterMode);
  op.I16(4974, r.globalLabelColour);
  op.I16(4976, r.dosMapLabelColour);
  op.Text(5036, kOwnStateFieldSize, r.ownState);
  op.Text(5039, kOwnCountyFieldSize, r.ownCounty);
  op.Text(5063, kOwnCityFieldSize, r.ownCity);
  op.Char(5087, r.symbolTable);
  op.I16(5088, r.labelFontSize);
  op.I16(5090, r.callFontSize);
  op.Text(5092, kNwsStationFieldSize, r.nearestNwsStation);
  op.Byte(5108, r.mapButtons);
  op.Byte(5109, r.metricUnits);
  op.I16(5144, r.tncModel);
  op.Byte(5213, r.startupQuiet1);
  op.Byte(5216, r.reserved5216);
  op.Byte(5220, r.startupQuiet2);
  op.Byte(5221, r.startupQuiet3);
  op.Byte(6120, r.autoAnswer);
  op.Text(6121, kAutoAnswerTextFieldSize, r.autoAnswerText);
  op.I32(6202, r.formatNumber);
  op.I16(7228, r.tail);
}

}  // namespace

SettingsImage EncodeSettingsRecord(const SettingsRecord& record) {
  SettingsImage image = record.carried;
  Encoder encoder{image};
  VisitFields(encoder, record);
  return image;
}

SettingsRecord DecodeSettingsRecord(std::span<const std::uint8_t, kSettingsRecordSize> image) {
  SettingsRecord record;
  std::copy(image.begin(), image.end(), record.carried.begin());
  Decoder decoder{image};
  VisitFields(decoder, record);
  return record;
}

int WriterVersionNumber(const SettingsRecord& record) {
  return record.writerVersion[0] * 100 + record.writerVersion[1] * 10 + record.writerVersion[2];
}

}  // namespace korvane
