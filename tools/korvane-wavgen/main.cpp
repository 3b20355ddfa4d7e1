// korvane-wavgen: synthesises Korvane's sound-event wave files.
//
//   korvane-wavgen OUTPUT-FOLDER
//
// Writes one short 8 kHz mono 16-bit PCM wave file per sound-event file
// name (the files shipped in data/Sounds). Each sound is a few tones or
// chirps with soft edges; the output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 8000;
constexpr double kPi = 3.14159265358979323846;
constexpr int kEdgeSamples = 80;  // 10 ms fade in and out against clicks

// One piece of a sound: a sweep from `fromHz` to `toHz` (0 Hz is silence,
// a negative frequency is noise) lasting `ms` milliseconds.
struct Segment {
  double fromHz;
  double toHz;
  int ms;
  double level;  // 0..1
};

struct Sound {
  const char* file;
  std::vector<Segment> segments;
};

const std::vector<Sound>& Sounds() {
  static const std::vector<Sound> sounds = {
      {"Moved.wav", {{660, 880, 180, 0.6}}},
      {"TNCConn.wav", {{1200, 1200, 90, 0.5}, {0, 0, 40, 0}, {2200, 2200, 90, 0.5}}},
      {"NewStat.wav", {{880, 880, 120, 0.6}, {0, 0, 30, 0}, {1175, 1175, 160, 0.6}}},
      {"NewMail.wav", {{784, 784, 110, 0.6}, {1047, 1047, 110, 0.6}, {1319, 1319, 200, 0.6}}},
      {"Bulletin.wav", {{1047, 1047, 120, 0.5}, {0, 0, 40, 0}, {784, 784, 200, 0.5}}},
      {"Explode.wav", {{-1, -1, 450, 0.8}}},
      {"SelQuery.wav", {{500, 1500, 300, 0.5}}},
      {"LowTemp.wav", {{600, 300, 350, 0.6}}},
      {"HiTemp.wav", {{900, 1800, 350, 0.6}}},
      {"DeltTemp.wav", {{700, 1000, 150, 0.6}, {1000, 700, 150, 0.6}}},
      {"GPSAlarm.wav", {{1500, 1500, 80, 0.5}, {0, 0, 50, 0}, {1500, 1500, 80, 0.5},
                        {0, 0, 50, 0}, {1500, 1500, 80, 0.5}}},
      {"ProxWarn.wav", {{1000, 1000, 150, 0.6}, {0, 0, 60, 0}, {1000, 1000, 150, 0.6}}},
      {"ProxDang.wav", {{1400, 1400, 100, 0.7}, {900, 900, 100, 0.7}, {1400, 1400, 100, 0.7},
                        {900, 900, 100, 0.7}}},
      {"HiWind.wav", {{400, 1200, 250, 0.5}, {1200, 400, 250, 0.5}}},
      {"BandOpen.wav", {{300, 2400, 400, 0.5}}},
      {"WxBultn.wav", {{1050, 1050, 250, 0.6}, {0, 0, 60, 0}, {850, 850, 250, 0.6}}},
      {"Unknown.wav", {{440, 440, 200, 0.5}}},
  };
  return sounds;
}

std::vector<std::int16_t> Synthesise(const std::vector<Segment>& segments) {
  std::vector<std::int16_t> samples;
  double phase = 0;
  std::uint32_t noise = 12345;  // fixed start: the output never changes
  for (const Segment& s : segments) {
    const int count = s.ms * kSampleRate / 1000;
    for (int i = 0; i < count; ++i) {
      const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
      double value = 0;
      if (s.fromHz < 0) {
        noise = noise * 1664525u + 1013904223u;
        value = (static_cast<double>(noise >> 8) / 8388608.0 - 1.0) * (1.0 - t) * (1.0 - t);
      } else if (s.fromHz > 0) {
        const double hz = s.fromHz + (s.toHz - s.fromHz) * t;
        phase += 2 * kPi * hz / kSampleRate;
        value = std::sin(phase);
      }
      double edge = 1;
      if (i < kEdgeSamples) edge = static_cast<double>(i) / kEdgeSamples;
      if (count - 1 - i < kEdgeSamples) edge = std::min(edge, static_cast<double>(count - 1 - i) / kEdgeSamples);
      samples.push_back(static_cast<std::int16_t>(std::lround(value * s.level * edge * 32000)));
    }
  }
  return samples;
}

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A canonical 44-byte RIFF header followed by the samples.
std::string WaveFile(const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLittle(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);                 // fmt chunk size
  PutLittle(out, 1, 2);                  // PCM
  PutLittle(out, 1, 2);                  // mono
  PutLittle(out, kSampleRate, 4);
  PutLittle(out, kSampleRate * 2, 4);    // bytes per second
  PutLittle(out, 2, 2);                  // block align
  PutLittle(out, 16, 2);                 // bits per sample
  out += "data";
  PutLittle(out, dataBytes, 4);
  for (std::int16_t s : samples) PutLittle(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvane-wavgen OUTPUT-FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const Sound& sound : Sounds()) {
    const std::string path = folder + "/" + sound.file;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = WaveFile(Synthesise(sound.segments));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::fprintf(stderr, "korvane-wavgen: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s %zu bytes\n", path.c_str(), bytes.size());
  }
  return 0;
}
