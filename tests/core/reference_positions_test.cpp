// The intake's plain positions against the reference decodes of the shared
// corpus (every fifth line, decoded by an independent parser): every
// position the intake reads must agree to within the one second that the
// intake's whole-second rounding loses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

const std::string kData = std::string(KORVANE_SHARED_DATA) + "/aprs/";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

struct Reference {
  double latitude = 0;
  double longitude = 0;
};

TEST(ReferencePositions, PlainPositionsAgreeWithTheReferenceDecodes) {
  std::ifstream corpusFile(kData + "aprs-is-2012.log", std::ios::binary);
  std::ifstream referenceFile(kData + "reference-sample.tsv", std::ios::binary);
  if (!corpusFile || !referenceFile) GTEST_SKIP() << "corpus or reference decodes not found in " << kData;
  const std::string corpus((std::istreambuf_iterator<char>(corpusFile)), std::istreambuf_iterator<char>());
  const std::vector<std::string> lines = Split(corpus, '\n');

  // Rows: plain (uncompressed) positions without ambiguity that decoded.
  std::map<std::size_t, Reference> references;
  std::string row;
  std::getline(referenceFile, row);
  const std::vector<std::string> header = Split(row, '\t');
  std::map<std::string, std::size_t> column;
  for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  while (std::getline(referenceFile, row)) {
    const std::vector<std::string> f = Split(row, '\t');
    if (f.size() != header.size()) continue;
    if (f[column["ok"]] != "1" || f[column["type"]] != "location" || f[column["format"]] != "uncompressed" ||
        f[column["posambiguity"]] != "0") {
      continue;
    }
    const std::size_t number = std::strtoul(f[column["line_no"]].c_str(), nullptr, 10);
    if (number == 0 || number > lines.size()) continue;
    const std::string& line = lines[number - 1];
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon + 1 >= line.size()) continue;
    const char type = line[colon + 1];
    if (type != '!' && type != '=' && type != '/' && type != '@') continue;
    // Extra digits after the position ("!W..!") refine it beyond the plain form.
    if (line.find("!W", colon) != std::string::npos || line.find("!w", colon) != std::string::npos) continue;
    references[number] = {std::atof(f[column["latitude"]].c_str()), std::atof(f[column["longitude"]].c_str())};
  }
  ASSERT_GT(references.size(), 10000u);

  fakes::ReceptionRig rig(ReceptionCapacities{65536, kDefaultPacketHistoryBytes});
  LineOutcome outcome;
  rig.context.outcome = &outcome;
  std::size_t read = 0;
  constexpr double kOneSecond = 1.0 / 3600 + 1e-6;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ProcessMonitoredLine(rig.context, lines[i], FromPort::TncPort, 'T');
    const auto it = references.find(i + 1);
    if (it == references.end() || !outcome.report.positionFlag) continue;
    ++read;
    EXPECT_NEAR(LatitudeFromY(outcome.report.latitude), it->second.latitude, kOneSecond) << lines[i];
    EXPECT_NEAR(LongitudeFromX(outcome.report.longitude), it->second.longitude, kOneSecond) << lines[i];
  }
  // The rest are lines the intake does not take as packets by its own rules
  // (more than ten address fields, destinations of class 0 such as "RELAY").
  EXPECT_GT(read, references.size() * 98 / 100);
}

}  // namespace
}  // namespace korvane
