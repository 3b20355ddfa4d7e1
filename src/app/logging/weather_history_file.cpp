#include "app/logging/weather_history_file.hpp"

#include "app/logging/little_endian.hpp"
#include "platform/text_file.hpp"

namespace korvane {

std::string EncodeWeatherHistory(const WeatherHistory& history) {
  std::string bytes(kWeatherHistoryBytes, '\0');
  std::size_t offset = 0;
  for (const auto& slot : history.slots) {
    for (std::int16_t word : slot) {
      PutLittle16(bytes, offset, static_cast<std::uint16_t>(word));
      offset += 2;
    }
  }
  return bytes;
}

WeatherHistory DecodeWeatherHistory(std::string_view bytes) {
  WeatherHistory history;
  std::size_t offset = 0;
  for (auto& slot : history.slots) {
    for (std::int16_t& word : slot) {
      word = static_cast<std::int16_t>(GetLittle16(bytes, offset));
      offset += 2;
    }
  }
  return history;
}

FileError LoadWeatherHistory(const ProgramFolder& folder, WeatherHistory& history) {
  std::string bytes;
  const FileError error = ReadWholeFile(folder.HostPath(kWeatherHistoryFileName), bytes);
  history = error == file_error::kNone ? DecodeWeatherHistory(bytes) : WeatherHistory{};
  return error;
}

FileError SaveWeatherHistory(const ProgramFolder& folder, const WeatherHistory& history) {
  FileSpec spec;
  const FileError specError = folder.MakeFileSpec(kWeatherHistoryFileName, spec);
  if (specError != file_error::kNone) return specError;
  MakeParentFolder(spec.hostPath);
  return WriteWholeFile(spec.hostPath, EncodeWeatherHistory(history));
}

}  // namespace korvane
