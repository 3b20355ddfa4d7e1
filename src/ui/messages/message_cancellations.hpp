// The own messages the operator cancelled in the message list (Delete).
//
// A cancelled message counts as acknowledged for the messaging side (no
// more retries, no resend, not pending), but the list shows it as "D" in
// magenta rather than as an acknowledgement. The message record has no mark
// for that, so the list keeps the cancelled messages here, named by what
// identifies a record wherever it moves in the table: sender, addressee,
// number, text and created time. The set lives for the run, so a closed and
// reopened list still shows them.
#pragma once

#include <set>
#include <string>
#include <tuple>

#include "core/messaging/message_table.hpp"

namespace korvane {

class CancelledMessages {
 public:
  void Cancel(const MessageRecord& record);
  // The operator restarted the message: it is no longer cancelled.
  void Restore(const MessageRecord& record);
  // Whether the record is one the operator cancelled (and it still counts
  // as acknowledged).
  bool IsCancelled(const MessageRecord& record) const;
  void Clear() { keys_.clear(); }
  std::size_t size() const { return keys_.size(); }

 private:
  using Key = std::tuple<std::string, std::string, std::string, std::string, ClockSeconds>;
  static Key KeyOf(const MessageRecord& record);
  std::set<Key> keys_;
};

}  // namespace korvane
