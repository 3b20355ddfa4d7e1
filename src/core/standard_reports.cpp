#include "core/standard_reports.hpp"

#include <cstdio>
#include <string>

#include "core/comment_telemetry.hpp"
#include "core/compressed_position.hpp"
#include "core/coordinates.hpp"
#include "core/dao.hpp"
#include "core/decoder_handoffs.hpp"
#include "core/field_numbers.hpp"
#include "core/position_text.hpp"
#include "core/report_fields.hpp"
#include "core/telemetry.hpp"
#include "core/weather_decode.hpp"

namespace korvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Digits(std::string_view t, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) v = v * 10 + (t[at + i] - '0');
  return v;
}

bool IsWeatherSymbol(unsigned char code) {
  return code == 'W' || code == '_' || code == ('W' | 0x80) || code == ('_' | 0x80);
}

// Degrees, minutes and hundredths of a text coordinate with all digits in
// place (no ambiguity), or false.
bool ReadExact(std::string_view t, std::size_t degreeDigits, int& degrees, int& minutes, int& hundredths) {
  if (t.size() < degreeDigits + 6) return false;
  for (std::size_t i = 0; i < degreeDigits + 5; ++i) {
    if (i == degreeDigits + 2) {
      if (t[i] != '.') return false;
    } else if (!IsDigit(t[i])) {
      return false;
    }
  }
  degrees = Digits(t, 0, degreeDigits);
  minutes = Digits(t, degreeDigits, 2);
  hundredths = Digits(t, degreeDigits + 3, 2);
  return true;
}

void ReplaceComment(DecodedReport& report, std::string_view text) {
  const std::string copy(text);  // the text may lie inside the comment itself
  report.comment = copy;
}

}  // namespace

bool ReadStandardCompressed(PacketContext& packet, std::size_t offset, char reportType) {
  const std::string_view info = packet.information;
  const auto p = ReadCompressedPosition(info, offset);
  if (!p) return false;
  DecodedReport& r = packet.report;
  r.longitude = p->x;
  r.latitude = p->y;
  r.symbolTable = p->symbolTable;
  r.symbolCode = p->symbolCode;
  r.reportType = reportType;
  // Base-91 digits of "{" reach a little past 180 degrees east and the South
  // Pole: read, but no place on the earth.
  r.positionFlag = p->x >= 0 && p->x <= kXMax && p->y >= 0 && p->y <= kYMax;
  if (!r.positionFlag) r.notDecoded = NotDecodedReason::ImpossiblePosition;
  r.compressedPosition = true;
  const std::size_t after = offset + p->length;
  r.comment = after < info.size() ? info.substr(after, kCommentLength) : std::string_view{};
  switch (p->extra) {
    case CompressedExtra::CourseSpeed:
      if (!IsWeatherSymbol(static_cast<unsigned char>(p->symbolCode))) {
        r.courseSpeedFlag = true;
        r.course = p->course;
        r.speed = p->speed;
      } else {
        r.course = p->course;  // the wind of a weather report, read by its comment
        r.speed = p->speed;
      }
      break;
    case CompressedExtra::Altitude:
      r.altitudeFlag = true;
      r.altitude = p->altitudeFeet;
      break;
    case CompressedExtra::Range:
    case CompressedExtra::None:
      break;
  }
  return true;
}

std::string_view StoreCommentTelemetry(PacketContext& packet, Station& station, std::string_view comment,
                                       std::string& storage) {
  const auto t = FindCommentTelemetry(comment);
  if (!t) return comment;
  StoreTelemetrySet(station.buffers.telemetry, TelemetryTextFrom(*t), packet.now(), station.altitude);
  packet.effects().NoticeListRefresh(list_kind::kTelemetry);
  storage = CommentWithoutTelemetry(comment, *t);
  return storage;
}

void ApplyCommentExtensions(PacketContext& packet, Station& station) {
  DecodedReport& r = packet.report;
  const std::string_view comment = r.comment.view();
  // Most comments carry neither: no copy for them.
  if (comment.find('!') == std::string_view::npos && comment.find('|') == std::string_view::npos) return;
  std::string text(comment);
  bool changed = false;
  if (const auto dao = FindDao(text)) {
    int latD, latM, latH, lonD, lonM, lonH;
    if (r.ambiguity == 0 && ReadExact(r.latitudeText.view(), 2, latD, latM, latH) &&
        ReadExact(r.longitudeText.view(), 3, lonD, lonM, lonH)) {
      const std::int32_t ty = ExactUnits(latD, latM, latH, dao->latitudeExtra);
      const std::int32_t tx = ExactUnits(lonD, lonM, lonH, dao->longitudeExtra);
      const char ns = r.latitudeText.at(7), ew = r.longitudeText.at(8);
      r.latitude = (ns == 'N' || ns == 'n') ? kYAtEquator - ty : kYAtEquator + ty;
      r.longitude = (ew == 'W' || ew == 'w') ? kXAtGreenwich - tx : kXAtGreenwich + tx;
    }
    text = CommentWithoutDao(text, *dao);
    changed = true;
  }
  std::string storage;
  const std::string_view rest = StoreCommentTelemetry(packet, station, text, storage);
  if (rest.size() != text.size()) {
    text = std::string(rest);
    changed = true;
  }
  if (changed) ReplaceComment(r, text);
}

void ApplyCompressedComment(PacketContext& packet, Station& station) {
  DecodedReport& r = packet.report;
  std::string storage;
  const std::string_view comment = StoreCommentTelemetry(packet, station, r.comment.view(), storage);
  if (comment.size() != r.comment.size()) ReplaceComment(r, comment);
  const std::string_view c = r.comment.view();
  const unsigned char symbol = static_cast<unsigned char>(r.symbolCode);
  if (IsPhgField(c) && !c.starts_with("Pwr") && !c.starts_with("DFS")) {
    station.phg = c.substr(3, 4);
  } else if (IsWeatherSymbol(symbol)) {
    // The wind travels in "cs"; the weather reader wants "ddd/sss" first.
    char wind[16];
    std::snprintf(wind, sizeof wind, "%03d/%03d", r.course % 1000, r.speed % 1000);
    std::string weather = wind;
    weather += c;
    DecodePositionCommentWeather(packet, weather, r.distance);
  } else if (symbol == '@' || symbol == ('@' | 0x80)) {
    DecodeStormReport(packet, c);
  }
  if (!r.altitudeFlag) {
    if (const auto feet = FindAltitude(c)) {
      r.altitude = *feet;
      r.altitudeFlag = true;
    }
  }
  const CommentTrailer trailer = ReadCommentTrailer(c);
  if (!trailer.state.empty()) station.state = trailer.state;
  if (!trailer.county.empty()) station.county = trailer.county;
  if (!trailer.city.empty()) station.city = trailer.city;
  if (trailer.version != 0) station.version = r.version = trailer.version;
  if (trailer.platformCode != 0) station.platformCode = r.platformCode = trailer.platformCode;
}

bool DecodePositionlessWeather(PacketContext& packet) {
  const std::string_view info = packet.information;
  if (!IsPositionlessWeather(info) || !packet.hasStation()) return false;
  packet.report.kind = ReportKind::Weather;
  packet.report.minuteOfDay = PositionlessWeatherMinute(info);
  if (packet.report.minuteOfDay < 0) packet.report.minuteOfDay = 0;
  // «c220s004g005...»: the wind direction after "c" and speed after "s"
  // become the "ddd/sss" head the comment weather reader takes.
  std::string_view rest = info.substr(1 + kWeatherStampLength);
  std::string direction = "...", speed = "...";
  if (rest.size() >= 4 && rest[0] == 'c') {
    direction = std::string(rest.substr(1, 3));
    rest.remove_prefix(4);
  }
  if (rest.size() >= 4 && rest[0] == 's') {
    speed = std::string(rest.substr(1, 3));
    rest.remove_prefix(4);
  }
  std::string comment = direction + "/" + speed;
  comment += rest;
  if (const auto weather = ParseCommentWeather(comment)) {
    packet.report.record.weather = CommentWeatherReading(*weather, packet.report.minuteOfDay);
  }
  return true;
}

}  // namespace korvane
