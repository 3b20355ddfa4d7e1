// The columns of the message list. Each row names its title, its width, what
// its cells show and how it sorts, so the drawn line, the copied line, the
// sort and the column titles walk the same rows.
#pragma once

#include <array>
#include <string>

#include "core/messaging/message_table.hpp"
#include "ui/messages/message_record_view.hpp"

namespace korvane {

enum class MessageColumn { From, To, Num, Pkts, Ack, DateTime, Message, Band };
inline constexpr int kMessageColumnCount = 8;
// The list's left margin before the first column.
inline constexpr int kMessageListMargin = 5;

// Whether a column's text is part of the line text (Copy, the saves).
enum class InMessageLineText { No, Yes };

struct MessageColumnRow {
  MessageColumn column;
  const char* title;
  int width;
  InMessageLineText inLineText;
};

// From:, To, Num, Pkts, Ack, Date/Time, Message, Band, in this order.
const std::array<MessageColumnRow, kMessageColumnCount>& MessageColumns();
const MessageColumnRow& MessageColumnAt(int index);

// The text of one cell.
std::string MessageCellText(MessageColumn column, const MessageRecord& record, const MessageShowContext& context);

// Whether a column sorts; the Ack column does not (the list beeps and keeps
// the previous order's key).
bool MessageColumnSorts(MessageColumn column);
// Orders two records by a column's key: From: sender, then number; To:
// addressee, then number; Num: number; Pkts: total count; Date/Time:
// created time, then number; Message: text; Band: port code. Equal keys
// order by created time, then number. Ascending, byte by byte.
bool MessageOrderedBefore(const MessageRecord& a, const MessageRecord& b, MessageColumn column);

}  // namespace korvane
