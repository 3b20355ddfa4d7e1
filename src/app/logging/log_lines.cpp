#include "app/logging/log_lines.hpp"

#include <cstdio>

namespace korvane {

namespace {
// The version the station log header names.
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 2;
constexpr int kVersionPatch = 7;
constexpr const char* kReleaseInformation = "NTS msgs";

template <typename... Args>
std::string Format(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<std::size_t>(length));
  return text;
}
}  // namespace

std::string StationLogHeaderLine(const DateTimeRecord& now) {
  return Format("%02d/%02d/%04d\t%02d:%02d:%02d\tPelmark Version\t%d.%d.%d\t%s", now.month, now.day,
                now.year, now.hour, now.minute, now.second, kVersionMajor, kVersionMinor,
                kVersionPatch, kReleaseInformation);
}

std::string MessageLogLine(const DateTimeRecord& now, std::string_view source,
                           std::string_view messageField) {
  std::string line = Format("%02d/%02d/%04d\t%02d:%02d\t", now.month, now.day, now.year, now.hour,
                            now.minute);
  line += source;
  line += '\t';
  line += messageField;
  return line;
}

std::string StatisticsLogLine(const DateTimeRecord& now, std::int32_t vhf, std::int32_t hf,
                              std::int32_t tcpip) {
  return Format("%04d\t%02d\t%02d\t%02d\t%ld\t%ld\t%ld", now.year, now.month, now.day, now.hour,
                static_cast<long>(vhf), static_cast<long>(hf), static_cast<long>(tcpip));
}

}  // namespace korvane
