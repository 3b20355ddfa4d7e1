#include "core/station.hpp"

namespace korvane {

namespace {
template <typename T>
void Release(std::vector<T>& buffer) {
  std::vector<T>().swap(buffer);
}
template <typename T>
std::size_t BytesOf(const std::vector<T>& buffer) {
  return buffer.capacity() * sizeof(T);
}
}  // namespace

std::size_t StationBuffers::bytes() const {
  return BytesOf(bufferA) + BytesOf(windsAloft) + BytesOf(track) + BytesOf(mapData) +
         BytesOf(telemetry) + BytesOf(bufferF) + BytesOf(bufferG) + BytesOf(weatherHistory) +
         BytesOf(shelterData) + BytesOf(textBuffer);
}

void StationBuffers::ReleaseAll() {
  Release(bufferA);
  Release(windsAloft);
  Release(track);
  trackAllocated = false;
  Release(mapData);
  Release(telemetry);
  Release(bufferF);
  Release(bufferG);
  Release(weatherHistory);
  Release(shelterData);
  Release(textBuffer);
}

}  // namespace korvane
