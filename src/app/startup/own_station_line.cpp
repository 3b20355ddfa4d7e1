/*
 * Turns the settings into the program's own station line and passes it to the same intake that
 * handles received lines. After a settings change the order is rename, feed, then distances. The
 * code takes record 0 to be the own station.
 */
#include "app/startup/own_station_line.hpp"

#include "app/settings/own_position.hpp"
#include "app/startup/startup_routine.hpp"
#include "app/startup/system_type.hpp"
#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "core/port_code.hpp"
#include "tx/own_line.hpp"
#include "tx/report_fields.hpp"

namespace korvane {

static_assert(kReportVersion.major == kVersionMajor && kReportVersion.minor == kVersionMinor &&
                  kReportVersion.patch == kVersionPatch,
              "the reports carry the version the settings are written with");

OwnReportValues OwnReportValuesFromSettings(const SettingsRecord& s) {
  OwnReportValues v;
  v.callSign = s.callSign;
  // The coordinates below are copied even when unset; this flag is what tells the line builder
  // whether they count.
  v.position = OwnPositionIsSet(s) ? OwnPosition::Set : OwnPosition::Unset;
  v.longitude = s.ownLongitudeValue;
  v.latitude = s.ownLatitudeValue;
  // The own line is built before the start-up normalises the stored table
  // character; a NUL or stray byte there would cut or spoil the line.
  v.symbolTable = NormaliseSymbolTable(s.symbolTable);
  v.symbolCode = s.stationSymbol;
  for (std::size_t i = 0; i < kPhgDigitCount; ++i) v.phgDigits[i] = s.phgCode[i];
  v.positComment = s.positComment;
  v.state = s.ownState;
  v.county = s.ownCounty;
  v.city = s.ownCity;
  v.masterMode = s.masterMode;
  v.systemTypeCode = kSystemTypeCode;
  return v;
}

std::string OwnStationLine(const SettingsRecord& settings) { return OwnLine(OwnReportValuesFromSettings(settings)); }

void FeedOwnStationLine(ReceptionContext& context, const SettingsRecord& settings, char portCode) {
  ProcessMonitoredLine(context, OwnStationLine(settings), FromPort::Program, portCode);
}

void OwnStationSettingsChanged(ReceptionContext& context, const SettingsRecord& settings) {
  StationTable& stations = context.state.stations;
  // The rename comes before the feed, so that the intake meets the new call sign already in record
  // 0. An empty call sign leaves the old name in place.
  if (stations.ValidIndex(0) && stations[0].callsign.view() != settings.callSign &&
      !settings.callSign.empty()) {
    stations.Rename(0, settings.callSign);
  }
  FeedOwnStationLine(context, settings, port_code::kAllPorts);
  // The position comes from the reception settings, not from the settings argument, so
  // FillReceptionSettings must have run first for a new position to count.
  RecomputeStationDistances(stations, context.state.settings.ownPosition);
}

void RecomputeStationDistances(StationTable& stations, InternalPoint own) {
  // Only 0,0 stands for an unset position; a point such as 0,500 is known.
  const bool known = own.x != 0 || own.y != 0;
  for (int i = 0; stations.ValidIndex(i); ++i) {
    Station& s = stations[i];
    if (!s.hasPosition() || !known) {
      // Written even without a position, so that no distance from an earlier one stays behind.
      s.distance = 0;
      continue;
    }
    s.distance = DistanceMiles(own.x, own.y, s.longitude, s.latitude).miles;
  }
}

}  // namespace korvane
