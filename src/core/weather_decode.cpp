#include "core/weather_decode.hpp"

#include <cstdint>

#include "core/decoder_handoffs.hpp"
#include "core/field_numbers.hpp"
#include "core/ultimeter_record.hpp"
#include "core/weather_history.hpp"
#include "core/weather_store.hpp"

namespace korvane {

namespace {

constexpr std::size_t kTypeLength = 3;
constexpr std::int16_t kPressureHundredsBelow = 800;
constexpr std::int16_t kPressureThousands = 10000;


// A three-character number of the comment's wind fields, every character
// taken by its low four bits; dots or spaces (or a cut field) are no value.
std::int16_t WindField(std::string_view comment, std::size_t pos) {
  if (pos >= comment.size() || comment.size() - pos < 3) return 0;
  const std::string_view text = comment.substr(pos, 3);
  if (IsBlankValue(text)) return 0;
  return static_cast<std::int16_t>(LowBitsDigit(text, 0) * 100 + LowBitsDigit(text, 1) * 10 +
                                   LowBitsDigit(text, 2));
}

// One coded value: the characters among digits, "-" and "." after a code
// (at most 15), read as a decimal number as they are scanned. A value of
// dots only is no value.
struct CodedValue {
  std::size_t end = 0;
  long long number = 0;
  bool blank = false;  // dots only: no value, never a number
};

CodedValue ScanValue(std::string_view s, std::size_t at) {
  constexpr long long kCap = 10'000'000'000LL;  // beyond every clamp below
  const std::size_t last = s.size() - at < kWeatherValueLength ? s.size() : at + kWeatherValueLength;
  CodedValue v;
  bool negative = false;
  bool inNumber = true;
  bool dotsOnly = true;
  std::size_t i = at;
  for (; i < last; ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      dotsOnly = false;
      if (inNumber && v.number < kCap) v.number = v.number * 10 + (c - '0');
    } else if (c == '-') {
      dotsOnly = false;
      if (i == at) {
        negative = true;
      } else {
        inNumber = false;
      }
    } else if (c == '.') {
      inNumber = false;
    } else {
      break;
    }
  }
  v.end = i;
  v.blank = dotsOnly && i > at;
  if (v.blank) v.number = 0;
  if (negative) v.number = -v.number;
  return v;
}

std::int16_t Saturate16(long long value) {
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<std::int16_t>(value);
}

// Two digits at `pos` as a number (hour and minute columns).
int TwoDigits(std::string_view field, std::size_t pos) {
  if (pos + 2 > field.size()) return 0;
  const char a = field[pos];
  const char b = field[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

// The number in one fixed column of `width` characters: a column of spaces
// is no value and never reads the number of the next column.
std::int16_t Column(std::string_view field, std::size_t pos, std::size_t width) {
  if (pos >= field.size()) return 0;
  return ReadNumberAt(field.substr(pos, width), 0);
}

char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// The characters of a weather field's value after its code letter, as
// stations send them, or 0 for a character that is no weather code. The
// width is how many spaces make its no-value filler.
std::size_t WeatherFieldWidth(char code) {
  switch (code) {
    case 'c':  // wind direction and speed given as fields
    case 's':  // wind speed, or snow in the last 24 hours
    case 'g':
    case 'G':
    case 't':
    case 'T':
    case 'r':
    case 'R':
    case 'p':
    case 'P':
    case 'L':  // luminosity below 1000 W/m2
    case 'l':  // luminosity of 1000 W/m2 and more
    case '#':  // the raw rain counter
      return 3;
    case 'h':
    case 'H':
      return 2;
    case 'b':
    case 'B':
      return 5;
    default:
      return 0;
  }
}

}  // namespace

std::optional<CommentWeather> ParseCommentWeather(std::string_view comment) {
  if (At(comment, 3) != '/') return std::nullopt;
  CommentWeather w;
  w.sample.windDirection = WindField(comment, 0);
  w.sample.windSpeed = WindField(comment, 4);

  // The fields after the wind: a code and its digits (or its no-value
  // filler), one after the other. The first character that is no known
  // code, or a code without digits or filler, ends the weather: the rest is
  // comment text ("XRSW", "/type 3"), never a value.
  std::size_t i = 7;
  while (i < comment.size() && !w.stationType) {
    if (comment[i] == '/') {
      ++i;
      if (i >= comment.size()) break;
    }
    const std::size_t codeAt = i;
    const char code = comment[i++];
    switch (code) {
      case 'j':
        w.platformJ = true;
        [[fallthrough]];
      case '+':
      case 'a':
      case 'd':
      case 'e':
      case 'k':
      case 'm':
      case 'x':
        w.stationType = std::string(comment.substr(i, kTypeLength));
        continue;
      case 'D':
      case 'U':
        w.stationType = std::string(comment.substr(codeAt, kTypeLength));
        continue;
      case 'A': {
        if (At(comment, i) != '=') return w;  // no altitude: comment text
        const CodedValue value = ScanValue(comment, i + 1);
        if (value.end == i + 1) return w;
        i = value.end;
        w.altitude = static_cast<std::int32_t>(
            value.number > INT32_MAX ? INT32_MAX : value.number < INT32_MIN ? INT32_MIN : value.number);
        continue;
      }
      default:
        break;
    }
    const std::size_t width = WeatherFieldWidth(code);
    if (width == 0) break;  // no weather code: the comment begins here
    CodedValue value;
    if (comment.size() - i >= width && IsBlankValue(comment.substr(i, width))) {
      // A whole field of dots or spaces ("g...", "g   ") is no value.
      value.end = i + width;
      while (value.end < comment.size() && comment[value.end] == '.') ++value.end;
      value.blank = true;
    } else if (At(comment, i) == ' ') {
      break;  // a space is filler only for a whole field of them
    } else {
      value = ScanValue(comment, i);
      if (value.end == i) break;  // a code without digits: comment text
    }
    const std::size_t valueLength = value.end - i;
    i = value.end;
    if (value.blank) continue;  // no value: the field stays 0
    switch (code) {
      case 'T':
      case 't':
        w.sample.temperature = Saturate16(value.number);
        break;
      case 'R':
      case 'r':
        w.sample.rainLastHour = Saturate16(value.number);
        break;
      case 'p':
        w.sample.rain24Hours = Saturate16(value.number);
        break;
      case 'P':
        w.sample.rainSinceMidnight = Saturate16(value.number);
        break;
      case 'G':
      case 'g':
        w.sample.windGust = Saturate16(value.number);
        break;
      case 'H':
      case 'h':
        // Two digits of percent; "00" is 100 %.
        w.sample.humidity = Saturate16(value.number == 0 ? 100 : value.number);
        break;
      case 'B':
      case 'b': {
        long long pressure = value.number;
        if (valueLength == 3) pressure *= 10;
        if (pressure < kPressureHundredsBelow) pressure += kPressureThousands;
        w.sample.pressure = Saturate16(pressure);
        break;
      }
      default:
        break;  // wind in the field list, luminosity, snow, the raw rain counter: read past
    }
  }
  return w;
}

std::optional<StormReport> ParseStormReport(std::string_view comment) {
  if (At(comment, 3) != '/' || At(comment, 7) != '/' || At(comment, 10) != '/' ||
      At(comment, 14) != '^' || At(comment, 18) != '/' || At(comment, 22) != '>') {
    return std::nullopt;
  }
  StormReport s;
  s.course = ReadNumberAt(comment, 0);
  s.speed = ReadNumberAt(comment, 4);
  s.stormType = static_cast<std::int16_t>((static_cast<unsigned char>(comment[8]) << 8) |
                                          static_cast<unsigned char>(comment[9]));
  s.wind = ReadNumberAt(comment, 11);
  s.gust = ReadNumberAt(comment, 15);
  if (comment.substr(19, 3) == ",,,") {
    s.pressure = 0;
  } else {
    s.pressure = ReadNumberAt(comment, 19);
    if (s.pressure < 200) s.pressure = static_cast<std::int16_t>(s.pressure + 1000);
  }
  s.radii[0] = ReadNumberAt(comment, 23);
  s.radii[1] = ReadNumberAt(comment, 27);
  if (At(comment, 30) == '%') {
    s.thirdRadius = true;
    s.radii[2] = ReadNumberAt(comment, 31);
    if (comment.size() > 34) s.text = std::string(comment.substr(34, 12));
  }
  return s;
}

std::optional<BracketWeather> ParseBracketWeather(std::string_view field) {
  constexpr std::size_t kPressureColumn = 41;
  constexpr std::size_t kTypeColumn = 47;
  constexpr std::size_t kTypeCharacters = 4;
  if (field.size() <= kPressureColumn) return std::nullopt;
  BracketWeather b;
  b.minuteOfDay = TwoDigits(field, 5) * 60 + TwoDigits(field, 7);
  b.sample.windDirection = Column(field, 10, 4);
  b.sample.windSpeed = Column(field, 14, 4);
  b.sample.windGust = Column(field, 18, 4);
  b.sample.temperature = Column(field, 22, 4);
  b.sample.rainLastHour = Column(field, 26, 4);
  b.sample.rain24Hours = Column(field, 30, 4);
  b.sample.rainSinceMidnight = Column(field, 34, 4);
  b.sample.humidity = Column(field, 38, 3);
  b.sample.pressure = Column(field, kPressureColumn, kTypeColumn - kPressureColumn);
  if (field.size() > kTypeColumn) b.stationType = std::string(field.substr(kTypeColumn, kTypeCharacters));
  return b;
}

}  // namespace korvane

// ---------------------------------------------------------------------------
// The hand-offs: storing what the parsers read in the station.

namespace korvane {

namespace {

constexpr std::size_t kShortWeatherShortest = 14;
constexpr std::size_t kShortWeatherLongest = 17;

WeatherAlarmLimits AlarmLimits(const ReceptionSettings& s) {
  return {s.lowTempAlarm, s.highTempAlarm, s.highWindAlarm, s.deltaTempAlarm};
}

// Alarm sounds only for stations inside the "WX Alarm Radius".
AlarmMessages AlarmsWithin(std::int32_t distance, const ReceptionSettings& s) {
  return distance > 0 && distance < s.wxAlarmRadiusMiles ? AlarmMessages::Yes : AlarmMessages::No;
}

void StoreSampleAndHistory(PacketContext& packet, Station& station, const WeatherSample& sample,
                           AlarmMessages messages, std::int32_t minuteOfDay, ApplyUtcOffset apply) {
  const ReceptionSettings& s = packet.settings();
  StoreWeatherSample(station, sample, packet.now(), messages, AlarmLimits(s), packet.effects());
  StoreWeatherHistory(station, minuteOfDay, apply, s.utcOffsetHours, s.weatherHistory,
                      packet.state().nowRecord);
}

// A raw weather-station string relayed by its owner: the weather-station
// symbol, and the values when its reader could read them.
void ReadRawWeather(PacketContext& packet, std::string_view type, const std::optional<WeatherSample>& sample) {
  if (!packet.hasStation()) return;
  DecodedReport& r = packet.report;
  r.symbolTable = '/';
  r.symbolCode = kWeatherStationSymbol;
  r.record.symbolTable = '/';
  r.record.symbolCode = kWeatherStationSymbol;
  WeatherReading reading;
  reading.form = WeatherForm::Raw;
  reading.sample = sample;
  reading.stationType = FixedText<4>(type);
  r.record.weather = reading;
}

}  // namespace

WeatherReading CommentWeatherReading(const CommentWeather& weather, std::int32_t minuteOfDay) {
  WeatherReading reading;
  reading.form = WeatherForm::Comment;
  reading.sample = weather.sample;
  if (weather.stationType) reading.stationType = FixedText<4>(*weather.stationType);
  reading.minuteOfDay = minuteOfDay;
  reading.altitude = weather.altitude;
  reading.platformJ = weather.platformJ;
  return reading;
}

void StoreWeatherReading(PacketContext& packet, Station& station, const WeatherReading& reading,
                         std::int32_t distance) {
  if (reading.stationType) station.weatherStationType = *reading.stationType;  // four characters kept as three
  switch (reading.form) {
    case WeatherForm::Raw:
      if (!reading.sample) return;  // a record its reader cannot read stores nothing
      StoreSampleAndHistory(packet, station, *reading.sample, AlarmMessages::No, kCurrentMinute,
                            ApplyUtcOffset::No);
      if (station.hasPosition()) packet.report.redrawFlag = true;
      return;
    case WeatherForm::Bracket:
      if (!reading.sample) return;
      StoreSampleAndHistory(packet, station, *reading.sample, AlarmsWithin(distance, packet.settings()),
                            reading.minuteOfDay, ApplyUtcOffset::Yes);
      return;
    case WeatherForm::Comment: {
      if (!reading.sample) return;
      packet.report.kind = ReportKind::Weather;  // a position that carries weather
      packet.effects().NoticeListRefresh(list_kind::kWeatherList);
      station.hasWeather = 1;
      if (reading.altitude) station.altitude = *reading.altitude;
      if (reading.platformJ) station.platformCode = kPlatformCodeJ;
      const std::uint16_t alarmsBefore = station.weatherAlarmCount;
      StoreSampleAndHistory(packet, station, *reading.sample, AlarmsWithin(distance, packet.settings()),
                            reading.minuteOfDay, ApplyUtcOffset::Yes);
      // The station update stores the report's symbol after this; an alarm's
      // symbol must survive it.
      if (station.weatherAlarmCount != alarmsBefore) packet.report.symbolCode = kWeatherAlarmSymbol;
      return;
    }
  }
}

void DecodePositionCommentWeather(PacketContext& packet, std::string_view comment,
                                  std::int32_t reportDistance) {
  if (!packet.hasStation()) return;
  const auto weather = ParseCommentWeather(comment);
  if (!weather) return;
  StoreWeatherReading(packet, packet.station(), CommentWeatherReading(*weather, packet.report.minuteOfDay),
                      reportDistance);
}

void DecodeStormReport(PacketContext& packet, std::string_view comment) {
  if (!packet.hasStation()) return;
  const auto storm = ParseStormReport(comment);
  if (!storm) return;
  Station& station = packet.station();
  packet.report.kind = ReportKind::Weather;
  station.course = storm->course;
  station.speed = storm->speed;
  station.stormType = storm->stormType;
  station.stormWind = storm->wind;
  station.stormGust = storm->gust;
  station.pressure = storm->pressure;
  station.stormRadii[0] = storm->radii[0];
  station.stormRadii[1] = storm->radii[1];
  if (storm->thirdRadius) {
    station.stormRadii[2] = storm->radii[2];
    // Twelve characters on the air; the station's storm text keeps what
    // its field holds and is never written past it.
    station.stormText = storm->text.value_or(std::string());
  }
  station.stormTime = packet.now();
  station.hasWeather = 1;
  packet.effects().NoticeListRefresh(list_kind::kWeatherList);
}

void DecodeBracketWeather(PacketContext& packet) {
  if (!packet.hasStation()) return;
  const auto bracket = ParseBracketWeather(packet.information);
  if (!bracket) return;
  WeatherReading reading;
  reading.form = WeatherForm::Bracket;
  reading.sample = bracket->sample;
  reading.stationType = FixedText<4>(std::string_view(bracket->stationType));
  reading.minuteOfDay = bracket->minuteOfDay;
  packet.report.record.weather = reading;
}

void DecodeBangWeather(PacketContext& packet) {
  ReadRawWeather(packet, "U2k", ReadUltimeter2000Record(packet.information));
}

void DecodeUltimeterWeather(PacketContext& packet) {
  ReadRawWeather(packet, "U2k", ReadUltimeter2000Record(packet.information));
}

void DecodeShortWeather(PacketContext& packet) {
  const std::size_t n = packet.information.size();
  if (n < kShortWeatherShortest || n > kShortWeatherLongest) return;
  ReadRawWeather(packet, "UII", ReadUltimeterIIRecord(packet.information));
}

}  // namespace korvane
