#include "core/alerts/county_list.hpp"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

constexpr std::size_t kSkyWarnLineLength = 32;
constexpr std::size_t kSkyWarnMinimumLength = 4;

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  return std::equal(tail.begin(), tail.end(), suffix.begin(),
                    [](char a, char b) { return UpperCase(a) == UpperCase(b); });
}

}  // namespace

std::optional<std::string> CountyNameFromFileName(std::string_view fileName) {
  static constexpr std::array<std::string_view, 3> kOutlineEndings = {".RGN", ".CLN", ".MAP"};
  const bool outline = std::any_of(kOutlineEndings.begin(), kOutlineEndings.end(),
                                   [&](std::string_view ending) { return EndsWithNoCase(fileName, ending); });
  if (!outline) return std::nullopt;
  std::string name(fileName);
  if (name.size() > 2 && name[2] != '_') name.insert(2, 1, '_');
  if (const std::size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

CountyRecord MakeCountyRecord(std::string_view fileName, std::string outlinePath) {
  CountyRecord county;
  county.fileName = std::string(fileName);
  county.outlinePath = std::move(outlinePath);
  county.name = CountyNameFromFileName(fileName).value_or(std::string(fileName));
  std::string key(county.name.view().substr(0, std::min(county.name.size(), kCountyKeyLength)));
  std::transform(key.begin(), key.end(), key.begin(), UpperCase);
  county.key = key;
  return county;
}

void LoadCountiesFromNames(CountyList& list, const std::vector<std::string>& fileNames,
                           const std::string& folderHostPath) {
  list.counties.clear();
  list.loaded = true;
  const std::size_t looked = std::min(fileNames.size(), kMaxCountyFiles);
  for (std::size_t i = 0; i < looked; ++i) {
    const std::string& fileName = fileNames[i];
    if (!CountyNameFromFileName(fileName)) continue;
    list.counties.push_back(MakeCountyRecord(fileName, folderHostPath + "/" + fileName));
  }
}

int FindCounty(const CountyList& list, std::string_view key) {
  for (std::size_t i = 0; i < list.counties.size(); ++i) {
    if (list.counties[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

bool WeatherMessagingSwitchFromSkyWarn(std::string_view firstLine, std::string_view ownCallsign) {
  const std::string_view line = firstLine.substr(0, std::min(firstLine.size(), kSkyWarnLineLength));
  return line.size() >= kSkyWarnMinimumLength && ownCallsign.starts_with(line);
}

std::string_view AlertTypeText(int alertType) {
  switch (alertType) {
    case alert_type::kNone: return "---";
    case alert_type::kAdvisory: return "Advisory";
    case alert_type::kWatch: return "Watch";
    case alert_type::kWarning: return "Warning";
    case alert_type::kTest: return "Testing";
    case alert_type::kDrill: return "Drill";
    default: return "Error";
  }
}

}  // namespace korvane
