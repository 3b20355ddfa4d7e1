// The TNC command files: the initialisation and exit files of the HF and VHF
// TNC, found in the program folder at start-up and after the TNC Selection
// dialog, and the command lines read from one of them when it is sent.
//
// A command file is text; lines end at a carriage return, a line feed or
// both. A line beginning with "!" or "*" is a comment and is never sent;
// every other non-empty line is one TNC command, sent as it stands (no "^"
// translation) followed by a carriage return.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/port_code.hpp"
#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

// The longest command line sent from a file. A longer line is no command a
// TNC accepts (their command buffers are shorter), so it is left out rather
// than sent cut, which could leave a half-set parameter.
inline constexpr std::size_t kMaxTncFileLineLength = 254;

enum class TncFileKind : int { VhfInit = 0, VhfExit = 1, HfInit = 2, HfExit = 3 };
inline constexpr int kTncFileKinds = 4;

struct LocatedTncFile {
  bool found = false;
  FileSpec file;
  bool operator==(const LocatedTncFile&) const = default;
};

struct TncFiles {
  std::array<LocatedTncFile, kTncFileKinds> files{};
  const LocatedTncFile& operator[](TncFileKind kind) const { return files[static_cast<std::size_t>(kind)]; }
  LocatedTncFile& operator[](TncFileKind kind) { return files[static_cast<std::size_t>(kind)]; }
  bool operator==(const TncFiles&) const = default;
};

// The names tried for a file, in order; the first that can be opened wins.
std::vector<std::string_view> TncFileNames(TncFileKind kind);

// The initialisation or exit file of a TNC port (HF or VHF TNC role).
TncFileKind InitFileOf(PortRole port);
TncFileKind ExitFileOf(PortRole port);

// Locate TNC files: clears the four found flags and tries the names of each
// file in the program folder (names are matched case-insensitively).
TncFiles LocateTncFiles(const ProgramFolder& folder);

// Calls `take` with every line of a command file's text, empty ones too:
// lines end at a carriage return or a line feed, the last needs no end.
void ForEachTncFileLine(std::string_view text, const std::function<void(std::string_view line)>& take);

// The commands of a command file's text: comments and empty lines left out,
// lines longer than kMaxTncFileLineLength left out.
std::vector<std::string> TncFileCommands(std::string_view text);

// Reads the commands of a located file.
[[nodiscard]] FileError ReadTncFileCommands(const FileSpec& file, std::vector<std::string>& commands);

}  // namespace korvane
