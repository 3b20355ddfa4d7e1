// The NMEA reader: every line of the input is classified, read as the GPS
// receiver's sentence and read as another station's position. A position
// read is within the world; a line classified as no sentence reads nothing.
#include "devices/gps/nmea_reading.hpp"
#include "devices/gps/station_nmea.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {
namespace {

void CheckPoint(std::int32_t x, std::int32_t y) {
  KORVANE_FUZZ_CHECK(x >= 0 && x <= kXMax);
  KORVANE_FUZZ_CHECK(y >= 0 && y <= kYMax);
}

}  // namespace

std::vector<Sample> Samples() {
  return {
      {"rmc gga", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\n"
                  "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\n"},
      {"gll vtg", "$GPGLL,4916.45,N,12311.12,W,225444,A,*1D\n$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\n"},
      {"no checksum", "$GPRMC,000001,A,0000.000,S,18000.000,W,0,0,010100,,\n$HCHDM,238.5,M\n"},
      {"pmglb and time", "$PMGLB,1,2,3\n$GPZDA,201530.00,04,07,2002,00,00*60\nASTRAL\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() {
  return {{"nmea/garmin48.log", 2048, 4}, {"nmea/ublox-zed-f9p-nmea.log", 2048, 4},
          {"nmea/sirfstarv-nmea.log", 2048, 4}, {"nmea/mtk-3301.log", 2048, 4}};
}

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  fuzz::ForEachLine(fuzz::AsBytes(data, size), [](std::string_view line) {
    const NmeaLineKind kind = ClassifyNmeaLine(line);
    const std::optional<NmeaReading> reading = ReadNmeaLine(line);
    if (kind != NmeaLineKind::Sentence) KORVANE_FUZZ_CHECK(!reading.has_value());
    if (reading && reading->position) fuzz::CheckPoint(reading->position->x, reading->position->y);
    DecodedReport report;
    (void)ReadNmeaForStation(line, report, PositionTimeBase{3'000'000'000U, -5});
    if (report.positionFlag) fuzz::CheckPoint(report.longitude, report.latitude);
  });
  return 0;
}
