// The six filters of the message list and the callsigns they compare with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/messaging/message_table.hpp"

namespace korvane {

enum class MessageFilter : std::int16_t { All = 0, Bln = 1, Ann = 2, Mine = 3, Nws = 4, Thread = 5 };
inline constexpr int kMessageFilterCount = 6;
inline constexpr std::array<MessageFilter, kMessageFilterCount> kAllMessageFilters = {
    MessageFilter::All, MessageFilter::Bln, MessageFilter::Ann,
    MessageFilter::Mine, MessageFilter::Nws, MessageFilter::Thread};

// "All", "BLN", "ANN", "Mine", "NWS", "Thread": the filter buttons' labels.
std::string_view MessageFilterLabel(MessageFilter filter);

// The two callsigns of the Thread filter: the sender and the addressee of
// the line that was current when the filter was chosen.
struct ThreadCalls {
  std::string sender;
  std::string addressee;
  bool operator==(const ThreadCalls&) const = default;
};

// The own callsign cut before its first "-" (the Mine filter's prefix).
std::string OwnBaseCallsign(std::string_view ownCallsign);

struct MessageFilterContext {
  std::string_view ownBaseCallsign;
  const ThreadCalls* thread = nullptr;
};

// All: every record. BLN: an addressee "BLN" and a digit. ANN: "BLN" and a
// letter. Mine: addressee or sender begins with the own base callsign.
// NWS: an addressee beginning "NWS-". Thread: sender or addressee equals
// either thread callsign.
bool PassesMessageFilter(const MessageRecord& record, MessageFilter filter, const MessageFilterContext& context);

}  // namespace korvane
