// The message table: the one store of every message heard and every message
// composed here. Records are used from index 0 upwards without gaps; every
// walk stops at the first record not in use or at the capacity. Records are
// never freed one by one: they move only when the table is compacted or its
// four oldest records are dropped, and all go at "Clear Messages".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/fixed_text.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr std::size_t kDefaultMessageCapacity = 256;
inline constexpr std::size_t kMinimumMessageCapacity = 32;

inline constexpr std::size_t kMessageNumberLength = 7;    // characters of a stored number
inline constexpr std::size_t kMessageCallLength = 11;     // sender and addressee texts
inline constexpr std::size_t kMessageTextLength = 127;    // characters of a message text

using MessageNumberText = FixedText<kMessageNumberLength + 1>;
using MessageCallText = FixedText<kMessageCallLength + 1>;
using MessageText = FixedText<kMessageTextLength + 1>;

// What a record holds. Every received message not of another kind is Numbered.
enum class MessageKind : std::uint8_t {
  Numbered = 0,      // a message (with or without number when heard)
  Unnumbered = 1,    // own message without number: sent once, never retried
  Bulletin = 2,      // "BLN" and a digit
  Announcement = 3,  // "BLN" and another character
  WeatherAlert = 4,  // "NWS-" addressee
  Radiogram = 5,     // text "N?\..." (an NTS radiogram line)
  Rcm = 6,           // "RCM-" addressee
};

struct MessageRecord {
  bool inUse = false;
  // The number after "{"; own numbers are three digits; empty without number.
  MessageNumberText number;
  bool acknowledged = false;  // an acknowledgement matched this own message
  bool held = false;          // waits for earlier messages to the same addressee
  // A repeated numbered message to the own callsign: acknowledge it again at
  // the next message pass.
  bool acknowledgementPending = false;
  bool outgoing = false;  // composed here
  MessageKind kind = MessageKind::Numbered;
  std::uint16_t totalCount = 0;  // own: transmissions; heard: receptions
  std::uint16_t sendCount = 0;   // transmissions counted against the retry limits
  std::int16_t stationIndex = -1;  // own: the addressee's Station record, -1 none
  char portCode = 0;  // own: where to send ("-" all ports); heard: where heard
  MessageCallText sender;     // the own callsign for own messages
  MessageCallText addressee;  // callsign, or bulletin or alert name
  MessageText text;           // without the "{" part; the bytes as received
  ClockSeconds createdTime = 0;
  ClockSeconds acknowledgementTime = 0;
  std::uint32_t acknowledgementDelay = 0;  // seconds from created to acknowledged
  ClockSeconds lastSentTime = 0;
  ClockSeconds expiryTime = 0;  // weather-service alerts; 0 otherwise

  // Own messages: the addressee answered with "rej": no more retries.
  bool rejected = false;
  // Own messages: cancelled by the operator (the list's Delete key): no more
  // retries, shown "D".
  bool cancelled = false;
  // Heard: the sender put its number in the reply-ack form "{MM}" (or
  // "{MM}AA"), so it takes acknowledgements riding on our messages.
  bool replyAckCapable = false;
  // Own: the number of the addressee's message that this message acknowledges
  // as it goes out ("{MM}AA"); heard: the own number the sender acknowledged
  // this way. Empty when none.
  MessageNumberText replyAck;

  bool operator==(const MessageRecord&) const = default;

  // An own message that is done with: acknowledged, rejected or cancelled.
  // Finished messages are neither retried nor resent nor released.
  bool finished() const { return acknowledged || rejected || cancelled; }
};

// The counters of the messaging side that live as long as the table.
struct MessageCounters {
  // The next own message number 0..999; negative until it was taken from the
  // clock at the first own message of the run.
  long nextNumber = -1;
  // Clock seconds of the last new-message beep (0 at start).
  ClockSeconds lastNewMessageBeep = 0;
  // The composer's bulletin ("BLN1".."BLN9") and announcement ("BLNA".."BLNZ")
  // counters, shared with the long-message split.
  int bulletinCounter = 1;
  char announcementCounter = 'A';
};

class MessageTable {
 public:
  explicit MessageTable(std::size_t capacity = kDefaultMessageCapacity);

  std::size_t capacity() const { return records_.size(); }
  // The first free record: the walk from index 0 to the first record not in
  // use; the capacity when the table is full.
  std::size_t FirstFree() const;
  bool Full() const { return FirstFree() >= capacity(); }
  // Index of a record in use.
  bool ValidIndex(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < capacity() && records_[static_cast<std::size_t>(index)].inUse;
  }

  MessageRecord& operator[](int index) { return records_[static_cast<std::size_t>(index)]; }
  const MessageRecord& operator[](int index) const { return records_[static_cast<std::size_t>(index)]; }
  // The used part (index 0 to the first free record).
  const MessageRecord* begin() const { return records_.data(); }
  const MessageRecord* end() const { return records_.data() + FirstFree(); }

  // Changes every time records move or go (compaction, the drop of the four
  // oldest records, Clear Messages): a list holding record positions rebuilds
  // its lines when it sees a new value.
  std::uint32_t layoutGeneration() const { return layoutGeneration_; }

  // Keeps the records of `keep` (indices in use, ascending) in their order at
  // the front and clears the others; returns the first free index.
  std::size_t KeepOnly(const std::vector<std::size_t>& keep);
  // Drops the first `count` records (the others move to the front), clears
  // the freed tail.
  void DropFirst(std::size_t count);
  // Every record free (zero-filled), same capacity.
  void ClearAll();

  MessageCounters counters;

 private:
  std::vector<MessageRecord> records_;
  std::uint32_t layoutGeneration_ = 0;
};

// The first record whose sender, addressee, text and number all equal the
// given ones (exact bytes), else the first free record (the capacity when the
// table is full).
int FindOrAddMessage(const MessageTable& table, std::string_view sender, std::string_view addressee,
                     std::string_view text, std::string_view number);

// Keeps, in their order, the records that are outgoing or whose addressee or
// sender is `ownCallsign`; when more than half the capacity remains, only the
// newer half of them. Returns the first free index.
int CompactMessageTable(MessageTable& table, std::string_view ownCallsign);

// The "Clear Messages" command's table part: every record freed.
void ClearMessages(MessageTable& table);

}  // namespace korvane
