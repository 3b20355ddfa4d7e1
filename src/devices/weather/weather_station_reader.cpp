/*
 * Turns each arrival on the weather port into changes of the shared own weather values. Read picks
 * a path by station type: one-line stations go through a line reader to ReadStoredLine, the binary
 * stations and WeatherMAX first gather bytes or lines until there is enough to parse, and Heathkit
 * and Capricorn change one value per line. The paths that change the weather keep one order: copy
 * the old values, store the new ones, then hand both to AcceptReading. WeatherMaxPollSent must
 * follow each WeatherMAX poll, or the line count runs past the slots and the reply is ignored.
 */
#include "devices/weather/weather_station_reader.hpp"

namespace korvane {

namespace {

constexpr std::string_view kWeatherMaxRefusal = "INVALID COMMAND!  BUFFERS CLEARED";
constexpr std::size_t kUltimeterIILength = 14;
// One less than the 18 bytes of a Davis block, so a scan starts only once a whole block could be
// there.
constexpr std::size_t kDavisHeldAbove = 17;

// substr cuts to what is there, so a line shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// Needs a strictly higher speed, so an equal one keeps the direction and time of the earlier peak:
// after 20, another 20 changes nothing and 21 replaces all three fields.
void RaisePeak(OwnWeatherValues& w, int speed, int direction, ClockSeconds now) {
  if (speed <= w.windPeak) return;
  w.windPeak = ClampToInt16(speed);
  w.windPeakDirection = ClampToInt16(direction);
  w.windPeakTime = now;
}

void StoreExtremeTemperature(OwnWeatherValues& w, int tenths, ClockSeconds now) {
  w.temperature = ClampToInt16(tenths);
  w.temperatureCandidate = w.temperature;
  if (w.temperature < w.temperatureLow) {
    w.temperatureLow = w.temperature;
    w.temperatureLowTime = now;
  }
  if (w.temperature > w.temperatureHigh) {
    w.temperatureHigh = w.temperature;
    w.temperatureHighTime = now;
  }
}

void StoreExtremePressure(OwnWeatherValues& w, int tenths, ClockSeconds now) {
  // Zero or less counts as no pressure and leaves the last value and both extremes as they were.
  if (tenths <= 0) return;
  w.pressure = ClampToInt16(tenths);
  // A low of 0 means none is recorded yet; without that test a positive pressure could not fall
  // below it and the low would stay 0.
  if (w.pressure < w.pressureLow || w.pressureLow == 0) {
    w.pressureLow = w.pressure;
    w.pressureLowTime = now;
  }
  if (w.pressure > w.pressureHigh) {
    w.pressureHigh = w.pressure;
    w.pressureHighTime = now;
  }
}

void StoreExtremeHumidity(OwnWeatherValues& w, int percent) {
  // Dropping values outside 1 to 100 leaves 0 free to mark an unset low: a first 55 becomes the
  // low although it is not below 0.
  if (percent < 1 || percent > 100) return;
  w.humidity = ClampToInt16(percent);
  if (w.humidity > w.humidityHigh) w.humidityHigh = w.humidity;
  if (w.humidity < w.humidityLow || w.humidityLow == 0) w.humidityLow = w.humidity;
}

}  // namespace

std::optional<std::string_view> WeatherStartCommand(int stationType) {
  switch (stationType) {
    case weather_type::kHeathkit: return std::string_view("ATXSA\r");
    case weather_type::kDavis:
    case weather_type::kDavisNoPressure: return kDavisPoll;
    case weather_type::kWeatherMax: return kWeatherMaxPoll;
    default: return std::nullopt;
  }
}

// Restarts the count so that the next line lands in the first slot, and empties the slots so that
// no text of an earlier reply remains.
void WeatherStationReader::WeatherMaxPollSent() {
  weatherMaxCount_ = 0;
  for (std::string& line : weatherMaxLines_) line.clear();
}

// With the Heathkit flag down, the next rain line starts the histories afresh. The WX-200 error
// total is kept.
void WeatherStationReader::ClearHeld() {
  held_.clear();
  WeatherMaxPollSent();
  heathkitRainStarted_ = false;
}

void WeatherStationReader::Hold(std::string_view bytes) {
  for (const char c : bytes) {
    if (held_.size() >= kWeatherRingBytes) held_.clear();  // the count wraps to 0
    held_.push_back(c);
  }
}

void WeatherStationReader::Read(const WeatherStationSettings& settings, std::string_view data, ClockSeconds now) {
  switch (settings.stationType) {
    // For these two types a line serves only to recognise the station; its values are not stored.
    case weather_type::kNone:
    case weather_type::kRainWise: DetectModel(data); return;
    case weather_type::kManual: return;
    case weather_type::kUltimeterII:
      ReadStoredLine(settings, ReadUltimeterIILine(data, settings.rainGaugeFactor), now);
      return;
    case weather_type::kUltimeter2000:
      ReadStoredLine(settings, ReadUltimeter2000Line(data, settings.rainGaugeFactor), now);
      return;
    case weather_type::kHeathkit: ReadHeathkit(settings, data, now); return;
    case weather_type::kDavis:
    case weather_type::kDavisNoPressure: ReadDavis(settings, data, now); return;
    case weather_type::kTexas: ReadStoredLine(settings, ReadTexasLine(data), now); return;
    case weather_type::kWeatherMax: ReadWeatherMax(settings, data, now); return;
    case weather_type::kCapricorn: ReadCapricorn(settings, data, now); return;
    case weather_type::kWx200: ReadWx200(settings, data, now); return;
    default: return;
  }
}

void WeatherStationReader::ReadStoredLine(const WeatherStationSettings& settings,
                                          const std::optional<StationReading>& reading, ClockSeconds now) {
  if (!reading) return;
  // The copy must come before the store, or AcceptReading would get the new values twice and could
  // see no change.
  const OwnWeatherValues before = weather_;
  StoreWeatherReading(weather_, *reading, now, effects_);
  AcceptReading(weather_, before, now, settings, effects_);
}

void WeatherStationReader::DetectModel(std::string_view line) {
  // One leading character counts only together with the exact length of 14; the two-character
  // heads below are accepted at any length.
  if ((StartsWith(line, "#") || StartsWith(line, "*")) && line.size() == kUltimeterIILength) {
    effects_.StationTypeDetected(weather_type::kUltimeterII);
  } else if (StartsWith(line, "!!") || StartsWith(line, "$U") || StartsWith(line, "&C")) {
    effects_.StationTypeDetected(weather_type::kUltimeter2000);
  }
}

void WeatherStationReader::ReadDavis(const WeatherStationSettings& settings, std::string_view bytes,
                                     ClockSeconds now) {
  Hold(bytes);
  if (held_.size() <= kDavisHeldAbove) return;
  const std::vector<DavisBlock> blocks = ScanDavisBlocks(held_);
  if (blocks.empty()) return;  // no block decoded: the weather is not refreshed
  // Reached only after a decoded block, so a block split over two arrivals can still be completed:
  // 10 bytes, then 8, make the 18 a scan needs.
  held_.clear();
  for (const DavisBlock& block : blocks) {
    // The last temperature is read inside the loop, so a block without a usable one falls back on
    // the store as the blocks before it left it.
    StationReading reading = DavisReading(block, settings.pressureOffset, weather_.temperature);
    if (settings.stationType == weather_type::kDavisNoPressure) reading.pressure = 0;
    ReadStoredLine(settings, reading, now);
  }
}

void WeatherStationReader::ReadWx200(const WeatherStationSettings& settings, std::string_view bytes,
                                     ClockSeconds now) {
  Hold(bytes);
  if (held_.size() <= kWx200ParseAbove) return;
  const Wx200Result result = ReadWx200Records(held_, settings.pressureOffset);
  held_.clear();
  // Errors add up even when no record was good; the reading is then empty and ReadStoredLine
  // leaves the weather alone.
  wx200Errors_ += result.errors;
  ReadStoredLine(settings, result.reading, now);
}

void WeatherStationReader::ReadWeatherMax(const WeatherStationSettings& settings, std::string_view line,
                                          ClockSeconds now) {
  // A refusal is not a data line: it restarts the count, so the next line is taken as the first of
  // a reply.
  if (line == kWeatherMaxRefusal) {
    weatherMaxCount_ = 0;
    return;
  }
  ++weatherMaxCount_;
  // Lines past the fourteenth are ignored until the count is set back to 0.
  if (weatherMaxCount_ < 1 || weatherMaxCount_ > static_cast<int>(kWeatherMaxLines)) return;
  const auto index = static_cast<std::size_t>(weatherMaxCount_ - 1);
  const std::size_t slot = index + 1 == kWeatherMaxLines ? kWeatherMaxLastSlot : kWeatherMaxSlot;
  weatherMaxLines_[index] = std::string(line.substr(0, slot));
  if (index + 1 == kWeatherMaxLines) ReadStoredLine(settings, ReadWeatherMaxLines(weatherMaxLines_), now);
}

void WeatherStationReader::ReadHeathkit(const WeatherStationSettings& settings, std::string_view line,
                                        ClockSeconds now) {
  const std::optional<HeathkitReading> r = ReadHeathkitLine(line);
  if (!r) return;
  // A line changes only what it names and the rest keeps its last values, so the weather builds up
  // over several lines.
  const OwnWeatherValues before = weather_;
  OwnWeatherValues& w = weather_;
  switch (r->value) {
    case HeathkitValue::Barometer: StoreExtremePressure(w, r->amount, now); break;
    case HeathkitValue::Humidity: StoreExtremeHumidity(w, r->amount); break;
    case HeathkitValue::InsideHumidity:
      if (r->amount >= 1 && r->amount <= 100) w.insideHumidity = ClampToInt16(r->amount);
      break;
    case HeathkitValue::Temperature: StoreExtremeTemperature(w, r->amount, now); break;
    case HeathkitValue::InsideTemperature: w.insideTemperature = ClampToInt16(r->amount); break;
    case HeathkitValue::Gust:
      RaisePeak(w, r->amount, r->direction, now);
      w.gust = ClampToInt16(r->amount);
      w.gustDirection = ClampToInt16(r->direction);
      break;
    case HeathkitValue::Wind:
      RaisePeak(w, r->amount, r->direction, now);
      w.windSpeed = ClampToInt16(r->amount);
      w.windDirection = ClampToInt16(r->direction);
      break;
    case HeathkitValue::Rain: {
      const std::int16_t counter = ClampToInt16(r->amount);
      if (!heathkitRainStarted_) {
        // The first counter only starts the count (and the histories).
        heathkitRainStarted_ = true;
        // With both histories filled by the first counter the differences below come to 0: a gauge
        // already standing at 512 shows no rain until it moves on.
        w.rainPerMinute.fill(counter);
        w.rainPerHour.fill(counter);
        w.historiesStarted = true;
      } else if (counter > w.rainCounter) {
        effects_.SetWeatherNow(WeatherNowPorts::HfVhfTcpIp);
        w.rainStartTime = now;
        // Needs the old rainCounter, which is overwritten just below. With 100 stored and 104
        // received, 4 is added.
        w.rainFiveMinutes = ClampToInt16(static_cast<long long>(w.rainFiveMinutes) + counter - w.rainCounter);
      }
      w.rainCounter = counter;
      w.rainPerMinute.back() = counter;
      w.rainPerHour.back() = counter;
      // Rain over a span is the counter less the value at the front of its history: 104 with 100
      // in front gives 4.
      w.rainLastHour = ClampToInt16(static_cast<long long>(counter) - w.rainPerMinute.front());
      w.rain24Hours = ClampToInt16(static_cast<long long>(counter) - w.rainPerHour.front());
      // A negative midnight counter means none was taken, and gives 0 instead of a difference.
      w.rainSinceMidnight =
          w.rainCounterAtMidnight < 0 ? 0 : ClampToInt16(static_cast<long long>(counter) - w.rainCounterAtMidnight);
      break;
    }
  }
  AcceptReading(w, before, now, settings, effects_);
}

void WeatherStationReader::ReadCapricorn(const WeatherStationSettings& settings, std::string_view line,
                                         ClockSeconds now) {
  const std::optional<CapricornReading> r = ReadCapricornLine(line);
  if (!r) return;
  const OwnWeatherValues before = weather_;
  OwnWeatherValues& w = weather_;
  switch (r->value) {
    case CapricornValue::InsideTemperature: w.insideTemperature = ClampToInt16(r->amount); break;
    case CapricornValue::OutsideTemperature: StoreExtremeTemperature(w, r->amount, now); break;
    case CapricornValue::WindDirection: w.windDirection = ClampToInt16(r->amount); break;
    case CapricornValue::WindSpeed:
      w.windSpeed = ClampToInt16(r->amount);
      // Direction comes on a line of its own, so a new peak takes the last one stored: 270, then a
      // speed of 25 above the old peak, gives 25 from 270.
      RaisePeak(w, r->amount, w.windDirection, now);
      break;
    case CapricornValue::HighWindSpeed: w.gust = ClampToInt16(r->amount); break;
    case CapricornValue::Barometer: StoreExtremePressure(w, r->amount, now); break;
    case CapricornValue::Humidity: StoreExtremeHumidity(w, r->amount); break;
  }
  AcceptReading(w, before, now, settings, effects_);
}

}  // namespace korvane
