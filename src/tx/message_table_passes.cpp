#include "tx/message_table_passes.hpp"

#include "core/messaging/own_messages.hpp"
#include "tx/message_lines.hpp"
#include "tx/send_line.hpp"

namespace korvane {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool Unfinished(const MessageRecord& r) { return r.outgoing && !r.finished(); }

template <typename Select>
void SendSelected(TransmitContext& context, Select select) {
  MessageTable& table = context.reception.messages;
  const int used = static_cast<int>(table.FirstFree());
  for (int i = 0; i < used; ++i) {
    if (select(table[i])) SendMessageRecord(context, i);
  }
}

}  // namespace

std::string MessageRecordLine(const MessageRecord& r) {
  if (r.kind == MessageKind::Numbered && !r.number.empty()) {
    return ReplyAckMessageLine(r.addressee, r.text, r.number, r.replyAck);
  }
  return MessageLine(r.addressee, r.text, r.number);
}

void SendMessageRecord(TransmitContext& context, int messageIndex) {
  MessageTable& table = context.reception.messages;
  if (!table.ValidIndex(messageIndex)) return;
  PrepareMessageSend(context.reception, messageIndex, context.clock.CurrentSeconds());
  const MessageRecord& r = table[messageIndex];
  SendLine(context, r.portCode, MessageRecordLine(r), 0);
  context.receptionEffects.MessageRecordChanged(messageIndex);
}

void MessageTablePasses::MessagePass(int retryLimit) {
  MessageTable& table = context_.reception.messages;
  const int used = static_cast<int>(table.FirstFree());
  for (int i = 0; i < used; ++i) {
    MessageRecord& r = table[i];
    if (Unfinished(r) && !r.held && r.kind != MessageKind::Unnumbered && r.sendCount < retryLimit) {
      SendMessageRecord(context_, i);
    } else if (r.acknowledgementPending) {
      SendLine(context_, r.portCode, AcknowledgementLine(r.sender, r.number), 0);
      r.acknowledgementPending = false;
      context_.receptionEffects.MessageRecordChanged(i);
    }
  }
}

void MessageTablePasses::BulletinPass() {
  SendSelected(context_, [](const MessageRecord& r) {
    return Unfinished(r) && r.kind == MessageKind::Bulletin && r.sendCount < kBulletinSendLimit;
  });
}

void MessageTablePasses::AnnouncementPass() {
  SendSelected(context_, [](const MessageRecord& r) {
    return Unfinished(r) && r.kind == MessageKind::Announcement && IsLetter(r.addressee.at(3)) &&
           r.sendCount < kAnnouncementSendLimit;
  });
}

void MessageTablePasses::AlertPass() {
  const ClockSeconds now = context_.clock.CurrentSeconds();
  SendSelected(context_, [now](const MessageRecord& r) {
    return Unfinished(r) && r.kind == MessageKind::WeatherAlert && now < r.expiryTime;
  });
}

}  // namespace korvane
