/*
 * Converts the weather chart history to and from its fixed-size file image, with both directions
 * walking slots and words in the same order so that a saved history loads unchanged.
 */
#include "app/logging/weather_history_file.hpp"

#include "app/logging/little_endian.hpp"
#include "platform/text_file.hpp"

namespace korvane {

std::string EncodeWeatherChartHistory(const WeatherChartHistory& history) {
  std::string bytes(kWeatherChartFileBytes, '\0');
  std::size_t offset = 0;
  for (const auto& slot : history.slots) {
    for (std::int16_t word : slot) {
      // The cast keeps the bit pattern of negative words, which the decoder's cast back restores:
      // -2 is stored as 0xFFFE.
      PutLittle16(bytes, offset, static_cast<std::uint16_t>(word));
      offset += 2;
    }
  }
  return bytes;
}

WeatherChartHistory DecodeWeatherChartHistory(std::string_view bytes) {
  WeatherChartHistory history;
  std::size_t offset = 0;
  for (auto& slot : history.slots) {
    for (std::int16_t& word : slot) {
      word = static_cast<std::int16_t>(GetLittle16(bytes, offset));
      offset += 2;
    }
  }
  return history;
}

FileError LoadWeatherChartFile(const ProgramFolder& folder, WeatherChartHistory& history) {
  std::string bytes;
  const FileError error = ReadWholeFile(folder.HostPath(kWeatherChartFileName), bytes);
  // The caller's history is replaced in either case, so nothing from before the call remains after
  // a failed read.
  history = error == file_error::kNone ? DecodeWeatherChartHistory(bytes) : WeatherChartHistory{};
  return error;
}

FileError SaveWeatherChartFile(const ProgramFolder& folder, const WeatherChartHistory& history) {
  FileSpec fileSpec;
  const FileError fileSpecError = folder.MakeFileSpec(kWeatherChartFileName, fileSpec);
  // Without a file spec there is no path to write to, so the error is returned before any folder
  // is made.
  if (fileSpecError != file_error::kNone) return fileSpecError;
  MakeParentFolder(fileSpec.hostPath);
  return WriteWholeFile(fileSpec.hostPath, EncodeWeatherChartHistory(history));
}

}  // namespace korvane
