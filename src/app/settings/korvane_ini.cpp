#include "app/settings/korvane_ini.hpp"

#include <cstdlib>

#include "platform/text_file.hpp"

namespace korvane {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// A value or key ends at its first line end: the file holds one per line.
std::string_view OneLine(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  return Trim(end == std::string_view::npos ? text : text.substr(0, end));
}

}  // namespace

KorvaneIni KorvaneIni::Parse(std::string_view text, std::vector<IniProblem>* problems) {
  KorvaneIni ini;
  std::string section;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // Every carriage return before the line feed is part of the line end
    // ("\r\r\n" from a file that went through two CR-adding copies), so that
    // the document written reads back the same.
    while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    Line line;
    line.text = std::string(raw);
    const std::string_view trimmed = Trim(raw);
    if (trimmed.empty()) {
      line.kind = LineKind::Blank;
    } else if (trimmed.front() == ';' || trimmed.front() == '#') {
      line.kind = LineKind::Comment;
    } else if (trimmed.front() == '[') {
      const std::string_view name = trimmed.size() >= 2 && trimmed.back() == ']'
                                        ? Trim(trimmed.substr(1, trimmed.size() - 2))
                                        : std::string_view();
      if (!name.empty() && name.find_first_of("[]") == std::string_view::npos) {
        line.kind = LineKind::Section;
        line.name = std::string(name);
        section = line.name;
      } else {
        line.kind = LineKind::Malformed;
      }
    } else if (const std::size_t equals = trimmed.find('=');
               equals != std::string_view::npos && !Trim(trimmed.substr(0, equals)).empty()) {
      line.kind = LineKind::Entry;
      line.name = std::string(Trim(trimmed.substr(0, equals)));
      line.value = std::string(Trim(trimmed.substr(equals + 1)));
      line.section = section;
    } else {
      line.kind = LineKind::Malformed;
    }
    if (line.kind == LineKind::Malformed && problems != nullptr)
      problems->push_back({number, line.text});
    ini.lines_.push_back(std::move(line));
  }
  return ini;
}

std::string KorvaneIni::Text() const {
  std::string text;
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Entry && line.changed) {
      text += line.name + " = " + line.value;
    } else {
      text += line.text;
    }
    text += '\n';
  }
  return text;
}

std::optional<std::string> KorvaneIni::Value(std::string_view section, std::string_view key) const {
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Entry && SameName(line.section, section) &&
        SameName(line.name, key)) {
      return line.value;
    }
  }
  return std::nullopt;
}

void KorvaneIni::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view cleanKey = OneLine(key);
  const std::string_view cleanValue = OneLine(value);
  for (Line& line : lines_) {
    if (line.kind == LineKind::Entry && SameName(line.section, section) &&
        SameName(line.name, cleanKey)) {
      if (line.value != cleanValue) {
        line.value = std::string(cleanValue);
        line.changed = true;
      }
      return;
    }
  }
  Line entry;
  entry.kind = LineKind::Entry;
  entry.name = std::string(cleanKey);
  entry.value = std::string(cleanValue);
  entry.section = std::string(section);
  entry.changed = true;

  // After the last entry of the first section of that name (or its header).
  std::optional<std::size_t> insertAfter;
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == LineKind::Section) {
      if (inSection) break;
      inSection = SameName(line.name, section);
      if (inSection) insertAfter = i;
    } else if (inSection && line.kind == LineKind::Entry) {
      insertAfter = i;
    }
  }
  if (insertAfter) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAfter + 1), std::move(entry));
    return;
  }
  if (!lines_.empty() && lines_.back().kind != LineKind::Blank) lines_.push_back(Line{});
  Line header;
  header.kind = LineKind::Section;
  header.name = std::string(section);
  header.text = "[" + header.name + "]";
  lines_.push_back(std::move(header));
  lines_.push_back(std::move(entry));
}

std::string_view DevicePathKey(PortRole role) {
  switch (role) {
    case PortRole::HfTnc:
      return "HF";
    case PortRole::VhfTnc:
      return "VHF";
    case PortRole::Gps:
      return "GPS";
    case PortRole::WeatherStation:
      return "WX";
    case PortRole::DirectionFinder:
      return "RDF";
    case PortRole::None:
      break;
  }
  return {};
}

std::string DevicePathOf(const KorvaneIni& ini, PortRole role) {
  const std::string_view key = DevicePathKey(role);
  if (key.empty()) return {};
  return ini.Value(kSerialPortsSection, key).value_or(std::string());
}

void SetDevicePath(KorvaneIni& ini, PortRole role, std::string_view path) {
  const std::string_view key = DevicePathKey(role);
  if (!key.empty()) ini.SetValue(kSerialPortsSection, key, path);
}

FileError ReadKorvaneIni(const std::string& hostPath, KorvaneIni& ini,
                         std::vector<IniProblem>& problems) {
  ini = KorvaneIni{};
  std::string bytes;
  const FileError error = ReadWholeFile(hostPath, bytes);
  if (error != file_error::kNone) return error;
  ini = KorvaneIni::Parse(bytes, &problems);
  return file_error::kNone;
}

FileError WriteKorvaneIni(const std::string& hostPath, const KorvaneIni& ini) {
  return WriteWholeFile(hostPath, ini.Text());
}

KorvaneIniFile KorvaneIniFile::Loaded(const ProgramFolder& folder, ErrorLogSink* errors) {
  KorvaneIniFile file(folder, errors);
  // A missing file is the usual case before the first save, and any other
  // read error is already in the error log; the program goes on with an
  // empty document either way.
  (void)file.Load();
  return file;
}

GpsdSettings GpsdSettingsOf(const KorvaneIni& ini) {
  GpsdSettings settings;
  if (const auto host = ini.Value(kGpsdSection, "Host"); host && !host->empty()) settings.host = *host;
  if (const auto port = ini.Value(kGpsdSection, "Port")) {
    char* end = nullptr;
    const long value = std::strtol(port->c_str(), &end, 10);
    if (end != port->c_str() && *end == '\0' && value >= 1 && value <= 65535) {
      settings.port = static_cast<std::uint16_t>(value);
    }
  }
  return settings;
}

std::string KorvaneIniFile::hostPath() const {
  return folder_.HostPath(kKorvaneIniName);
}

FileError KorvaneIniFile::Load() {
  std::vector<IniProblem> problems;
  const FileError error = ReadKorvaneIni(hostPath(), ini_, problems);
  loadError_ = error == file_error::kNotFound ? file_error::kNone : error;
  if (error != file_error::kNone && error != file_error::kNotFound && errors_ != nullptr) {
    errors_->AddErrorEntry(ErrorSeverity::Error, "Korvane.ini could not be read",
                           "KorvaneIniFile::Load", FileErrorText(error));
  }
  for (const IniProblem& problem : problems) {
    if (!reported_.insert({problem.lineNumber, problem.text}).second || errors_ == nullptr)
      continue;
    errors_->AddErrorEntry(
        ErrorSeverity::Error,
        "Korvane.ini line " + std::to_string(problem.lineNumber) + " is not understood",
        "KorvaneIniFile::Load", problem.text);
  }
  return error;
}

FileError KorvaneIniFile::Save() const {
  if (loadError_ != file_error::kNone) return loadError_;
  return WriteKorvaneIni(hostPath(), ini_);
}

}  // namespace korvane
