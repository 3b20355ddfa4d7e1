#include "devices/kiss/kiss_frame.hpp"

namespace korvane {

std::string KissFrameBytes(std::uint8_t port, KissCommand command, std::string_view data) {
  std::string bytes;
  bytes.reserve(data.size() + 6);
  bytes.push_back(kKissFend);
  // The type byte is escaped like the data: port 12's data frames have the
  // type byte 0xC0, which unescaped would end the frame before its data.
  const auto put = [&bytes](char c) {
    if (c == kKissFend) {
      bytes.push_back(kKissFesc);
      bytes.push_back(kKissTfend);
    } else if (c == kKissFesc) {
      bytes.push_back(kKissFesc);
      bytes.push_back(kKissTfesc);
    } else {
      bytes.push_back(c);
    }
  };
  put(static_cast<char>(((port & 0x0F) << 4) | (static_cast<std::uint8_t>(command) & 0x0F)));
  for (const char c : data) put(c);
  bytes.push_back(kKissFend);
  return bytes;
}

std::vector<KissFrame> KissReader::Take(std::string_view bytes) {
  std::vector<KissFrame> frames;
  for (const char c : bytes) {
    if (c == kKissFend) {
      // A frame end ends whatever was collected; an empty frame (two FENDs
      // in a row, as TNCs send to resynchronise) carries nothing.
      if (state_ == State::Escaped) ++counts_.badEscapes;
      if (state_ == State::Inside && !frame_.empty()) {
        KissFrame frame;
        const auto type = static_cast<std::uint8_t>(frame_.front());
        frame.port = static_cast<std::uint8_t>(type >> 4);
        frame.command = static_cast<std::uint8_t>(type & 0x0F);
        frame.data = frame_.substr(1);
        frames.push_back(std::move(frame));
        ++counts_.frames;
      }
      frame_.clear();
      state_ = State::Inside;
      continue;
    }
    switch (state_) {
      case State::Outside:
      case State::Dropping:
        break;
      case State::Escaped:
        if (c == kKissTfend || c == kKissTfesc) {
          frame_.push_back(c == kKissTfend ? kKissFend : kKissFesc);
          state_ = State::Inside;
        } else {
          ++counts_.badEscapes;
          frame_.clear();
          state_ = State::Dropping;
        }
        break;
      case State::Inside:
        if (c == kKissFesc) {
          state_ = State::Escaped;
        } else {
          frame_.push_back(c);
        }
        break;
    }
    // The type byte counts against the limit too: data of the limit fit.
    if (frame_.size() > kKissFrameLimit + 1) {
      ++counts_.overlong;
      frame_.clear();
      state_ = State::Dropping;
    }
  }
  return frames;
}

}  // namespace korvane
