// The message send and the four passes over the message table that the
// minute step runs: own messages retried up to the retry limit and the
// acknowledgements due again, bulletins, announcements and weather-service
// alerts. The message table owns its records; these are the selection
// rules of the schedule.
#pragma once

#include <string>

#include "core/messaging/message_table.hpp"
#include "tx/transmit_context.hpp"
#include "tx/transmit_message_passes.hpp"

namespace korvane {

inline constexpr std::uint16_t kBulletinSendLimit = 20;      // every 20 minutes for about 4 hours
inline constexpr std::uint16_t kAnnouncementSendLimit = 48;  // once an hour for 2 days

// The line of an own record: numbered messages in the reply-ack form with
// the reply-ack the record carries; bulletins, announcements, alerts and
// messages without number as they are.
std::string MessageRecordLine(const MessageRecord& record);

// The message send: the record's line on its port code, pause 0, then its
// last-sent time, send count and total count; the list row refreshed.
void SendMessageRecord(TransmitContext& context, int messageIndex);

class MessageTablePasses final : public MessagePasses {
 public:
  // `context` is only used when a pass runs (the on-air object makes the
  // passes before the context that names them).
  explicit MessageTablePasses(TransmitContext& context) : context_(context) {}
  void MessagePass(int retryLimit) override;
  void BulletinPass() override;
  void AnnouncementPass() override;
  void AlertPass() override;

 private:
  TransmitContext& context_;
};

}  // namespace korvane
