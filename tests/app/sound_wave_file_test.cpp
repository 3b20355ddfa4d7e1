#include <gtest/gtest.h>

#include <string>

#include "app/sound/wave_file.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {

std::string Le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}
std::string Le16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

std::string Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  return "fmt " + Le32(16) + Le16(format) + Le16(channels) + Le32(rate) +
         Le32(rate * channels * bits / 8) + Le16(static_cast<std::uint16_t>(channels * bits / 8)) +
         Le16(bits);
}

std::string Wave(const std::string& chunks) { return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

TEST(WaveFile, ReadsPcmAndSkipsOtherChunks) {
  const std::string samples = "\x01\x02\x03\x04";
  const std::string bytes = Wave(Fmt(1, 1, 8000, 16) + "LIST" + Le32(3) + "abc" + std::string(1, '\0') +
                                 "data" + Le32(4) + samples);
  const auto sound = ReadWaveFile(bytes);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->sampleRate, 8000u);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->bitsPerSample, 16);
  EXPECT_EQ(sound->samples, samples);
}

TEST(WaveFile, RejectsWhatIsNotAPlayableWaveFile) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + Le32(4) + "WAVE"},
      {"header only", Wave("")},
      {"data before fmt", Wave("data" + Le32(2) + "ab" + Fmt(1, 1, 8000, 16))},
      {"compressed format", Wave(Fmt(2, 1, 8000, 16) + "data" + Le32(2) + "ab")},
      {"24-bit samples", Wave(Fmt(1, 1, 8000, 24) + "data" + Le32(3) + "abc")},
      {"no channels", Wave(Fmt(1, 0, 8000, 16) + "data" + Le32(2) + "ab")},
      {"data chunk past the end", Wave(Fmt(1, 1, 8000, 16) + "data" + Le32(1000) + "ab")},
      {"chunk length near 4 GB", Wave(Fmt(1, 1, 8000, 16) + "junk" + Le32(0xFFFFFFF8u) + "ab")},
      {"cut inside fmt", Wave(Fmt(1, 1, 8000, 16)).substr(0, 30)},
      {"broken body", std::string("RIFF\x10\0\0\0WAVEjunk", 16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadWaveFile(c.bytes));
  }
}

TEST(WaveFile, TheShippedSoundsAreReadable) {
  for (const char* name : {"Moved.wav", "NewStat.wav", "Unknown.wav"}) {
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(std::string(KORVANE_SOURCE_DIR) + "/data/Sounds/" + name, bytes), file_error::kNone)
        << name;
    const auto sound = ReadWaveFile(bytes);
    ASSERT_TRUE(sound) << name;
    EXPECT_GT(sound->samples.size(), 0u) << name;
  }
}

}  // namespace
}  // namespace korvane
