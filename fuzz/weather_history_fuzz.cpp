// "WXHist.bin": the weather chart history read, saved and read again gives
// the same history and bytes.
#include "app/logging/weather_history_file.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  WeatherChartHistory history;
  for (std::size_t s = 0; s < history.slots.size(); ++s) {
    for (std::size_t w = 0; w < history.slots[s].size(); ++w) {
      // The sum is unsigned, so it wraps below zero for the first values and the cast brings the
      // negative number back: slot 0, value 0 gives -40, and slot 2, value 1 gives 14 + 3 - 40 =
      // -23.
      history.slots[s][w] = static_cast<std::int16_t>(s * 7 + w * 3 - 40);
    }
  }
  return {{"filled", EncodeWeatherChartHistory(history)}, {"empty", EncodeWeatherChartHistory({})}};
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const WeatherChartHistory history = DecodeWeatherChartHistory(fuzz::AsBytes(data, size));
  const std::string saved = EncodeWeatherChartHistory(history);
  // This compares the values and the next check the bytes; neither compares with the input, which
  // may have any length.
  KORVANE_FUZZ_CHECK(DecodeWeatherChartHistory(saved) == history);
  KORVANE_FUZZ_CHECK(EncodeWeatherChartHistory(DecodeWeatherChartHistory(saved)) == saved);
  return 0;
}
