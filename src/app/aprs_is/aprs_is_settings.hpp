// The Internet feed's settings, in Korvane.ini's section "APRSIS" (the
// settings record has no room for them):
//   Host = rotate.aprs2.net      the server, a rotation address by default
//   Port = 14580                 the server's port with the filter
//   Filter = r/33.25/-96.50/100  empty: 100 km around the own position
//   IgateToInternet = 0          heard radio packets gated to the feed
//   IgateToRadio = 0             feed messages gated to the radio
//   StationCapacity = 1024       records of the station table, 64 to
//                                1 000 000 (read at start-up); the dialog
//                                offers 262 144 while none is stored
//   PacketHistoryBytes = 128000  size of the packet history, 10 000 to
//                                268 435 456 (read at start-up, no dialog)
// The passcode is no setting: it lives in the credentials file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings/korvane_ini.hpp"
#include "app/settings/settings_record.hpp"
#include "core/reception_settings.hpp"
#include "core/packet_history.hpp"
#include "core/station_table.hpp"

namespace korvane {

inline constexpr std::string_view kAprsIsSection = "APRSIS";
inline constexpr std::string_view kDefaultAprsIsHost = "rotate.aprs2.net";
inline constexpr std::uint16_t kDefaultAprsIsPort = 14580;

struct AprsIsSettings {
  std::string host{kDefaultAprsIsHost};
  std::uint16_t port = kDefaultAprsIsPort;
  std::string filter;  // empty: the range filter around the own position
  Switch igateToInternet = Switch::Off;
  Switch igateToRadio = Switch::Off;
  std::size_t stationCapacity = kDefaultStationCapacity;
  std::size_t packetHistoryBytes = kDefaultPacketHistoryBytes;
  bool operator==(const AprsIsSettings&) const = default;
};

// The settings as Korvane.ini holds them; a missing or unreadable value
// keeps its default, a capacity outside 64..1 000 000 is brought inside.
AprsIsSettings AprsIsSettingsOf(const KorvaneIni& ini);
void StoreAprsIsSettings(KorvaneIni& ini, const AprsIsSettings& settings);
// Whether Korvane.ini holds a readable station capacity.
bool StationCapacityStored(const KorvaneIni& ini);

// The filter sent at login: the one set, else 100 km around the own
// position, else none (no own position yet).
std::string LoginFilter(const AprsIsSettings& settings, const SettingsRecord& record);

}  // namespace korvane
