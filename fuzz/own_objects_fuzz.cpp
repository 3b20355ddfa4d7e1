// "OwnObjects.txt": the objects read, written and read again are the same
// objects, and nothing written is skipped on reading.
#include "app/objects/own_objects_file.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  OwnObjectValues hill;
  hill.entry.name = "HILL";
  hill.longitude = 64'800'000 - 122 * 360'000;
  hill.latitude = 32'400'000 - 45 * 360'000;
  hill.symbolCode = 'h';
  OwnObjectValues boat = hill;
  boat.entry.name = "BOAT-1";
  boat.course = 90;
  boat.speed = 12;
  boat.objectTime = 3'000'000'000U;
  return {{"two.txt", OwnObjectsText({hill, boat})}, {"one.txt", OwnObjectsText({hill})}};
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::vector<OwnObjectValues> objects = ParseOwnObjects(fuzz::AsBytes(data, size));
  const std::string text = OwnObjectsText(objects);
  int skipped = 0;
  const std::vector<OwnObjectValues> again = ParseOwnObjects(text, &skipped);
  KORVANE_FUZZ_CHECK(skipped == 0);
  KORVANE_FUZZ_CHECK(again == objects);
  return 0;
}
