#include "ui/messages/message_list_columns.hpp"

#include "ui/lists/station_list_format.hpp"

namespace korvane {

const std::array<MessageColumnRow, kMessageColumnCount>& MessageColumns() {
  using C = MessageColumn;
  using L = InMessageLineText;
  static const std::array<MessageColumnRow, kMessageColumnCount> kRows = {{
      {C::From, "From:", 65, L::Yes},
      {C::To, "To", 65, L::Yes},
      {C::Num, "Num", 40, L::Yes},
      {C::Pkts, "Pkts", 30, L::Yes},
      {C::Ack, "Ack", 18, L::No},
      {C::DateTime, "Date/Time", 95, L::Yes},
      {C::Message, "Message", 325, L::Yes},
      {C::Band, "Band", 50, L::No},
  }};
  return kRows;
}

const MessageColumnRow& MessageColumnAt(int index) {
  const auto& rows = MessageColumns();
  if (index < 0 || index >= kMessageColumnCount) return rows[0];
  return rows[static_cast<std::size_t>(index)];
}

std::string MessageCellText(MessageColumn column, const MessageRecord& r, const MessageShowContext& context) {
  switch (column) {
    case MessageColumn::From: return r.sender.str();
    case MessageColumn::To: return r.addressee.str();
    case MessageColumn::Num: return r.number.str();
    case MessageColumn::Pkts: return ListText("%2d", static_cast<int>(r.totalCount));
    case MessageColumn::Ack: return MessageAckText(r, context);
    case MessageColumn::DateTime: return MessageTimeText(r.createdTime);
    case MessageColumn::Message: return r.text.str();
    case MessageColumn::Band:
      if (!context.bandShown || r.portCode == 0) return {};
      return std::string(1, r.portCode);
  }
  return {};
}

bool MessageColumnSorts(MessageColumn column) { return column != MessageColumn::Ack; }

namespace {

template <typename T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The column's own key: negative when a comes first, 0 when equal.
int CompareKey(const MessageRecord& a, const MessageRecord& b, MessageColumn column) {
  switch (column) {
    case MessageColumn::From:
    case MessageColumn::Ack: {  // not a key: callers sort by the previous column instead
      const int c = Compare(a.sender.view(), b.sender.view());
      return c != 0 ? c : Compare(a.number.view(), b.number.view());
    }
    case MessageColumn::To: {
      const int c = Compare(a.addressee.view(), b.addressee.view());
      return c != 0 ? c : Compare(a.number.view(), b.number.view());
    }
    case MessageColumn::Num: return Compare(a.number.view(), b.number.view());
    case MessageColumn::Pkts: return Compare(a.totalCount, b.totalCount);
    case MessageColumn::DateTime: {
      const int c = Compare(a.createdTime, b.createdTime);
      return c != 0 ? c : Compare(a.number.view(), b.number.view());
    }
    case MessageColumn::Message: return Compare(a.text.view(), b.text.view());
    case MessageColumn::Band:
      return Compare(static_cast<unsigned char>(a.portCode), static_cast<unsigned char>(b.portCode));
  }
  return 0;
}

}  // namespace

bool MessageOrderedBefore(const MessageRecord& a, const MessageRecord& b, MessageColumn column) {
  int c = CompareKey(a, b, column);
  if (c == 0) c = Compare(a.createdTime, b.createdTime);
  if (c == 0) c = Compare(a.number.view(), b.number.view());
  return c < 0;
}

}  // namespace korvane
