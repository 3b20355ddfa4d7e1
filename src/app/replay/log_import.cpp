#include "app/replay/log_import.hpp"

#include <cstdio>

#include "app/replay/simulation.hpp"
#include "platform/four_char_code.hpp"
#include "platform/text_file.hpp"

namespace korvane {

namespace {

// The character at column `i`, or NUL past the end, so that a column test
// on a short line simply fails.
char At(std::string_view line, std::size_t i) { return i < line.size() ? line[i] : '\0'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The text from column `from` up to a space or the end, at most 9 characters.
std::string CallSignFrom(std::string_view line, std::size_t from) {
  std::string call;
  for (std::size_t i = from; i < line.size() && line[i] != ' ' && call.size() < kImportCallSignLength;
       ++i) {
    call += line[i];
  }
  return call;
}

std::string AprsLine(std::string_view call, std::string_view information) {
  std::string line(call);
  line += ">APRS:";
  line += information;
  return line;
}

ImportedLine Feed(std::vector<std::string> lines) {
  return ImportedLine{ImportLineKind::Lines, std::move(lines)};
}

ImportedLine Ignore() { return ImportedLine{ImportLineKind::Ignored, {}}; }

// Layout 1, e.g. "04/02/99 12:34:56  39 02N 077 01W Mobile", read at fixed
// columns (from 0):
// latitude degrees 19-20, minutes 22-23, hemisphere 24; longitude degrees
// 26-28 (a space at 26 read as "0"), minutes 30-31, hemisphere 32; status
// text from 33.
constexpr std::size_t kPositionListFields = 33;

ImportedLine RewritePositionList(std::string_view line, LogImportState& state) {
  if (line.size() < kPositionListFields) return Ignore();
  const int number = ++state.positionListCount;
  const char longitudeHundreds = line[26] == ' ' ? '0' : line[26];
  char position[80];
  std::snprintf(position, sizeof position, "Q%04d>APRS:!%c%c%c%c.00%c\\%c%c%c%c%c.00%cQ", number,
                line[19], line[20], line[22], line[23], line[24], longitudeHundreds, line[27],
                line[28], line[30], line[31], line[32]);
  char head[24];
  std::snprintf(head, sizeof head, "Q%04d>APRS:>", number);
  std::string status(head);
  status += line.substr(kPositionListFields);
  return Feed({position, std::move(status)});
}

constexpr std::size_t kRecordInformationColumn = 19;

ImportedLine RewriteRecord(std::string_view line) {
  const char record = line[0];
  if (record != 'a' && record != 'p') return Ignore();
  if (line.size() <= kRecordInformationColumn) return Ignore();
  std::string information(line.substr(kRecordInformationColumn));
  const char first = information.front();
  if (first == '*' || first == '!' || first == '+' || first == '@') information.front() = '@';
  return Feed({AprsLine(CallSignFrom(line, 2), information)});
}

}  // namespace

ImportedLine RewriteLogLine(std::string_view line, LogImportState& state) {
  if (line.empty()) return Ignore();
  if (At(line, 2) == '/' && At(line, 5) == '/' && At(line, 11) == ':' && At(line, 14) == ':') {
    return RewritePositionList(line, state);
  }
  const char c24 = At(line, 24);
  if (At(line, 17) == '@' && (((c24 == 'z' || c24 == '/') && At(line, 33) == '/') || c24 == '\\')) {
    return Feed({AprsLine(CallSignFrom(line, 0), line.substr(17))});
  }
  if (IsLetter(At(line, 0)) && At(line, 1) == ',') return RewriteRecord(line);
  return Feed({std::string(line)});
}

ImportedLine RewriteHistoryLine(std::string_view line) {
  const std::size_t from = At(line, 16) == ' ' ? 17 : 10;
  if (line.size() <= from) return Ignore();
  return Feed({AprsLine(CallSignFrom(line, 0), line.substr(from))});
}

ImportSummary ImportLog(std::string_view data, ReplayTargets& targets) {
  ImportSummary summary;
  targets.StartGpsFromOwnPosition();
  LogImportState state;
  LineReader reader(data);
  std::string line;
  while (reader.Next(line, kReplayLineLength)) {
    ++summary.linesRead;
    const ImportedLine imported = RewriteLogLine(line, state);
    if (imported.kind == ImportLineKind::Ignored) {
      ++summary.ignored;
      continue;
    }
    for (const std::string& out : imported.lines) {
      if (out.empty()) continue;
      switch (out.front()) {
        case '$':
          targets.TakeNmeaSentence(out);
          ++summary.nmeaSentences;
          break;
        case '%':
          targets.TakeDirectionFindingLine(out);
          ++summary.directionFindingLines;
          break;
        default:
          targets.TakeMonitoredLine(out, kImportPortCode);
          ++summary.monitoredLines;
          break;
      }
    }
  }
  return summary;
}

ImportSummary ImportHistory(std::string_view data, MonitoredLineSink& intake) {
  ImportSummary summary;
  LineReader reader(data);
  std::string line;
  while (reader.Next(line, kReplayLineLength)) {
    ++summary.linesRead;
    const ImportedLine imported = RewriteHistoryLine(line);
    if (imported.kind == ImportLineKind::Ignored) {
      ++summary.ignored;
      continue;
    }
    for (const std::string& out : imported.lines) {
      intake.TakeMonitoredLine(out, kImportPortCode);
      ++summary.monitoredLines;
    }
  }
  return summary;
}

OpenAction OpenActionFor(std::string_view fileName, OpenFileKind kind) {
  const FourCharCode extension = ExtensionCode(fileName);
  if (extension == FourCC(".CFG")) return OpenAction::LoadWindowConfiguration;
  if (extension == FourCC(".HST")) return OpenAction::HistoryImport;
  if (extension == FourCC(".LOG") || extension == FourCC(".TXT")) return OpenAction::LogImport;
  if (extension == FourCC(".MAP")) return OpenAction::OpenMapFile;
  switch (kind) {
    case OpenFileKind::Text: return OpenAction::LogImport;
    case OpenFileKind::Binary: return OpenAction::OpenMapFile;
    case OpenFileKind::Unknown: return OpenAction::Nothing;
  }
  return OpenAction::Nothing;
}

OpenAction OpenFileForImport(const std::string& hostPath, OpenFileKind kind,
                             ReplayTargets& targets, Beeper& beeper) {
  const OpenAction action = OpenActionFor(hostPath, kind);
  if (action != OpenAction::HistoryImport && action != OpenAction::LogImport) return action;
  std::string data;
  if (ReadWholeFile(hostPath, data) != file_error::kNone) return action;
  if (action == OpenAction::HistoryImport) {
    ImportHistory(data, targets);
  } else {
    ImportLog(data, targets);
  }
  beeper.Beep();
  return action;
}

bool ReplayStartupLog(const ProgramFolder& folder, ReplayTargets& targets) {
  std::string data;
  if (ReadWholeFile(folder.HostPath(kStartupLogName), data) != file_error::kNone) return false;
  ImportLog(data, targets);
  return true;
}

}  // namespace korvane
