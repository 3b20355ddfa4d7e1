#include "devices/gps/nmea_display_record.hpp"

#include <initializer_list>

#include "devices/gps/nmea_values.hpp"

namespace korvane {

namespace {

struct FieldToItem {
  std::size_t field;
  DisplayItem item;
};

using D = DisplayItem;

// The four position fields starting at `first`.
void Position(NmeaDisplayRecord& r, const NmeaFields& f, std::size_t first) {
  r.Set(D::Latitude, f[first]);
  r.Set(D::NorthSouth, f[first + 1]);
  r.Set(D::Longitude, f[first + 2]);
  r.Set(D::EastWest, f[first + 3]);
}

void Fill(NmeaDisplayRecord& r, const NmeaFields& f, std::initializer_list<FieldToItem> map) {
  for (const FieldToItem& m : map) r.Set(m.item, f[m.field]);
}

// GSV: satellites in fields 4, 8, 12 and 16, each followed by its
// elevation, azimuth and signal-to-noise ratio.
void Satellites(NmeaDisplayRecord& r, const NmeaFields& f) {
  constexpr std::size_t kFirstSatellite = 4;
  constexpr std::size_t kSatellitesPerSentence = 4;
  constexpr std::size_t kFieldsPerSatellite = 4;
  for (std::size_t k = 0; k < kSatellitesPerSentence; ++k) {
    const std::size_t at = kFirstSatellite + k * kFieldsPerSatellite;
    const auto number = WholeNumberField(f[at]);
    if (!number || *number < 0 || *number >= static_cast<std::int64_t>(kSatelliteTableSize)) continue;
    SatelliteEntry& entry = r.satellites()[static_cast<std::size_t>(*number)];
    entry.number = f[at];
    entry.elevation = f[at + 1];
    entry.azimuth = f[at + 2];
    entry.signalToNoise = f[at + 3];
  }
}

}  // namespace

NmeaDisplayRecord DisplayRecordOf(NmeaSentenceType type, const NmeaFields& f) {
  NmeaDisplayRecord r;
  switch (type) {
    case NmeaSentenceType::Gga:
      r.Set(D::Time, f[1]);
      Position(r, f, 2);
      Fill(r, f, {{6, D::FixQuality}, {7, D::SatellitesUsed}, {8, D::Hdop}, {9, D::Altitude}, {10, D::AltitudeUnit}});
      break;
    case NmeaSentenceType::Gll:
      Position(r, f, 1);
      if (f[5].size() > 2) r.Set(D::Time, f[5]);
      break;
    case NmeaSentenceType::Rmc:
      r.Set(D::Time, f[1]);
      Position(r, f, 3);
      Fill(r, f, {{7, D::Speed}, {8, D::Course}, {9, D::Date}, {10, D::MagneticVariation},
                  {11, D::VariationDirection}});
      break;
    case NmeaSentenceType::Rma:
      Position(r, f, 2);
      Fill(r, f, {{8, D::Speed}, {9, D::Course}});
      break;
    case NmeaSentenceType::Vtg:
      Fill(r, f, {{1, D::Course}, {5, D::Speed}, {6, D::SpeedUnit}});
      break;
    case NmeaSentenceType::GeographicPosition:
      r.Set(D::Time, f[1]);
      Position(r, f, 2);
      break;
    case NmeaSentenceType::Bec:
    case NmeaSentenceType::Zda:
      r.Set(D::Time, f[1]);
      break;
    case NmeaSentenceType::Bwc:
    case NmeaSentenceType::Bwr:
      Fill(r, f, {{1, D::Time}, {2, D::WaypointLatitude}, {3, D::WaypointNorthSouth}, {4, D::WaypointLongitude},
                  {5, D::WaypointEastWest}, {6, D::WaypointBearingTrue}, {7, D::WaypointTrueLetter},
                  {8, D::WaypointBearingMagnetic}, {9, D::WaypointMagneticLetter}, {10, D::WaypointDistance},
                  {11, D::WaypointDistanceUnit}, {12, D::WaypointId}});
      break;
    case NmeaSentenceType::Rmb:
      Fill(r, f, {{2, D::CrossTrackError}, {3, D::DirectionToSteer}, {4, D::OriginWaypoint},
                  {5, D::DestinationWaypoint}, {6, D::DestinationLatitude}, {7, D::DestinationNorthSouth},
                  {8, D::DestinationLongitude}, {9, D::DestinationEastWest}, {10, D::RangeToDestination},
                  {11, D::BearingToDestination}});
      break;
    case NmeaSentenceType::Apa:
    case NmeaSentenceType::Apb:
      r.Set(D::WaypointId, f[10]);
      break;
    case NmeaSentenceType::Gsa:
      Fill(r, f, {{15, D::Pdop}, {16, D::Hdop}, {17, D::Vdop}});
      break;
    case NmeaSentenceType::Gsv:
      r.Set(D::GsvMessageNumber, f[2]);
      Satellites(r, f);
      break;
    case NmeaSentenceType::Pmglb: {
      const auto format = WholeNumberField(f[1]);
      if (format == 2) Fill(r, f, {{2, D::Altitude}, {3, D::AltitudeUnit}});
      if (format == 3) Fill(r, f, {{2, D::Time}, {10, D::Altitude}});
      break;
    }
    case NmeaSentenceType::Hdm:
    case NmeaSentenceType::OtherProprietary:
    case NmeaSentenceType::Unlisted:
      break;
  }
  return r;
}

}  // namespace korvane
