// The kinds of message by addressee and text: bulletins "BLN1".."BLN9",
// announcements "BLNA".."BLNZ", weather-service alerts "NWS-...", "RCM-..."
// messages and NTS radiogram lines. The tests are on the addressee as
// received (case-sensitive); own addressees are upper-cased first.
#pragma once

#include <string_view>

#include "core/messaging/message_table.hpp"

namespace korvane {

bool IsBulletinAddressee(std::string_view addressee);      // "BLN" and a digit
bool IsAnnouncementAddressee(std::string_view addressee);  // "BLN" and a letter
bool IsWeatherAlertAddressee(std::string_view addressee);  // "NWS-..."
bool IsRcmAddressee(std::string_view addressee);           // "RCM-..."
// A text whose first character is "N" and third "\".
bool IsRadiogramText(std::string_view text);

// The e-mail gateway's addressee: acknowledgements for it come from the gateway.
inline constexpr std::string_view kEmailAddressee = "EMAIL";

// The kind of a received message: bulletin, announcement, then radiogram,
// weather-service alert, "RCM-"; every other message is Numbered.
MessageKind ReceivedMessageKind(std::string_view addressee, std::string_view text);

// The kind of an own message (addressee upper-cased): "BLN" and a digit a
// bulletin, "BLN" and anything else an announcement, "NWS-" an alert; else
// Numbered with a number, Unnumbered without.
MessageKind OwnMessageKind(std::string_view addressee, std::string_view number);

}  // namespace korvane
