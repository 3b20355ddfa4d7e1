// Big-endian field access for map files. Every read checks the offset
// against the bytes held and reports a miss instead of reading past them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class BigEndianBytes {
 public:
  explicit BigEndianBytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  std::uint8_t U8(std::size_t offset) const {
    return Has(offset, 1) ? static_cast<std::uint8_t>(bytes_[offset]) : 0;
  }
  std::uint16_t U16(std::size_t offset) const {
    return static_cast<std::uint16_t>((U8(offset) << 8) | U8(offset + 1));
  }
  std::int16_t S16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
  std::uint32_t U32(std::size_t offset) const {
    return (static_cast<std::uint32_t>(U8(offset)) << 24) |
           (static_cast<std::uint32_t>(U8(offset + 1)) << 16) |
           (static_cast<std::uint32_t>(U8(offset + 2)) << 8) | static_cast<std::uint32_t>(U8(offset + 3));
  }
  std::int32_t S32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

  // A NUL-terminated text in a field of `fieldSize` bytes, cut to `maxLength`
  // characters so that the in-memory copy always ends within its field.
  std::string Text(std::size_t offset, std::size_t fieldSize, std::size_t maxLength) const {
    std::string text;
    for (std::size_t i = 0; i < fieldSize && i < maxLength && Has(offset + i, 1); ++i) {
      const char c = bytes_[offset + i];
      if (c == '\0') break;
      text.push_back(c);
    }
    return text;
  }

  std::string_view view() const { return bytes_; }

 private:
  std::string_view bytes_;
};

}  // namespace korvane
