#include "core/messaging/message_to_me.hpp"

#include <string>

#include "core/messaging/own_messages.hpp"
#include "core/outgoing_reports.hpp"
#include "core/queries.hpp"

namespace korvane {

namespace {

constexpr std::string_view kAutoAnswerPrefix = "AA:";

// The query answers as the rest of the program sends: a reply message goes
// through SendMessage (a record without number, sent once), the status and
// objects go straight to the transmit side.
class QueryReplies final : public OutgoingReports {
 public:
  explicit QueryReplies(ReceptionContext& context) : context_(context) {}
  void SendMessage(std::string_view addressee, std::string_view text, char portCode) override {
    korvane::SendMessage(context_, OutgoingMessage{.addressee = addressee,
                                                   .text = text,
                                                   .portCode = portCode,
                                                   .stationIndex = -1,
                                                   .expiryTime = 0,
                                                   .number = std::string_view(),
                                                   .hold = MessageHold::SendAtOnce});
  }
  void SendOwnStatus(char portCode) override {
    if (context_.outgoing != nullptr) context_.outgoing->SendOwnStatus(portCode);
  }
  void SendOwnObject(int stationIndex, char portCode) override {
    if (context_.outgoing != nullptr) context_.outgoing->SendOwnObject(stationIndex, portCode);
  }
  void SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) override {
    if (context_.outgoing != nullptr) context_.outgoing->SendAcknowledgement(sender, number, portCode);
  }
  void SendMessageRecord(int messageIndex) override { SendMessageRecordNow(context_, messageIndex); }

 private:
  ReceptionContext& context_;
};

bool IsMessageQuery(std::string_view head) {
  return head.starts_with("?APRS") || head.starts_with("?PING?") || head.starts_with("?VER?");
}

void NewMessageAlert(ReceptionContext& context, std::string_view source) {
  ReceptionState& state = context.state;
  if (state.settings.messaging.announceNewMail == Switch::On) {
    context.effects.PlaySoundEvent(sound_event::kNewMessage, source);
    return;
  }
  const ClockSeconds now = context.clock.CurrentSeconds();
  MessageCounters& counters = state.messages.counters;
  if (now > counters.lastNewMessageBeep + kNewMessageBeepGap) {
    context.effects.Beep();
    context.effects.ShowStatusLine0("New message");
    counters.lastNewMessageBeep = now;
  }
}

}  // namespace

void HandleMessageToMe(ReceptionContext& context, const MessageToMe& message) {
  if (IsMessageQuery(message.textHead)) {
    QueryReplies replies(context);
    AnswerMessageQuery(context.state, replies, message.source, message.headerText, message.textHead,
                       message.portCode);
    return;
  }
  NewMessageAlert(context, message.source);
  context.effects.ShowMessageList();

  const MessageSettings& settings = context.state.settings.messaging;
  if (settings.autoAnswer == Switch::On && !message.textHead.starts_with(kAutoAnswerPrefix) &&
      !message.textHead.starts_with("AUTOREPLY")) {
    const std::string text = std::string(kAutoAnswerPrefix) + settings.autoAnswerText.substr(0, kAutoAnswerTextLength);
    SendMessage(context, OutgoingMessage{.addressee = message.source,
                                         .text = text,
                                         .portCode = message.portCode,
                                         .stationIndex = -1,
                                         .expiryTime = 0,
                                         .number = std::string_view(),
                                         .hold = MessageHold::SendAtOnce});
  }
}

}  // namespace korvane
