// The manual transmit commands of the Settings menu and the sends that
// follow the station settings and the object editors.
#pragma once

#include <string_view>

#include "tx/transmit_context.hpp"

namespace korvane {

namespace transmit_command_id {
inline constexpr int kSendPositionNow = 3201;  // "Send Position" (also F2)
inline constexpr int kSendQueryNow = 3204;     // "Send Query"
inline constexpr int kSendWeatherNow = 3205;   // "Send Weather" / "Send Weather Report"
inline constexpr int kSendWxQueryNow = 3206;   // "Send WX Query"
inline constexpr int kSendPosition = 3501;     // "Send Position" (TNC Commands)
inline constexpr int kSendObjects = 3502;      // "Send Objects"
inline constexpr int kSendGridSquare = 3503;   // "Send Grid-Square Position"
inline constexpr int kSendWeatherQuietly = 3504;  // no menu item: weather without the warning
inline constexpr int kSendRdfReport = 3505;    // "Send RDF Report"
inline constexpr int kSendAprsQuery = 3506;    // "Send APRS Query"
inline constexpr int kSendWxQuery = 3507;      // "Send WX Query"
}  // namespace transmit_command_id

inline constexpr std::string_view kVerifyObjectRatesText = "Please verify your object position rates";

// Runs one of the ids above; false for any other id.
bool HandleTransmitCommand(TransmitContext& context, int commandId);

// After the station settings were saved (and the own line handed to the
// line intake): each open TNC is initialised again (HF; VHF too unless the
// configuration is dual port) and a position report goes to all ports.
void ResendAfterStationSettings(TransmitContext& context);

// An own object saved in an object editor goes out at once, to HF, then VHF.
void SendSavedObject(TransmitContext& context, std::string_view objectReport);

// After the object editor: the alert "Please verify your object position
// rates" when an open TNC port has an object rate of 0. Returns whether it
// was shown.
bool WarnAboutObjectRates(TransmitContext& context);

}  // namespace korvane
