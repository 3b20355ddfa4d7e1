#include "core/messaging/receive_message.hpp"

#include "core/messaging/acknowledgements.hpp"
#include "core/messaging/message_field.hpp"
#include "core/messaging/message_handoffs.hpp"
#include "core/messaging/message_kinds.hpp"
#include "core/messaging/message_to_me.hpp"
#include "core/outgoing_reports.hpp"
#include "core/port_code.hpp"
#include "core/software_code.hpp"

namespace korvane {

namespace {

std::uint16_t CountUp(std::uint16_t count) { return count < UINT16_MAX ? static_cast<std::uint16_t>(count + 1) : count; }

void FillNewRecord(ReceptionContext& context, MessageRecord& r, const ReceivedMessage& message,
                   const MessageField& parsed) {
  r = MessageRecord{};
  r.inUse = true;
  r.createdTime = context.clock.CurrentSeconds();
  r.portCode = message.portCode;
  r.number = parsed.number;
  r.replyAckCapable = parsed.replyAckForm;
  r.replyAck = parsed.replyAck;
  r.sender = message.source;
  r.addressee = parsed.addressee;
  r.text = parsed.text;
  r.kind = ReceivedMessageKind(parsed.addressee, parsed.text);
}

void CountMessageHeard(ReceptionContext& context, std::string_view source) {
  const int station = FindOrAddStation(context, source, FromPort::Program, port_code::kAllPorts, software_code::kNone);
  if (context.state.stations.ValidIndex(station)) {
    std::uint16_t& heard = context.state.stations[station].messagesHeard;
    heard = CountUp(heard);
  }
}

void HandOff(ReceptionContext& context, const MessageRecord& r, const ReceivedMessage& message) {
  if (context.messageHandOffs == nullptr) return;
  if (r.kind == MessageKind::Radiogram) {
    context.messageHandOffs->ReceiveRadiogramLine(message.source, r.addressee, r.text, r.number, message.fromPort);
  } else if (r.kind == MessageKind::WeatherAlert) {
    context.messageHandOffs->HandleWeatherAlert(message.source, r.addressee, r.text, message.portCode,
                                                message.fromPort);
  }
}

void AnnounceBulletin(ReceptionContext& context, const MessageField& parsed, std::string_view source) {
  const MessageSettings& settings = context.state.settings.messaging;
  if ((IsBulletinAddressee(parsed.addressee) && settings.announceBulletins == Switch::On) ||
      (IsAnnouncementAddressee(parsed.addressee) && settings.announceAnnouncements == Switch::On)) {
    context.effects.PlaySoundEvent(sound_event::kNewBulletin, source);
  }
}

}  // namespace

int ReceiveMessageField(ReceptionContext& context, const ReceivedMessage& message) {
  ReceptionState& state = context.state;
  const MessageField parsed = ParseMessageField(message.field);
  const std::string_view own = state.settings.ownCallsign;
  const bool toMe = !own.empty() && parsed.addressee == own;
  const bool heard = message.fromPort == FromPort::TncPort;

  if (parsed.kind != MessageFieldKind::Message) {
    // Answers to other stations are theirs.
    if (toMe) {
      MatchAcknowledgement(context, message.source, parsed.number, message.fromPort,
                           parsed.kind == MessageFieldKind::Acknowledgement ? AnswerKind::Acknowledged
                                                                            : AnswerKind::Rejected);
    }
    return -1;
  }
  // A reply-ack: the number after "}" acknowledges our own message.
  if (toMe && !parsed.replyAck.empty()) {
    MatchAcknowledgement(context, message.source, parsed.replyAck, message.fromPort, AnswerKind::Acknowledged);
  }

  MessageTable& table = state.messages;
  int index = FindOrAddMessage(table, message.source, parsed.addressee, parsed.text, parsed.number);
  if (static_cast<std::size_t>(index) >= table.capacity()) {
    context.effects.ShowStatusLine0(kMessageBufferOverflowText);
    index = CompactMessageTable(table, own);
    context.effects.MessageTableRebuilt();
  }

  // Every copy of a numbered message to us is acknowledged at once, new or
  // repeated: our earlier acknowledgement may be the one that was lost.
  if (heard && toMe && !parsed.number.empty() && context.outgoing != nullptr) {
    context.outgoing->SendAcknowledgement(message.source, parsed.number, message.portCode);
  }

  MessageRecord& r = table[index];
  const bool isNew = !r.inUse;
  if (isNew) {
    FillNewRecord(context, r, message, parsed);
    CountMessageHeard(context, message.source);
  } else if (toMe && heard && !r.number.empty()) {
    r.acknowledgementPending = true;
  }
  if (message.source != own) r.totalCount = CountUp(r.totalCount);
  context.effects.MessageRecordChanged(index);
  if (!isNew) return index;

  // The record is complete before anything below may add own messages
  // (which can move records when the table is full).
  const MessageRecord stored = r;
  HandOff(context, stored, message);
  if (heard) {
    context.effects.LogMessage(message.source, message.information);
    if (toMe) {
      HandleMessageToMe(context, MessageToMe{.source = message.source,
                                             .headerText = message.headerText,
                                             .text = stored.text,
                                             .textHead = parsed.textHead,
                                             .portCode = message.portCode});
    } else {
      AnnounceBulletin(context, parsed, message.source);
    }
  }
  return index;
}

}  // namespace korvane
