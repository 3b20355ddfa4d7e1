#include "ui/messages/message_record_view.hpp"

#include "ui/lists/station_list_format.hpp"

namespace korvane {

bool IsOwnMessage(const MessageRecord& record, std::string_view ownCallsign) {
  return record.inUse && !ownCallsign.empty() && record.sender.view() == ownCallsign;
}

TextColour MessageLineColour(const MessageRecord& record, const MessageShowContext& context) {
  const std::string_view addressee = record.addressee.view();
  if (!context.ownCallsign.empty() && addressee == context.ownCallsign) return TextColour::Red;
  if (addressee.starts_with("BLN") || addressee.starts_with("NWS-")) return TextColour::Blue;
  if (record.outgoing && record.kind != MessageKind::Unnumbered) {
    if (record.cancelled || (record.rejected && !record.acknowledged)) return TextColour::Magenta;
    return record.acknowledged ? TextColour::Green : TextColour::Cyan;
  }
  return TextColour::Black;
}

std::string MessageAckText(const MessageRecord& record, const MessageShowContext& context) {
  if (record.kind == MessageKind::Unnumbered) return "-";
  if (!IsOwnMessage(record, context.ownCallsign)) return {};
  std::string text;
  if (record.cancelled) {
    text = "D";
  } else if (record.acknowledged) {
    text = "A";
  } else if (record.rejected) {
    text = "R";
  } else {
    text = "Q";
  }
  if (record.held) text += "B";
  if (context.showDelays) text += ListText(" %2ld", static_cast<long>(record.acknowledgementDelay));
  return text;
}

std::string MessageTimeText(ClockSeconds time) {
  const DateTimeRecord d = SecondsToDate(time);
  return ListText("%02d/%02d %02d:%02d", d.month, d.day, d.hour, d.minute);
}

}  // namespace korvane
