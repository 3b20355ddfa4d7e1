#include "core/messaging/acknowledgements.hpp"

#include "core/messaging/message_kinds.hpp"
#include "core/messaging/own_messages.hpp"

namespace korvane {

int MatchAcknowledgement(ReceptionContext& context, std::string_view source, std::string_view number,
                         FromPort fromPort, AnswerKind answer) {
  ReceptionState& state = context.state;
  MessageTable& table = state.messages;
  const int used = static_cast<int>(table.FirstFree());
  for (int i = 0; i < used; ++i) {
    MessageRecord& r = table[i];
    // A number of our run may have come round again: an earlier record
    // with the same number that is already done does not hide the live one.
    if (!r.outgoing || r.finished() || r.number != number) continue;
    if (r.addressee != source && r.addressee != kEmailAddressee) continue;

    const ClockSeconds now = context.clock.CurrentSeconds();
    if (answer == AnswerKind::Acknowledged) {
      r.acknowledged = true;
      r.acknowledgementTime = now;
      r.acknowledgementDelay = now - r.createdTime;
    } else {
      r.rejected = true;
    }
    r.held = false;
    if (r.stationIndex >= 0 && fromPort == FromPort::TncPort && state.stations.ValidIndex(r.stationIndex)) {
      Station& station = state.stations[r.stationIndex];
      if (station.messagesPending > 0) --station.messagesPending;
    }
    ReleaseNextMessage(context, source);
    context.effects.MessageRecordChanged(i);
    return i;
  }
  return -1;
}

}  // namespace korvane
