// Received acknowledgements and rejections of own messages: «ack003» (or
// the reply-ack "AA" riding on a message) from the addressee marks own
// message 003 acknowledged; «rej003» marks it rejected. Either ends its
// retries and releases the next message queued to that station.
#pragma once

#include <string_view>

#include "core/reception_state.hpp"
#include "core/station_table.hpp"

namespace korvane {

enum class AnswerKind : std::uint8_t { Acknowledged, Rejected };

// The first own record with this number, addressed to `source` (or to the
// e-mail gateway), that is not finished yet: marked acknowledged (with its
// time and delay) or rejected, the station's pending count lowered for an
// answer heard on a port, the next queued message released. Returns the
// record index, or -1 when none matched (a repeated answer changes nothing).
int MatchAcknowledgement(ReceptionContext& context, std::string_view source, std::string_view number,
                         FromPort fromPort, AnswerKind answer);

}  // namespace korvane
