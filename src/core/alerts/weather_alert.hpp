// Received weather-service alerts: the "NWS-" addressee gives the alert type,
// the text names the expiry time, the event and the counties.
//
//   NWS-WARN  :171600,TORNADO,NY_KINGS,NY_QUEENS
//   NWS-CANCL :NY_KINGS
//   NWS-WATCH :172300,FLOOD,NY_STATE
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/alerts/county_list.hpp"
#include "core/coordinates.hpp"
#include "core/station_table.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr int kWeatherBulletinSound = 8003;  // "Weather BLN"
inline constexpr ClockSeconds kAlertExpiryMargin = 60;

// The alert type of an addressee, compared exactly: "NWS-CANCL" 0,
// "NWS-ADVIS" and "NWS-SKYWN" 1, "NWS-WATCH" 2, "NWS-WARN" 3, "NWS-TEST" 4,
// "NWS-DRILL" 5; no value for any other.
std::optional<int> AlertTypeFromAddressee(std::string_view addressee);

struct AlertExpiry {
  ClockSeconds time = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool operator==(const AlertExpiry&) const = default;
};

// The expiry of a time text "DDHHMM": that day, hour and minute of the
// current month (the next month when the day is below today's, January of
// the next year after December). No value when the text has fewer than six
// leading digits, the hour or minute is out of range, or the month has no
// such day.
std::optional<AlertExpiry> AlertExpiryFromTimeText(std::string_view timeText, const DateTimeRecord& now);

// "%02d/%02d:%02d" of day, hour and minute.
std::string AlertExpiryText(int day, int hour, int minute);

struct AlertApplied {
  bool recognised = false;  // the addressee is one of the alert types
  int lastFoundCounty = -1; // the last county named by its own key
  int countiesMarked = 0;   // records written (by key or by a "_STATE" token)
  int alertType = 0;
  std::optional<AlertExpiry> expiry;
};

// Marks the counties the text names with the alert (the walk over the
// text's tokens and the storing in each county). Nothing changes for an
// addressee that is not an alert type.
AlertApplied ApplyWeatherAlert(CountyList& list, std::string_view source, std::string_view addressee,
                               std::string_view text, ClockSeconds now, const DateTimeRecord& nowRecord);

// Whether any corner of the bounds lies less than `radiusMiles` from `own`.
bool CountyWithinRadius(const CountyBounds& bounds, InternalPoint own, std::int32_t radiusMiles);

// What a received alert does outside the county list.
class WeatherAlertEffects {
 public:
  virtual ~WeatherAlertEffects() = default;
  // Every map window and the counties window draw again.
  virtual void RedrawAlertViews() = 0;
  virtual void PlaySoundEvent(int event) = 0;
  // The bounds of the county's outline file (its map header), for a county
  // not drawn yet; no value when the file cannot be read.
  virtual std::optional<CountyBounds> ReadCountyBounds(const CountyRecord& county) = 0;
};

struct WeatherAlertStation {
  InternalPoint ownPosition;
  std::int32_t alarmRadiusMiles = 0;
};

// The whole reception of one alert message: marks the counties, redraws the
// views when any county changed, and raises "Weather BLN" when the alert
// came from a port, is in force and the last county named lies within the
// weather alarm radius (its bounds read from its outline when not known yet).
AlertApplied HandleWeatherAlert(CountyList& list, WeatherAlertEffects& effects, const WeatherAlertStation& station,
                                std::string_view source, std::string_view addressee, std::string_view text,
                                FromPort fromPort, ClockSeconds now, const DateTimeRecord& nowRecord);

// The expiry pass: every active county whose expiry is less than 60 seconds
// away (or past) becomes inactive with type 0. True when any changed.
bool ExpireAlerts(CountyList& list, ClockSeconds now);

}  // namespace korvane
