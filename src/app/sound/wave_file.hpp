// Reading PCM wave files: the "RIFF"/"WAVE" container with its "fmt " and
// "data" chunks. Only uncompressed PCM is played; anything else, or a file
// whose chunks run past its end, is not a wave file for the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

struct WaveSound {
  std::uint32_t sampleRate = 0;
  std::uint16_t channels = 0;
  std::uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
  std::string_view samples;         // the "data" chunk, a view into the file's bytes
};

// Example: "RIFF" <size> "WAVE" "fmt " 16 <1, 1 channel, 8000 Hz, ..., 16 bits> "data" <n> <n bytes>.
std::optional<WaveSound> ReadWaveFile(std::string_view bytes);

}  // namespace korvane
