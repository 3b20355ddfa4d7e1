// Korvane.ini: the program's own settings file in the program folder, for
// what the settings record has no room for (the device path of each serial
// port role; later the KISS, APRS-IS and gpsd settings).
//
// The file is "[section]" lines and "key = value" lines. Lines beginning
// with ";" or "#" are comments. Sections and keys are matched without
// regard to case. Rewriting the file keeps every line it does not change:
// comments, blank lines, unknown keys and sections, and malformed lines,
// which are reported once with their line number and otherwise ignored.
// The file is written to a temporary file in the same folder and renamed
// over the old one, so a crash never leaves half a file.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/port_code.hpp"
#include "devices/gps/gpsd_source.hpp"
#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"
#include "ui/program_error.hpp"

namespace korvane {

inline constexpr std::string_view kKorvaneIniName = "Korvane.ini";

// A line the reader could not understand: its number (from 1) and text.
struct IniProblem {
  int lineNumber = 0;
  std::string text;
  bool operator==(const IniProblem&) const = default;
};

class KorvaneIni {
 public:
  // Reads a document; malformed lines are listed in `problems` when given.
  static KorvaneIni Parse(std::string_view text, std::vector<IniProblem>* problems = nullptr);
  // The document as it is written: unchanged lines as they were read, each
  // line ended by a line feed.
  std::string Text() const;

  // The value of the first `key` in a section of that name.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Changes the first such key, else adds it at the end of the first such
  // section, else adds the section at the end. A line end in the value ends it.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  bool empty() const { return lines_.empty(); }

 private:
  enum class LineKind { Blank, Comment, Section, Entry, Malformed };
  struct Line {
    LineKind kind = LineKind::Blank;
    std::string text;      // as read (without its line end)
    std::string name;      // the section's name, or the entry's key
    std::string value;     // an entry's value
    std::string section;   // the section an entry belongs to
    bool changed = false;  // an entry written anew as "key = value"
  };
  std::vector<Line> lines_;
};

// The serial ports' device paths: section "SerialPorts", keys "HF", "VHF",
// "GPS", "WX" and "RDF".
inline constexpr std::string_view kSerialPortsSection = "SerialPorts";
// The key of a role's device path; empty for roles without a device.
std::string_view DevicePathKey(PortRole role);
// The role's device path, empty when none is set.
std::string DevicePathOf(const KorvaneIni& ini, PortRole role);
void SetDevicePath(KorvaneIni& ini, PortRole role, std::string_view path);

// gpsd as the GPS port's source (its device path "gpsd"): section "gpsd",
// keys "Host" and "Port"; 127.0.0.1 and 2947 when not set, and the default
// port for one that is not a number from 1 to 65535.
inline constexpr std::string_view kGpsdSection = "gpsd";
GpsdSettings GpsdSettingsOf(const KorvaneIni& ini);

// Reads the file. A missing file gives an empty document and kNotFound.
[[nodiscard]] FileError ReadKorvaneIni(const std::string& hostPath, KorvaneIni& ini,
                                       std::vector<IniProblem>& problems);
// Writes the document to "<hostPath>.new" and renames that over the file.
// On failure the old file is left as it was.
[[nodiscard]] FileError WriteKorvaneIni(const std::string& hostPath, const KorvaneIni& ini);

// Korvane.ini of a program folder with its document, as the running program
// holds it. Problems go to the error log, each malformed line once per run.
class KorvaneIniFile {
 public:
  KorvaneIniFile(const ProgramFolder& folder, ErrorLogSink* errors)
      : folder_(folder), errors_(errors) {}
  // A file loaded at once (start-up); a missing file is an empty document.
  static KorvaneIniFile Loaded(const ProgramFolder& folder, ErrorLogSink* errors);

  // Reads the file again; kNotFound leaves an empty document.
  [[nodiscard]] FileError Load();
  // Writes the document. After a load that failed for another reason than
  // a missing file, the file is not replaced (it may hold what could not be
  // read) and that load's error is returned.
  [[nodiscard]] FileError Save() const;

  KorvaneIni& contents() { return ini_; }
  const KorvaneIni& contents() const { return ini_; }
  std::string hostPath() const;

 private:
  const ProgramFolder& folder_;
  ErrorLogSink* errors_;
  KorvaneIni ini_;
  FileError loadError_ = file_error::kNone;
  std::set<std::pair<int, std::string>> reported_;
};

}  // namespace korvane
