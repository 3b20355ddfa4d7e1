// The global label files ("Labels.txt" and the Labels folder): labels,
// vertices and NMEA lines. Every label name is within its size; the files
// joined as the program joins them read as well as one.
#include "app/map_windows/reference_layers.hpp"
#include "fuzz_target.hpp"
#include "maps/global_labels.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  return {
      {"labels.txt", "* own labels\n1.0,1.0\n2.0,2.0\nGlobal spot,5,-5,0\nHill,47.5,-122.5,25\n"},
      {"vectors and nmea", "45.5,-122.6\n45.6,-122.7\n\n$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\n"
                           "Ferry,45.55,-122.65,10,extra\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {{"Labels.txt", 4096, 1, SampleRoot::Shipped}}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view text = fuzz::AsBytes(data, size);
  GlobalLabelLayers layers;
  ParseGlobalLabels(text, GlobalLabelNmeaPosition, layers);
  for (const MapLabel& label : layers.labels) KORVANE_FUZZ_CHECK(label.name.size() <= kLabelNameLength);
  if (layers.vectors) KORVANE_FUZZ_CHECK(!layers.vectors->empty());
  // Two files joined: the second starts a line of its own.
  std::string joined;
  AppendGlobalLabelFile(joined, text.substr(0, text.size() / 2));
  AppendGlobalLabelFile(joined, text.substr(text.size() / 2));
  GlobalLabelLayers two;
  ParseGlobalLabels(joined, GlobalLabelNmeaPosition, two);
  for (const MapLabel& label : two.labels) KORVANE_FUZZ_CHECK(label.name.size() <= kLabelNameLength);
  return 0;
}
