#include "core/messaging/message_commands.hpp"


#include "core/messaging/own_messages.hpp"

namespace korvane {

namespace {

MessageRecord* OwnRecord(ReceptionContext& context, int messageIndex) {
  MessageTable& table = context.state.messages;
  if (!table.ValidIndex(messageIndex)) return nullptr;
  MessageRecord& r = table[messageIndex];
  return r.sender == std::string_view(context.state.settings.ownCallsign) ? &r : nullptr;
}

// After a message was finished by hand: its station's pending count follows,
// and when the first unfinished message to the same addressee is held (the
// finished one was the head of its queue), that one goes out.
void AfterFinishedByHand(ReceptionContext& context, int messageIndex) {
  MessageTable& table = context.state.messages;
  const MessageRecord finished = table[messageIndex];
  RecountPendingMessages(context, finished);
  const int used = static_cast<int>(table.FirstFree());
  for (int i = 0; i < used; ++i) {
    const MessageRecord& r = table[i];
    if (r.outgoing && r.kind != MessageKind::Unnumbered && !r.finished() && r.addressee == finished.addressee) {
      if (r.held) ReleaseNextMessage(context, finished.addressee.view());
      break;
    }
  }
  context.effects.MessageRecordChanged(messageIndex);
}

}  // namespace

bool CancelMessage(ReceptionContext& context, int messageIndex) {
  MessageRecord* r = OwnRecord(context, messageIndex);
  if (r == nullptr) return false;
  r->cancelled = true;
  r->held = false;
  AfterFinishedByHand(context, messageIndex);
  return true;
}

bool AcknowledgeMessageByHand(ReceptionContext& context, int messageIndex) {
  MessageRecord* r = OwnRecord(context, messageIndex);
  if (r == nullptr) return false;
  r->acknowledged = true;
  r->held = false;
  AfterFinishedByHand(context, messageIndex);
  return true;
}

bool RestartMessage(ReceptionContext& context, int messageIndex) {
  MessageRecord* r = OwnRecord(context, messageIndex);
  if (r == nullptr) return false;
  r->acknowledged = false;
  r->rejected = false;
  r->cancelled = false;
  r->held = false;
  r->sendCount = 0;
  RecountPendingMessages(context, *r);
  context.effects.MessageRecordChanged(messageIndex);
  return true;
}

bool SendMessageNow(ReceptionContext& context, int messageIndex) {
  if (OwnRecord(context, messageIndex) == nullptr) return false;
  SendMessageRecordNow(context, messageIndex);
  context.effects.MessageRecordChanged(messageIndex);
  return true;
}

void ClearMessages(ReceptionContext& context) {
  ClearMessages(context.state.messages);
  context.effects.MessageTableRebuilt();
}

}  // namespace korvane
