// "WinLoc.prf": the window locations read, saved and read again give the
// same bytes; a rectangle stored afterwards reads back as stored.
#include <span>

#include "app/settings/window_locations.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {
namespace {

// Returns a view and not a copy, so the string must outlive every use of the span.
std::span<const std::uint8_t> Span(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

std::vector<Sample> Samples() {
  WindowLocations locations;
  (void)locations.StoreRectangle(FourCC("MAP "), 0, WindowRectangle{40, 10, 400, 600});
  (void)locations.StoreRectangle(FourCC("LIST"), FourCC("STAT"), WindowRectangle{60, 620, 500, 1000});
  // The state goes under the same two codes as the second rectangle, so the sample has a window
  // with both kinds of data.
  const std::uint8_t state[] = {1, 2, 3, 4, 5};
  (void)locations.StoreState(FourCC("LIST"), FourCC("STAT"), state);
  return {{"winloc.prf", locations.SaveBytes()}, {"empty.prf", WindowLocations{}.SaveBytes()}};
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  WindowLocations locations;
  locations.Load(std::span<const std::uint8_t>(data, size));
  const std::string saved = locations.SaveBytes();
  // The limit holds for what is saved, however long the loaded input was.
  KORVANE_FUZZ_CHECK(saved.size() <= kWindowLocationFileMaxSize);
  WindowLocations again;
  again.Load(fuzz::Span(saved));
  // The saved bytes are compared and not the input, which Load may not take as it stands.
  KORVANE_FUZZ_CHECK(again.SaveBytes() == saved);
  const WindowRectangle rectangle{50, 20, 300, 400};
  // Storing may be turned down after an arbitrary load, and then there is nothing to read back.
  // Only a result of Stored promises the same rectangle.
  if (again.StoreRectangle(FourCC("FUZZ"), FourCC("TEST"), rectangle) == LocationStore::Stored) {
    KORVANE_FUZZ_CHECK(again.ReadRectangle(FourCC("FUZZ"), FourCC("TEST")) == rectangle);
  }
  return 0;
}
