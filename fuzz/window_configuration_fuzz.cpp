// The window configuration file ("CONF"): the records read, each classified
// as the loader does; records read and written again read back the same.
#include "app/settings/window_configuration.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  WindowConfigRecord map;
  map.kind = FourCC("MAP ");
  map.mapFileName = "0World.map";
  map.viewLeft = 60'000'000;
  map.viewRight = 70'000'000;
  map.viewTop = 30'000'000;
  map.viewBottom = 34'000'000;
  SetWindowConfigRectangle(map, 40, 10, 400, 600);
  WindowConfigRecord list;
  list.kind = FourCC("LIST");
  list.subKind = FourCC("STAT");
  SetWindowConfigRectangle(list, 60, 620, 500, 1000);
  // The second sample encodes an empty list, so a file without records is among the starting
  // inputs too.
  return {
      {"two windows", EncodeWindowConfiguration({map, list})},
      {"none", EncodeWindowConfiguration({})},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const WindowConfigFile file = DecodeWindowConfiguration(std::span<const std::uint8_t>(data, size));
  // A file that is not loaded must hand over no records at all. The run then ends as passed, since
  // there is nothing to write back.
  if (file.status != WindowConfigStatus::Loaded) {
    KORVANE_FUZZ_CHECK(file.records.empty());
    return 0;
  }
  // The result is dropped: classifying only has to cope with each record read. The records are
  // const here, so this cannot alter what is encoded next.
  for (const WindowConfigRecord& record : file.records) (void)ClassifyWindowConfigRecord(record);
  const std::string bytes = EncodeWindowConfiguration(file.records);
  // The span only borrows from the string, which must live until the decoding returns.
  const WindowConfigFile again = DecodeWindowConfiguration(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  KORVANE_FUZZ_CHECK(again.status == WindowConfigStatus::Loaded);
  // The encoded bytes stand in for comparing the records field by field.
  KORVANE_FUZZ_CHECK(EncodeWindowConfiguration(again.records) == bytes);
  return 0;
}
