// Memory accounting: the counters the internal state window shows.
//
// Korvane's memory is held in containers and released by RAII; there is no
// table of raw blocks and no cap on their number. What remains is the
// bookkeeping the diagnostics read: how many blocks the tables asked for and
// gave back, and how many bytes they hold now.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace korvane {

struct MemoryCounters {
  std::uint32_t allocationCalls = 0;
  std::uint32_t releaseCalls = 0;
  std::uint32_t allocationFailures = 0;
  std::uint32_t blocksInUse = 0;
  std::uint64_t bytesInUse = 0;
};

class MemoryAccounting {
 public:
  static constexpr std::size_t kKeptMessages = 5;

  void NoteAllocation(std::uint64_t bytes);
  void NoteRelease(std::uint64_t bytes);
  void NoteFailure(const std::string& message);

  const MemoryCounters& counters() const { return counters_; }
  // The last five memory messages, newest last.
  const std::deque<std::string>& messages() const { return messages_; }

 private:
  MemoryCounters counters_;
  std::deque<std::string> messages_;
};

// Free and total physical memory of the host, in bytes (0 when unknown).
std::uint64_t FreePhysicalMemory();
std::uint64_t TotalPhysicalMemory();

}  // namespace korvane
