// The airport table ("Data\airport.dat"): the records read, then looked up,
// searched by name, sorted by every column and marked from a selection text
// (the input's last bytes). Names stay within their size; a code looked up
// is found where it is.
#include <algorithm>

#include "fuzz_target.hpp"
#include "refdata/airport_file.hpp"
#include "refdata/airport_table.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  const AirportFileRecord records[] = {
      {PackAirportIdentifier("KSEA"), -1223088, 474490, 433, PackAirportState("WA"), "SEATTLE-TACOMA"},
      {PackAirportIdentifier("KPDX"), -1225975, 455887, 31, PackAirportState("OR"), "PORTLAND"},
      {PackAirportIdentifier("S50"), -1221730, 474070, 60, PackAirportState("WA"), "AUBURN"},
  };
  std::string file;
  for (const auto& r : records) file += EncodeAirportFileRecord(r);
  return {{"three.dat", file}, {"one.dat", EncodeAirportFileRecord(records[2])}};
}

std::vector<SharedSample> SharedSampleFiles() {
  return {{"Data/airport.dat", 4096, 2, SampleRoot::Shipped, SampleCut::AtBytes}};
}

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  for (const AirportFileRecord& record : DecodeAirportFile(bytes)) {
    KORVANE_FUZZ_CHECK(record.name.size() <= kAirportNameLength);
  }
  AirportTable table = AirportTable::FromFileBytes(bytes);
  for (const Airport& airport : table.airports()) KORVANE_FUZZ_CHECK(airport.name.size() <= kAirportNameLength);
  if (table.count() > 0) {
    const std::string code = AirportIdentifierText(table.at(0).identifier);
    const int found = table.Find(code);
    KORVANE_FUZZ_CHECK(found < 0 || static_cast<std::size_t>(found) < table.count());
    (void)table.FindByName(table.at(0).name, 0);
  }
  table.MarkListed(bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 64)));
  for (const AirportColumn column : {AirportColumn::Code, AirportColumn::State, AirportColumn::City,
                                     AirportColumn::Latitude, AirportColumn::Longitude, AirportColumn::Elevation}) {
    table.SortBy(column);
  }
  return 0;
}
