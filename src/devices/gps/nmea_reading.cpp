#include "devices/gps/nmea_reading.hpp"

#include "devices/gps/nmea_checksum.hpp"
#include "devices/gps/nmea_geographic_position.hpp"
#include "devices/gps/nmea_gll.hpp"
#include "devices/gps/nmea_hdm.hpp"
#include "devices/gps/nmea_pmglb.hpp"
#include "devices/gps/nmea_rma.hpp"
#include "devices/gps/nmea_rmc.hpp"
#include "devices/gps/nmea_time_sentences.hpp"
#include "devices/gps/nmea_vtg.hpp"

namespace korvane {

namespace {

CourseTrust TrustBySpeed(std::int16_t speedMph) {
  return speedMph > kTrustedCourseAboveMph ? CourseTrust::Trusted : CourseTrust::Untrusted;
}

// A course and speed from a GPS: there when either field is; a receiver
// standing still often leaves the course empty.
std::optional<NmeaMotion> GpsMotion(std::optional<std::int16_t> course, std::optional<std::int16_t> speedMph) {
  if (!course && !speedMph) return std::nullopt;
  const std::int16_t speed = speedMph.value_or(0);
  return NmeaMotion{course.value_or(0), speed, TrustBySpeed(speed)};
}

SentenceCounts Counts(bool fix) { return fix ? SentenceCounts::SentenceAndFix : SentenceCounts::Sentence; }

void ReadGga(NmeaReading& r, const NmeaFields& f) {
  const GgaSentence s = ParseGga(f);
  r.fixQuality = s.quality;
  const bool fix = s.quality != GgaFixQuality::None;
  if (fix) {
    r.time = s.time;
    r.position = s.position;
  }
  r.altitudeFeet = s.altitudeFeet;
  r.counts = Counts(fix);
  switch (s.quality) {
    case GgaFixQuality::Gps: r.statusCode = nmea_status::kGgaFix; break;
    case GgaFixQuality::Differential: r.statusCode = nmea_status::kGgaDifferential; break;
    case GgaFixQuality::None: r.statusCode = nmea_status::kGgaNoFix; break;
  }
}

void ReadGll(NmeaReading& r, const NmeaFields& f) {
  const GllSentence s = ParseGll(f);
  r.position = s.position;
  r.time = s.time;
  const bool valid = s.status == 'A' || s.status == 0;
  r.counts = Counts(valid);
  r.statusCode = valid ? nmea_status::kGllValid : nmea_status::kGllInvalid;
}

void ReadRmc(NmeaReading& r, const NmeaFields& f) {
  const RmcSentence s = ParseRmc(f);
  r.time = s.time;
  r.position = s.position;
  r.motion = GpsMotion(s.course, s.speedMph);
  const bool valid = s.status == 'A';
  r.counts = Counts(valid);
  r.statusCode = valid ? nmea_status::kRmcValid : nmea_status::kRmcVoid;
}

void ReadRma(NmeaReading& r, const NmeaFields& f) {
  const RmaSentence s = ParseRma(f);
  r.position = s.position;
  if (s.motion) r.motion = NmeaMotion{s.motion->course, s.motion->speed, TrustBySpeed(s.motion->speed)};
  r.statusCode = nmea_status::kRma;
}

void ReadVtg(NmeaReading& r, const NmeaFields& f) {
  const VtgSentence s = ParseVtg(f);
  r.motion = GpsMotion(s.course, s.speedMph);
}

void ReadHdm(NmeaReading& r, const NmeaFields& f) {
  const HdmSentence s = ParseHdm(f);
  if (s.heading) r.motion = NmeaMotion{*s.heading, 0, CourseTrust::Trusted};
}

void ReadGeographicPosition(NmeaReading& r, const NmeaFields& f) {
  const GeographicPositionSentence s = ParseGeographicPosition(f);
  r.time = s.time;
  r.position = s.position;
  r.statusCode = nmea_status::kOtherSystemPosition;
}

void ReadPmglb(NmeaReading& r, const NmeaFields& f) {
  const PmglbSentence s = ParsePmglb(f);
  r.time = s.time;
  r.altitudeFeet = s.altitudeFeet;
}

}  // namespace

NmeaLineKind ClassifyNmeaLine(std::string_view line) {
  if (IsNmeaSentence(line)) {
    return CheckNmeaChecksum(line) == NmeaChecksum::Wrong ? NmeaLineKind::ChecksumWrong : NmeaLineKind::Sentence;
  }
  return IsAstralAnnouncement(line) ? NmeaLineKind::Astral : NmeaLineKind::NotNmea;
}

NmeaReading ReadNmeaFields(NmeaSentenceType type, const NmeaFields& f) {
  NmeaReading r;
  r.type = type;
  switch (type) {
    case NmeaSentenceType::Gga: ReadGga(r, f); break;
    case NmeaSentenceType::Gll: ReadGll(r, f); break;
    case NmeaSentenceType::Rmc: ReadRmc(r, f); break;
    case NmeaSentenceType::Rma: ReadRma(r, f); break;
    case NmeaSentenceType::Vtg: ReadVtg(r, f); break;
    case NmeaSentenceType::Hdm: ReadHdm(r, f); break;
    case NmeaSentenceType::GeographicPosition: ReadGeographicPosition(r, f); break;
    case NmeaSentenceType::Bec:
    case NmeaSentenceType::Zda:
    case NmeaSentenceType::Bwc:
    case NmeaSentenceType::Bwr: r.time = ParseTimeSentence(f).time; break;
    case NmeaSentenceType::Rmb: r.statusCode = nmea_status::kRmb; break;
    case NmeaSentenceType::Pmglb: ReadPmglb(r, f); break;
    case NmeaSentenceType::Apa:
    case NmeaSentenceType::Apb:
    case NmeaSentenceType::Gsa:
    case NmeaSentenceType::Gsv:  // these fill the display record only
    case NmeaSentenceType::OtherProprietary:
    case NmeaSentenceType::Unlisted: break;
  }
  return r;
}

std::optional<NmeaReading> ReadNmeaLine(std::string_view line) {
  if (ClassifyNmeaLine(line) != NmeaLineKind::Sentence) return std::nullopt;
  const NmeaFields fields(line);
  return ReadNmeaFields(SentenceTypeOf(line), fields);
}

}  // namespace korvane
