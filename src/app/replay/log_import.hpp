// Importing a whole log at once: File/Open of ".LOG", ".TXT" and ".HST"
// files, and the "Startup.log" replay at start-up.
//
// Log lines are recognised by fixed columns and rewritten into monitored
// lines. Every column is checked against the line's length: a line too
// short for its layout is passed over, never read past its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/replay/replay_targets.hpp"
#include "app/sound/sound_player.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

inline constexpr int kOpenCommand = 1002;
inline constexpr char kImportPortCode = '0';
inline constexpr std::size_t kImportCallSignLength = 9;
inline constexpr std::string_view kStartupLogName = "Startup.log";

// What one log line becomes.
enum class ImportLineKind {
  Lines,    // `lines` go on (one rewritten line, or a position and a status)
  Ignored,  // a recognised line that carries nothing to feed
};

struct ImportedLine {
  ImportLineKind kind = ImportLineKind::Ignored;
  std::vector<std::string> lines;
  bool operator==(const ImportedLine&) const = default;
};

// The numbering of the stations a time-stamped position list creates
// (Q0001, Q0002, ...), one counter per import.
struct LogImportState {
  int positionListCount = 0;
};

// Rewrites one log line by its layout:
// 1. time-stamped position list ("/" at 2 and 5, ":" at 11 and 14): a
//    position report and a status report of a numbered station Q%04d;
// 2. packet log line ("@" at 17, then "z" or "/" at 24 with "/" at 33, or
//    "\" at 24): "CALL>APRS:" and the text from column 17;
// 3. record log line (a letter at 0, "," at 1): records "a" and "p" give
//    "CALL>APRS:" and the text from column 19 (a leading "*", "!", "+" or
//    "@" made "@"); other records are ignored;
// 4. anything else unchanged. An empty line is ignored.
ImportedLine RewriteLogLine(std::string_view line, LogImportState& state);

// Rewrites one line of a ".HST" history file: "CALL>APRS:" and the
// information field from column 17 when column 16 is a space, else from
// column 10. A line that ends before its information field is ignored.
ImportedLine RewriteHistoryLine(std::string_view line);

struct ImportSummary {
  int linesRead = 0;
  int monitoredLines = 0;  // to the line intake
  int nmeaSentences = 0;
  int directionFindingLines = 0;
  int ignored = 0;
  bool operator==(const ImportSummary&) const = default;
};

// Log import: the own position starts the GPS position; every rewritten
// line is dispatched by its first character: "$" NMEA, "%" direction
// finding, anything else the line intake with port code "0".
ImportSummary ImportLog(std::string_view data, ReplayTargets& targets);

// History import: every rewritten line to the line intake with port code "0".
ImportSummary ImportHistory(std::string_view data, MonitoredLineSink& intake);

// File/Open: the action for a file, chosen by its extension in upper case;
// where no extension decides, by the kind of file the open dialog reports.
enum class OpenFileKind { Unknown, Text, Binary };
enum class OpenAction { LoadWindowConfiguration, HistoryImport, LogImport, OpenMapFile, Nothing };
OpenAction OpenActionFor(std::string_view fileName, OpenFileKind kind);

// Runs the imports of File/Open (followed by a beep) and returns the action,
// so that the caller loads a window configuration or opens a map file
// itself. An unreadable file imports nothing and gives no beep.
OpenAction OpenFileForImport(const std::string& hostPath, OpenFileKind kind,
                             ReplayTargets& targets, Beeper& beeper);

// The start-up step: imports "Startup.log" of the program folder when it
// exists. Returns whether it was found.
bool ReplayStartupLog(const ProgramFolder& folder, ReplayTargets& targets);

}  // namespace korvane
