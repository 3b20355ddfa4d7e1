#include "core/messaging/message_table.hpp"

#include <algorithm>

namespace korvane {

MessageTable::MessageTable(std::size_t capacity) : records_(std::max(capacity, kMinimumMessageCapacity)) {}

std::size_t MessageTable::FirstFree() const {
  std::size_t i = 0;
  while (i < records_.size() && records_[i].inUse) ++i;
  return i;
}

std::size_t MessageTable::KeepOnly(const std::vector<std::size_t>& keep) {
  std::size_t to = 0;
  for (const std::size_t from : keep) {
    if (from >= records_.size()) continue;
    if (from != to) records_[to] = records_[from];
    ++to;
  }
  for (std::size_t i = to; i < records_.size(); ++i) records_[i] = MessageRecord{};
  ++layoutGeneration_;
  return to;
}

void MessageTable::DropFirst(std::size_t count) {
  count = std::min(count, records_.size());
  std::move(records_.begin() + static_cast<std::ptrdiff_t>(count), records_.end(), records_.begin());
  for (std::size_t i = records_.size() - count; i < records_.size(); ++i) records_[i] = MessageRecord{};
  ++layoutGeneration_;
}

void MessageTable::ClearAll() {
  std::fill(records_.begin(), records_.end(), MessageRecord{});
  ++layoutGeneration_;
}

int FindOrAddMessage(const MessageTable& table, std::string_view sender, std::string_view addressee,
                     std::string_view text, std::string_view number) {
  const std::size_t free = table.FirstFree();
  for (std::size_t i = 0; i < free; ++i) {
    const MessageRecord& r = table[static_cast<int>(i)];
    if (r.sender == sender && r.addressee == addressee && r.text == text && r.number == number) {
      return static_cast<int>(i);
    }
  }
  return static_cast<int>(free);
}

int CompactMessageTable(MessageTable& table, std::string_view ownCallsign) {
  const std::size_t free = table.FirstFree();
  std::vector<std::size_t> keep;
  for (std::size_t i = 0; i < free; ++i) {
    const MessageRecord& r = table[static_cast<int>(i)];
    if (r.outgoing || r.addressee == ownCallsign || r.sender == ownCallsign) keep.push_back(i);
  }
  if (keep.size() > table.capacity() / 2) {
    keep.erase(keep.begin(), keep.begin() + static_cast<std::ptrdiff_t>(keep.size() / 2));
  }
  return static_cast<int>(table.KeepOnly(keep));
}

void ClearMessages(MessageTable& table) { table.ClearAll(); }

}  // namespace korvane
