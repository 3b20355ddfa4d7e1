#include "devices/line_assembler.hpp"

namespace korvane {

namespace {
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kTopBit = 0x80;
}  // namespace

void LineAssembler::Feed(std::string_view bytes, RoleFlags flags, const LineSink& sink) {
  if (flags.lineBuilding == LineBuilding::Off) {
    sink(bytes);
    return;
  }
  if (line_.capacity() < kLineBufferLimit) line_.reserve(kLineBufferLimit);
  for (const char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (flags.sevenBit == SevenBit::On) byte = static_cast<unsigned char>(byte & ~kTopBit);
    if (byte == kCarriageReturn || line_.size() >= kLineBufferLimit) {
      // The sink may feed this assembler again (through the port table's
      // queue), so it gets a line of its own.
      const std::string line = std::move(line_);
      line_.clear();
      sink(line);
      continue;
    }
    if (KeptInLine(byte)) line_.push_back(static_cast<char>(byte));
  }
}

}  // namespace korvane
