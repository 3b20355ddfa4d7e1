// Long own texts go out as several messages: pieces end at a space once
// they hold more than the soft limit, or anywhere once they hold more than
// the hard limit, so a text of 100 characters without spaces goes out as 64
// and 36. A piece never ends inside a UTF-8 sequence and never holds more
// than 67 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/messaging/own_messages.hpp"

namespace korvane {

struct PieceLimits {
  std::size_t soft = 55;
  std::size_t hard = 62;
};
// A Mic-E station (badge 26) shows short texts only.
inline constexpr PieceLimits kMicEPieceLimits{36, 43};

// The pieces of `text`, in order; empty pieces are dropped.
std::vector<std::string> SplitLongMessage(std::string_view text, PieceLimits limits);

// "BLN3" -> "BLN4", "BLN9" -> "BLN1", "BLNC" -> "BLND", "BLNZ" -> "BLNA";
// any other addressee is returned as it is.
std::string NextBulletinName(std::string_view addressee);

// Each piece through SendMessage with an own number and the hold set, so
// the pieces to a station go out one after the other as they are
// acknowledged. The addressee's limits are the Mic-E ones when its station
// record has badge 26. A bulletin or announcement takes the next name for
// every further piece, and the composer's counters move past the last one.
void SendLongMessage(ReceptionContext& context, const OutgoingMessage& message);

}  // namespace korvane
