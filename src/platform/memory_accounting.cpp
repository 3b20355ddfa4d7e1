#include "platform/memory_accounting.hpp"

#include <unistd.h>

namespace korvane {

void MemoryAccounting::NoteAllocation(std::uint64_t bytes) {
  ++counters_.allocationCalls;
  ++counters_.blocksInUse;
  counters_.bytesInUse += bytes;
}

void MemoryAccounting::NoteRelease(std::uint64_t bytes) {
  ++counters_.releaseCalls;
  if (counters_.blocksInUse > 0) --counters_.blocksInUse;
  counters_.bytesInUse = counters_.bytesInUse >= bytes ? counters_.bytesInUse - bytes : 0;
}

void MemoryAccounting::NoteFailure(const std::string& message) {
  ++counters_.allocationFailures;
  messages_.push_back(message);
  while (messages_.size() > kKeptMessages) messages_.pop_front();
}

std::uint64_t FreePhysicalMemory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) : 0;
}

std::uint64_t TotalPhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) : 0;
}

}  // namespace korvane
