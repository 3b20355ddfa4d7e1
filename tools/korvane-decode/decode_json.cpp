#include "decode_json.hpp"

#include <cstdio>

#include "core/comment_telemetry.hpp"
#include "core/coordinates.hpp"
#include "core/mic_e.hpp"
#include "core/queries.hpp"
#include "core/shelter_report.hpp"
#include "core/telemetry.hpp"
#include "core/not_decoded.hpp"
#include "core/report_kind.hpp"
#include "platform/four_char_code.hpp"

namespace korvane::decode {

namespace {

// Length of the valid UTF-8 sequence at p (1..4), or 0 when invalid.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  unsigned int min = 0;
  unsigned int cp = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2; cp = c & 0x1F; min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3; cp = c & 0x0F; min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4; cp = c & 0x07; min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

void AppendEscapedByte(std::string& out, unsigned char c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
  out += buffer;
}

void Key(std::string& out, std::string_view name) {
  out += ",\"";
  out += name;
  out += "\":";
}

void Number(std::string& out, std::string_view name, long long value) {
  Key(out, name);
  out += std::to_string(value);
}

void Text(std::string& out, std::string_view name, std::string_view value) {
  Key(out, name);
  AppendJsonString(out, value);
}

void Char(std::string& out, std::string_view name, char value) {
  Text(out, name, std::string_view(&value, 1));
}

void Degrees(std::string& out, std::string_view name, double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  Key(out, name);
  out += buffer;
}


// ---------------------------------------------------------------------------
// What the Mic-E, object, status, telemetry, query and weather decoders
// stored, in the units the station record keeps.

void Numbers(std::string& out, std::string_view name, const std::int16_t* values, std::size_t n) {
  Key(out, name);
  out += '[';
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  out += ']';
}

void FirstNumber(std::string& out, std::string_view name, long long value) {
  out += '"';
  out += name;
  out += "\":";
  out += std::to_string(value);
}

// Weather: degrees, miles per hour, whole degrees F, hundredths of an inch,
// tenths of a millibar, percent.
void AppendWeather(std::string& out, const Station& s) {
  Key(out, "wx");
  out += '{';
  FirstNumber(out, "wind_dir_deg", s.windDirection);
  Number(out, "wind_mph", s.windSpeed);
  Number(out, "gust_mph", s.windGust);
  Number(out, "temp_f", s.temperature);
  Number(out, "rain_1h_hundredths_in", s.rain[0]);
  Number(out, "rain_24h_hundredths_in", s.rain[1]);
  Number(out, "rain_midnight_hundredths_in", s.rain[2]);
  Number(out, "pressure_tenths_mb", s.pressure);
  Number(out, "humidity_pct", s.humidity);
  if (!s.weatherStationType.empty()) Text(out, "station_type", s.weatherStationType.view());
  Number(out, "alarms", s.weatherAlarmCount);
  out += '}';
}

void AppendStorm(std::string& out, const Station& s) {
  Key(out, "storm");
  out += '{';
  const char type[2] = {static_cast<char>((s.stormType >> 8) & 0xFF), static_cast<char>(s.stormType & 0xFF)};
  out += "\"type\":";
  AppendJsonString(out, std::string_view(type, 2));
  Number(out, "wind", s.stormWind);
  Number(out, "gust", s.stormGust);
  Number(out, "pressure_mb", s.pressure);
  Numbers(out, "radii", s.stormRadii.data(), s.stormRadii.size());
  if (!s.stormText.empty()) Text(out, "text", s.stormText.view());
  out += '}';
}

void AppendShelter(std::string& out, const Station& s) {
  if (s.buffers.shelterData.empty()) return;
  const ShelterValues v = ReadShelterData(s.buffers.shelterData);
  Numbers(out, "shelter", v.data(), v.size());
}

void AppendDecoderFields(std::string& out, const LineOutcome& outcome, const StationTable& stations) {
  if (!stations.ValidIndex(outcome.stationIndex)) return;
  const Station& s = stations[outcome.stationIndex];
  const std::string_view info = outcome.header.information.view();
  switch (outcome.kind) {
    case ReportKind::Weather:
      // Stored by this packet when stamped with its time.
      if (s.hasWeather && s.weatherTime == s.lastHeard) AppendWeather(out, s);
      if (s.stormTime != 0 && s.stormTime == s.lastHeard) AppendStorm(out, s);
      break;
    case ReportKind::Telemetry: {
      const auto report = ReadTelemetryReport(info);
      const TelemetryText text = report ? report->text : ParseTelemetryText(info);
      const TelemetryRecord r = ReadTelemetryRecord(s.buffers.telemetry, kCurrentTelemetrySet + (text.sequence & 0xFF));
      Key(out, "telemetry");
      out += '{';
      FirstNumber(out, "sequence", r.sequence);
      Numbers(out, "analog", r.analog.data(), r.analog.size());
      std::string digital;
      for (char c : r.digital) {
        if (c != 0) digital += c;
      }
      Text(out, "digital", digital);
      out += '}';
      break;
    }
    case ReportKind::MicE:
      if (const auto m = DecodeMicEFields(outcome.header.destination.view(), info)) {
        Number(out, "course", m->course);
        Number(out, "speed", m->speed);
        Number(out, "mic_e_status", m->status);
        Text(out, "mic_e_status_name", MicEStatusName(m->status));
        if (m->statusText) Text(out, "status", *m->statusText);
        if (m->telemetry) {
          Key(out, "telemetry");
          out += '{';
          out += "\"channels\":[";
          for (std::size_t i = 0; i < m->telemetry->size(); ++i) {
            if (i > 0) out += ',';
            out += std::to_string((*m->telemetry)[i]);
          }
          out += "]}";
        }
      }
      break;
    case ReportKind::Status:
      Text(out, "status", s.statusText.view());
      break;
    case ReportKind::Capabilities:
      Text(out, "capabilities", s.capabilitiesText.view());
      break;
    case ReportKind::Shelter:
      AppendShelter(out, s);
      break;
    case ReportKind::Query:
      Text(out, "query", ParseGeneralQuery(info).key);
      break;
    case ReportKind::Object: {
      const int object = FindObjectStation(stations, outcome.report.objectName.view());
      Number(out, "object_station", object);
      if (object >= 0) {
        const Station& o = stations[object];
        if (o.objectState != 0) Char(out, "object_state", o.objectState);
        if (o.hasPosition()) {
          Degrees(out, "object_lat", LatitudeFromY(o.latitude));
          Degrees(out, "object_lon", LongitudeFromX(o.longitude));
        }
        if (o.hasWeather) AppendWeather(out, o);
      }
      break;
    }
    default:
      break;
  }
}
}  // namespace

void AppendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20 || c == 0x7F) {
      AppendEscapedByte(out, c);
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t n = Utf8SequenceLength(s, i); n > 0) {
      out.append(s.data() + i, n);
      i += n;
    } else {
      AppendEscapedByte(out, c);
      ++i;
    }
  }
  out += '"';
}

void AppendLineJson(std::string& out, std::uint64_t lineNumber, const LineOutcome& outcome,
                    const StationTable* stations) {
  out += "{\"line\":";
  out += std::to_string(lineNumber);
  const PacketHeader& h = outcome.header;
  Text(out, "source", outcome.packet ? h.source.view() : std::string_view{});
  Text(out, "dest", outcome.packet ? h.destination.view() : std::string_view{});
  Key(out, "path");
  out += '[';
  if (outcome.packet) {
    for (std::size_t i = 0; i < h.storedDigipeaters; ++i) {
      if (i > 0) out += ',';
      AppendJsonString(out, h.digipeaters[i].view());
    }
  }
  out += ']';
  Text(out, "kind", ReportKindName(outcome.packet ? outcome.kind : ReportKind::None));
  Number(out, "station", outcome.packet ? outcome.stationIndex : kStationTableFull);
  if (outcome.notDecoded != NotDecodedReason::None) Text(out, "not_decoded", NotDecodedName(outcome.notDecoded));
  if (!outcome.packet) {
    out += ",\"packet\":false}";
    return;
  }
  // An object or item shows what its own station update made of it.
  const DecodedReport& r = outcome.objectReported ? outcome.objectReport : outcome.report;
  if (r.positionFlag) {
    Degrees(out, "lat", LatitudeFromY(r.latitude));
    Degrees(out, "lon", LongitudeFromX(r.longitude));
    if (r.positionTextFlag) Number(out, "ambiguity", r.ambiguity);
  }
  if (r.symbolTable != 0) Char(out, "symbol_table", r.symbolTable);
  if (r.symbolCode != 0) Char(out, "symbol_code", r.symbolCode);
  if (r.courseSpeedStored) {
    Number(out, "course", r.course);
    Number(out, "speed", r.speed);
  }
  if (r.altitudeFlag) Number(out, "altitude_ft", r.altitude);
  if (!r.objectName.empty()) Text(out, "object", r.objectName.view());
  if (!r.comment.empty()) Text(out, "comment", r.comment.view());
  if (stations != nullptr) AppendDecoderFields(out, outcome, *stations);
  // The message decoder adds its fields here.
  out += '}';
}

void AppendStationJson(std::string& out, int index, const Station& s) {
  out += "{\"index\":";
  out += std::to_string(index);
  Text(out, "callsign", s.callsign.view());
  Number(out, "status", static_cast<int>(s.status));
  if (s.hasPosition()) {
    Degrees(out, "lat", LatitudeFromY(s.latitude));
    Degrees(out, "lon", LongitudeFromX(s.longitude));
  }
  Number(out, "ambiguity", s.ambiguity);
  if (s.symbolTable != 0) Char(out, "symbol_table", s.symbolTable);
  if (s.symbolCode != 0) Char(out, "symbol_code", s.symbolCode);
  Number(out, "course", s.course);
  Number(out, "speed", s.speed);
  Number(out, "altitude_ft", s.altitude);
  Number(out, "distance", s.distance);
  Number(out, "packets", s.packetsHeard);
  Char(out, "port", s.portCode);
  if (s.softwareCode != 0) Text(out, "software", FourCCText(s.softwareCode));
  Number(out, "version", s.version);
  Number(out, "badge", s.badgeCode);
  Number(out, "via_internet", s.viaInternet);
  if (s.trackFlag == 'T') {
    Number(out, "track_points", s.trackCount);
    Key(out, "track_miles");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", s.trackDistance);
    out += buffer;
  }
  if (!s.phg.empty()) Text(out, "phg", s.phg.view());
  if (!s.state.empty()) Text(out, "state", s.state.view());
  if (!s.county.empty()) Text(out, "county", s.county.view());
  if (!s.city.empty()) Text(out, "city", s.city.view());
  if (!s.positionText.empty()) Text(out, "position_text", s.positionText.view());
  if (!s.statusText.empty()) Text(out, "status_text", s.statusText.view());
  if (!s.capabilitiesText.empty()) Text(out, "capabilities_text", s.capabilitiesText.view());
  if (s.objectState != 0) Char(out, "object_state", s.objectState);
  if (s.badgeCode == badge::kMicE) Number(out, "mic_e_status", s.micEStatus);
  if (s.hasWeather) AppendWeather(out, s);
  if (s.stormTime != 0) AppendStorm(out, s);
  AppendShelter(out, s);
  Number(out, "undecodable", s.undecodableCount);
  out += '}';
}

}  // namespace korvane::decode
