/*
 * Walks the chunks of a wave file held in memory and stops at the first "data" chunk, so whatever
 * follows that chunk is not looked at.
 */
#include "app/sound/wave_file.hpp"

#include "app/logging/little_endian.hpp"

namespace korvane {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::size_t kFmtChunkLength = 16;

}  // namespace

std::optional<WaveSound> ReadWaveFile(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  WaveSound sound;
  bool haveFormat = false;
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t length = GetLittle32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Comparing with the bytes left, not adding to body, keeps a huge stated length from
    // overflowing.
    if (length > bytes.size() - body) return std::nullopt;  // a chunk past the end of the file
    if (id == "fmt ") {
      if (length < kFmtChunkLength || GetLittle16(bytes, body) != kPcmFormat) return std::nullopt;
      sound.channels = GetLittle16(bytes, body + 2);
      sound.sampleRate = GetLittle32(bytes, body + 4);
      sound.bitsPerSample = GetLittle16(bytes, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // The sample bytes mean nothing without a format, so "fmt " has to come first.
      if (!haveFormat) return std::nullopt;
      sound.samples = bytes.substr(body, static_cast<std::size_t>(length));
      const bool usable = sound.channels >= 1 && sound.channels <= 2 && sound.sampleRate >= 1000 &&
                          sound.sampleRate <= 192000 &&
                          (sound.bitsPerSample == 8 || sound.bitsPerSample == 16);
      if (!usable) return std::nullopt;
      return sound;
    }
    at = body + static_cast<std::size_t>(length) + (length & 1);  // chunks are padded to even lengths
    // An odd last chunk without its pad byte puts at one past the end; the unsigned subtraction in
    // the loop test would then wrap.
    if (at > bytes.size()) break;
  }
  return std::nullopt;
}

}  // namespace korvane
