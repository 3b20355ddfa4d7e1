/*
 * Translates between the text values of the ini section and AprsIsSettings, and builds the login
 * filter. Reading starts from the defaults and replaces only what it can use, so a missing or
 * damaged entry does no harm to the others. Writing changes the ini contents in memory only; the
 * caller has to save them.
 */
#include "app/aprs_is/aprs_is_settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/settings/own_position.hpp"
#include "devices/aprs_is/aprs_is_login.hpp"

namespace korvane {

namespace {

constexpr std::string_view kHostKey = "Host";
constexpr std::string_view kPortKey = "Port";
constexpr std::string_view kFilterKey = "Filter";
constexpr std::string_view kIgateToInternetKey = "IgateToInternet";
constexpr std::string_view kIgateToRadioKey = "IgateToRadio";
constexpr std::string_view kStationCapacityKey = "StationCapacity";
constexpr std::string_view kPacketHistoryBytesKey = "PacketHistoryBytes";

// The whole text must be a number: "14580" gives 14580, while "14580x" stops at the x and gives
// nullopt. A number too large for long comes back as the largest long, which the callers' range
// checks then handle.
std::optional<long> WholeNumber(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  if (end == text->c_str() || *end != '\0') return std::nullopt;
  return value;
}

// Letter case does not matter; a missing or unknown word means Off, so gating needs a clear yes.
Switch SwitchOf(const std::optional<std::string>& text) {
  if (!text) return Switch::Off;
  std::string lower;
  for (char c : *text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (lower == "1" || lower == "yes" || lower == "on" || lower == "true") ? Switch::On : Switch::Off;
}

}  // namespace

AprsIsSettings AprsIsSettingsOf(const KorvaneIni& ini) {
  AprsIsSettings s;
  if (auto host = ini.Value(kAprsIsSection, kHostKey); host && !host->empty()) s.host = *host;
  // A port out of range is dropped, not clamped: 70000 leaves 14580, as the nearest valid port
  // would be just as wrong.
  if (auto port = WholeNumber(ini.Value(kAprsIsSection, kPortKey)); port && *port >= 1 && *port <= 65535) {
    s.port = static_cast<std::uint16_t>(*port);
  }
  // An empty filter is taken over too, because empty has its own meaning in LoginFilter.
  if (auto filter = ini.Value(kAprsIsSection, kFilterKey)) s.filter = *filter;
  s.igateToInternet = SwitchOf(ini.Value(kAprsIsSection, kIgateToInternetKey));
  s.igateToRadio = SwitchOf(ini.Value(kAprsIsSection, kIgateToRadioKey));
  if (auto capacity = WholeNumber(ini.Value(kAprsIsSection, kStationCapacityKey))) {
    // Clamped while still a signed long: -5 becomes 64, whereas a cast to size_t first would make
    // it huge and end at the upper limit.
    const long clamped = std::clamp(*capacity, static_cast<long>(kMinimumStationCapacity),
                                    static_cast<long>(kLargestStationCapacity));
    s.stationCapacity = static_cast<std::size_t>(clamped);
  }
  if (auto bytes = WholeNumber(ini.Value(kAprsIsSection, kPacketHistoryBytesKey))) {
    const long clamped = std::clamp(*bytes, static_cast<long>(kMinimumPacketHistoryBytes),
                                    static_cast<long>(kLargestPacketHistoryBytes));
    s.packetHistoryBytes = static_cast<std::size_t>(clamped);
  }
  return s;
}

// Uses the same parser as AprsIsSettingsOf, so an unreadable entry counts as not stored and the
// dialog proposes the feed default.
bool StationCapacityStored(const KorvaneIni& ini) {
  return WholeNumber(ini.Value(kAprsIsSection, kStationCapacityKey)).has_value();
}

void StoreAprsIsSettings(KorvaneIni& ini, const AprsIsSettings& s) {
  ini.SetValue(kAprsIsSection, kHostKey, s.host);
  ini.SetValue(kAprsIsSection, kPortKey, std::to_string(s.port));
  ini.SetValue(kAprsIsSection, kFilterKey, s.filter);
  ini.SetValue(kAprsIsSection, kIgateToInternetKey, s.igateToInternet == Switch::On ? "1" : "0");
  ini.SetValue(kAprsIsSection, kIgateToRadioKey, s.igateToRadio == Switch::On ? "1" : "0");
  ini.SetValue(kAprsIsSection, kStationCapacityKey, std::to_string(s.stationCapacity));
  // Set by hand only: written back when it was there or differs.
  if (s.packetHistoryBytes != kDefaultPacketHistoryBytes || ini.Value(kAprsIsSection, kPacketHistoryBytesKey)) {
    ini.SetValue(kAprsIsSection, kPacketHistoryBytesKey, std::to_string(s.packetHistoryBytes));
  }
}

std::string LoginFilter(const AprsIsSettings& settings, const SettingsRecord& record) {
  if (!settings.filter.empty()) return settings.filter;
  if (!OwnPositionIsSet(record)) return {};
  // Internal coordinates in hundredths of an arc-second from 180 W and the North Pole.
  const double north = (32400000.0 - record.ownLatitudeValue) / 360000.0;
  const double east = (record.ownLongitudeValue - 64800000.0) / 360000.0;
  return RangeFilter(north, east, kDefaultFilterRangeKm);
}

}  // namespace korvane
