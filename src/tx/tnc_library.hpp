// The TNC library: the ".TNC" command files in the "TNCfiles" folder of the
// program folder, one per TNC type, and the copy of one of them (or of the
// built-in generic text) into an initialisation file.
//
// In a library file the text after "!" of the first "!" line is its title;
// the text after "!" of every further "!" line is one line of its
// description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

inline constexpr std::string_view kTncLibraryFolder = "TNCfiles";
inline constexpr std::size_t kMaxTncTitleLength = 127;
inline constexpr std::size_t kMaxTncDescriptionLength = 513;

// The text "Use generic TNC defaults" writes.
inline constexpr std::string_view kGenericTncDefaults =
    "******************************************\r"
    "* Default Korvane / Pelmark TNC settings\r"
    "* Modify as needed\r"
    "Echo off\r"
    "PACLen 128\r"
    "B E 0\r"
    "DIGi on\r"
    "HEA OFF\r"
    "MONITOR ON\r"
    "myalias none\r"
    "mxmit off\r";

struct TncFileHeading {
  std::string title;        // at most 127 characters
  std::string description;  // each line followed by a carriage return, at most 513 characters in all
  bool operator==(const TncFileHeading&) const = default;
};

struct TncLibraryEntry {
  std::string fileName;
  FileSpec file;
  TncFileHeading heading;
  bool operator==(const TncLibraryEntry&) const = default;
};

// The title and description of a library file's text.
TncFileHeading TncFileHeadingOf(std::string_view text);

// Every file of the "TNCfiles" folder whose name ends in ".TNC" (in any
// case), sorted by name. A file that cannot be read is listed without title
// or description; copying it reports the error.
std::vector<TncLibraryEntry> ReadTncLibrary(const ProgramFolder& folder);

// What a copy writes for a source text: every line of printable characters
// (space upwards; bytes of 128 and above and other control bytes dropped),
// ended by carriage return and line feed; empty lines left out. A line is
// copied whole however long it is, and a last line without a line end is
// copied too.
std::string TncFileCopyText(std::string_view source);

// Writes the copy of `source` into `targetName` in the program folder
// (created, or its contents replaced).
[[nodiscard]] FileError CopyTextToTncFile(const ProgramFolder& folder, std::string_view targetName,
                                          std::string_view source);

}  // namespace korvane
