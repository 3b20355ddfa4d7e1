#include "ui/messages/message_cancellations.hpp"

namespace korvane {

CancelledMessages::Key CancelledMessages::KeyOf(const MessageRecord& r) {
  return Key{std::string(r.sender.view()), std::string(r.addressee.view()), std::string(r.number.view()),
             std::string(r.text.view()), r.createdTime};
}

void CancelledMessages::Cancel(const MessageRecord& record) { keys_.insert(KeyOf(record)); }

void CancelledMessages::Restore(const MessageRecord& record) { keys_.erase(KeyOf(record)); }

bool CancelledMessages::IsCancelled(const MessageRecord& record) const {
  return record.inUse && record.acknowledged && keys_.count(KeyOf(record)) > 0;
}

}  // namespace korvane
