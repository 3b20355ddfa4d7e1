#include "core/messaging/message_field.hpp"

#include "core/messaging/message_table.hpp"
#include "core/messaging/message_text.hpp"

namespace korvane {

namespace {

bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool AllLettersOrDigits(std::string_view text) {
  for (char c : text) {
    if (!IsLetterOrDigit(c)) return false;
  }
  return true;
}

std::string_view DropTrailingSpaces(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The addressee field: up to nine characters, ending early at ":", "*" or a space.
std::string_view AddresseeOf(std::string_view field) {
  std::size_t n = 0;
  while (n < field.size() && n < kMessageAddresseeLength) {
    const char c = field[n];
    if (c == ':' || c == '*' || c == ' ') break;
    ++n;
  }
  return field.substr(0, n);
}

std::string TextHead(std::string_view text) { return UpperCaseAscii(text.substr(0, kMessageTextHeadLength)); }

}  // namespace

bool IsMessageNumber(std::string_view number) {
  return !number.empty() && number.size() <= kLongestMessageNumber && AllLettersOrDigits(number);
}

std::optional<MessageNumberParts> ParseMessageNumber(std::string_view tail) {
  tail = DropTrailingSpaces(tail);
  MessageNumberParts parts;
  const std::size_t brace = tail.find('}');
  if (brace == std::string_view::npos) {
    parts.number = tail;
  } else {
    parts.number = tail.substr(0, brace);
    parts.replyAck = tail.substr(brace + 1);
    parts.replyAckForm = true;
    if (parts.replyAck.size() > kLongestMessageNumber || !AllLettersOrDigits(parts.replyAck)) return std::nullopt;
  }
  if (!IsMessageNumber(parts.number)) return std::nullopt;
  return parts;
}

MessageField ParseMessageField(std::string_view field) {
  MessageField m;
  m.addressee = std::string(AddresseeOf(field));
  if (field.size() > kMessageTextStart) {
    std::string_view raw = field.substr(kMessageTextStart);
    if (raw.size() > kMessageTextLength) raw = raw.substr(0, kMessageTextLength);
    m.text = CleanReceivedText(raw);
  }
  // The number: the last "{" from the second character on. A "{" that
  // begins the text, or a tail that is not a number, leaves a message
  // without number whose text keeps every byte.
  const std::size_t brace = m.text.rfind('{');
  if (brace != std::string::npos && brace >= 1) {
    if (const std::optional<MessageNumberParts> parts = ParseMessageNumber(std::string_view(m.text).substr(brace + 1))) {
      m.number = std::string(parts->number);
      m.replyAck = std::string(parts->replyAck);
      m.replyAckForm = parts->replyAckForm;
      m.text.resize(brace);
      m.textHead = TextHead(m.text);
      return m;
    }
  }
  // "ack" and "rej" (any case) followed by a number; without one they are
  // ordinary texts.
  m.textHead = TextHead(m.text);
  const bool ack = m.textHead.starts_with("ACK");
  const bool rej = m.textHead.starts_with("REJ");
  if (ack || rej) {
    if (const std::optional<MessageNumberParts> parts = ParseMessageNumber(std::string_view(m.text).substr(3))) {
      m.kind = ack ? MessageFieldKind::Acknowledgement : MessageFieldKind::Rejection;
      m.number = std::string(parts->number);
    }
  }
  return m;
}

}  // namespace korvane
