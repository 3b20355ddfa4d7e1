// Every NMEA log of the shared data through the live reader. Each log has
// beside it a ".chk" file: the sentences as a reference decoder replayed
// them, each followed by its JSON reports. At the sentence after which the
// reference last reported a fix ("mode" 2 or 3 with "lat" and "lon"), the
// reader's last fixed position must agree with it to 0.0001 degrees; a
// log for which the reference never reports a fix must give no fix.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devices/gps_fakes.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr double kTolerance = 0.0001;

fs::path NmeaFolder() { return fs::path(KORVANE_SHARED_DATA) / "nmea"; }

std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> lines;
  std::istringstream split(bytes);
  for (std::string line; std::getline(split, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The number after `"key":` in a JSON line.
std::optional<double> JsonNumber(const std::string& line, const std::string& key) {
  const std::size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return std::nullopt;
  return std::stod(line.substr(at + key.size() + 3));
}

// The reference's last fix: the sentence it followed, which occurrence of
// that sentence it was, and the position.
struct ReferenceFix {
  std::string sentence;
  int occurrence = 0;
  double latitude = 0;
  double longitude = 0;
};

std::optional<ReferenceFix> LastReferenceFix(const fs::path& chk) {
  std::optional<ReferenceFix> fix;
  std::map<std::string, int> seen;
  std::string lastSentence;
  for (const std::string& line : Lines(chk)) {
    if (line.starts_with("$") || line.starts_with("!")) {
      lastSentence = line;
      ++seen[line];
    } else if (line.starts_with("{\"class\":\"TPV\"")) {
      const auto mode = JsonNumber(line, "mode");
      const auto lat = JsonNumber(line, "lat");
      const auto lon = JsonNumber(line, "lon");
      if (mode && *mode >= 2 && lat && lon && !lastSentence.empty()) {
        fix = ReferenceFix{lastSentence, seen[lastSentence], *lat, *lon};
      }
    }
  }
  return fix;
}

// Logs where the reader and the reference part on purpose.
const std::map<std::string, std::string> kKnownDifferences = {
    {"GPSmap-76S.log",
     "the receiver runs its simulator (GGA quality 8, RMC and GLL void): the reference reports the simulated "
     "position as a fix, the reader takes only qualities 1 and 2 and status A as one"},
};

class SharedNmeaLogs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(NmeaFolder())) GTEST_SKIP() << "shared NMEA logs not found at " << NmeaFolder();
  }
};

TEST_F(SharedNmeaLogs, LastFixAgreesWithTheReference) {
  std::vector<fs::path> logs;
  for (const auto& entry : fs::directory_iterator(NmeaFolder())) {
    if (entry.path().extension() == ".log") logs.push_back(entry.path());
  }
  ASSERT_FALSE(logs.empty());
  int withFix = 0;
  int withoutFix = 0;
  for (const fs::path& log : logs) {
    const std::string name = log.filename().string();
    SCOPED_TRACE(name);
    const std::optional<ReferenceFix> reference = LastReferenceFix(fs::path(log.string() + ".chk"));

    testing::GpsReaderRig rig;
    std::optional<InternalPoint> atReference;
    int occurrence = 0;
    std::size_t sentences = 0;
    for (const std::string& line : Lines(log)) {
      if (line.empty() || line.front() == '#') continue;
      ++sentences;
      rig.reader.Read(line, NmeaCaller::GpsSource);
      if (reference && line == reference->sentence && ++occurrence == reference->occurrence) {
        atReference = rig.state.fixPosition;
      }
    }
    EXPECT_GT(sentences, 0u);
    EXPECT_EQ(rig.effects.linesHeard, static_cast<int>(sentences)) << "every line keeps the GPS alive";

    if (const auto known = kKnownDifferences.find(name); known != kKnownDifferences.end()) {
      EXPECT_FALSE(rig.state.fixPosition.known()) << known->second;
      EXPECT_EQ(rig.state.fixCount, 0u) << known->second;
      continue;
    }
    if (!reference) {
      ++withoutFix;
      EXPECT_FALSE(rig.state.fixPosition.known()) << "no fix in the log, no fixed position";
      EXPECT_EQ(rig.state.fixCount, 0u);
      continue;
    }
    ++withFix;
    ASSERT_TRUE(atReference.has_value()) << "the reference's last sentence is in the log: " << reference->sentence;
    ASSERT_TRUE(atReference->known()) << "a fix by then";
    EXPECT_NEAR(LatitudeFromY(atReference->y), reference->latitude, kTolerance);
    EXPECT_NEAR(LongitudeFromX(atReference->x), reference->longitude, kTolerance);
    EXPECT_GT(rig.state.fixCount, 0u);
    EXPECT_LE(rig.state.fixCount, rig.state.sentenceCount);
  }
  EXPECT_GE(withFix, 15) << "most logs hold a fix";
  EXPECT_GE(withoutFix, 4) << "the logs of receivers without a fix";
}

}  // namespace
}  // namespace korvane
