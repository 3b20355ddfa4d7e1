// Little-endian reading and writing at fixed offsets of a byte image.
//
// The program's own binary files (preferences, window configuration, window
// locations) are byte images with documented offsets. These helpers read and
// write one value at one offset, bounds checked: a read outside the image
// gives 0 (or an empty text), a write outside it is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace korvane::byte_image {

inline std::uint8_t Get8(std::span<const std::uint8_t> image, std::size_t offset) {
  return offset < image.size() ? image[offset] : 0;
}

inline std::int16_t Get16(std::span<const std::uint8_t> image, std::size_t offset) {
  if (offset + 2 > image.size()) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(image[offset] | (image[offset + 1] << 8)));
}

inline std::int32_t Get32(std::span<const std::uint8_t> image, std::size_t offset) {
  if (offset + 4 > image.size()) return 0;
  const std::uint32_t v = static_cast<std::uint32_t>(image[offset]) |
                          (static_cast<std::uint32_t>(image[offset + 1]) << 8) |
                          (static_cast<std::uint32_t>(image[offset + 2]) << 16) |
                          (static_cast<std::uint32_t>(image[offset + 3]) << 24);
  return static_cast<std::int32_t>(v);
}

inline std::uint32_t GetU32(std::span<const std::uint8_t> image, std::size_t offset) {
  return static_cast<std::uint32_t>(Get32(image, offset));
}

inline void Put8(std::span<std::uint8_t> image, std::size_t offset, std::uint8_t value) {
  if (offset < image.size()) image[offset] = value;
}

inline void Put16(std::span<std::uint8_t> image, std::size_t offset, std::int16_t value) {
  if (offset + 2 > image.size()) return;
  const auto v = static_cast<std::uint16_t>(value);
  image[offset] = static_cast<std::uint8_t>(v & 0xFF);
  image[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void Put32(std::span<std::uint8_t> image, std::size_t offset, std::int32_t value) {
  if (offset + 4 > image.size()) return;
  const auto v = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) image[offset + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

inline void PutU32(std::span<std::uint8_t> image, std::size_t offset, std::uint32_t value) {
  Put32(image, offset, static_cast<std::int32_t>(value));
}

// A zero-terminated text in a field of `fieldSize` bytes: the bytes up to the
// first zero, at most fieldSize - 1 of them (a field without a terminator is
// read as far as leaves room for one).
inline std::string GetText(std::span<const std::uint8_t> image, std::size_t offset, std::size_t fieldSize) {
  std::string text;
  if (fieldSize == 0) return text;
  for (std::size_t i = 0; i + 1 < fieldSize && offset + i < image.size(); ++i) {
    const std::uint8_t c = image[offset + i];
    if (c == 0) break;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

// Writes `text` cut to fieldSize - 1 bytes, then zero-fills the rest of the field.
inline void PutText(std::span<std::uint8_t> image, std::size_t offset, std::size_t fieldSize, std::string_view text) {
  for (std::size_t i = 0; i < fieldSize; ++i) {
    const std::uint8_t c = (i + 1 < fieldSize && i < text.size()) ? static_cast<std::uint8_t>(text[i]) : 0;
    Put8(image, offset + i, c);
  }
}

// Raw bytes of a fixed field (no terminator rule), e.g. four code digits.
inline void PutBytes(std::span<std::uint8_t> image, std::size_t offset, std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) Put8(image, offset + i, bytes[i]);
}

}  // namespace korvane::byte_image
