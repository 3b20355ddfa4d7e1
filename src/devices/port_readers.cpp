#include "devices/port_readers.hpp"

namespace korvane {

void RecordingPortReaders::Record(Recorded& recorded, std::string_view text) {
  ++recorded.count;
  recorded.latest.emplace_back(text);
  if (recorded.latest.size() > kRecordedReaderLines) recorded.latest.pop_front();
}

}  // namespace korvane
