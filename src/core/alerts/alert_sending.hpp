// Sending weather-service alerts from the counties window: the selected
// counties are marked with the alert and named four to a message, every
// message beginning with the same time prefix.
//
//   NWS-WARN  :171600,TORNADO,NY_KINGS,NY_QUEENS,NY_BRONX,NY_RICHMOND,
//   NWS-WARN  :171600,TORNADO,NY_NEW_YOR,NY_NASSAU,
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/alerts/county_list.hpp"
#include "core/reception_state.hpp"

namespace korvane {

inline constexpr std::size_t kCountiesPerAlertMessage = 4;
inline constexpr ClockSeconds kCancelExpirySeconds = 3600;

// The event words offered when sending, in their order.
inline constexpr std::array<std::string_view, 26> kAlertEventWords = {
    "general",      "THUNDER_STORM", "TORNADO",       "TROPICAL_STORM", "HURRICANE",  "FLOOD",
    "COASTAL_FLOOD", "FLASH_FLOOD",  "URBAN_FLOOD",   "RIVER_FLOOD",    "HIGH_SURF",  "HIGH_WIND",
    "WIND",         "WIND_CHILL",    "FREEZE",        "SNOW",           "BLOWING_SNOW", "WINTER_WEATHER",
    "WINTER_STORM", "HEAVY_SNOW",    "ICE_STORM",     "FREEZING_RAIN",  "BLIZZARD",   "DENSE_FOG",
    "HEAT",         "WX_ADVISORY"};

// "NWS-CANCL", "NWS-ADVIS", "NWS-WATCH", "NWS-WARN", "NWS-TEST" for types 0
// to 4; empty for any other.
std::string_view AlertAddresseeForType(int alertType);

// What the "Enter expiration time" dialog returned.
struct AlertExpiryChoice {
  ClockSeconds expiryTime = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  std::string eventWord;  // empty when none was chosen
};

// The fields the dialog offers first: the current date and time with the
// hour advanced by 2 and the minute rounded up to a multiple of 5, always a
// real time of day (an hour past 23 or a minute of 60 carries over).
DateTimeRecord OfferedAlertExpiry(ClockSeconds now);

// "%02d%02d%02d," of day, hour and minute, then the event word and "," when
// there is one.
std::string AlertTimePrefix(const AlertExpiryChoice& choice);

// The message texts naming `keys` four to a text, each text beginning with
// the prefix and every key followed by ",". No text without a key.
std::vector<std::string> GroupAlertTexts(std::string_view prefix, const std::vector<std::string>& keys);

struct AlertSendResult {
  std::vector<int> messageIndices;  // the records of the messages sent
  bool typesChanged = false;
};

// Marks each selected county (in list order) with the alert of `alertType`
// (0 to 4) as sent by the own callsign and sends the messages through
// `SendMessage` to all ports, expiring with the alert. Type 0 needs no
// choice and expires in an hour; types 1-4 take the dialog's choice.
AlertSendResult SendWeatherAlerts(ReceptionContext& context, CountyList& list, const std::vector<int>& selected,
                                  int alertType, const std::optional<AlertExpiryChoice>& choice);

}  // namespace korvane
