// The alternate paths of "AltPath.txt": digipeater paths the operator can
// choose for the TNCs from the two alternate-path menus of the Settings menu.
//
// The file holds one path per line; lines end at a carriage return, a line
// feed, or both. Each line becomes one entry with a VHF menu command id
// (20103 upwards) and an HF one (20203 upwards). The VHF ids must stay
// below the HF menu's 20200, so at most 97 entries are kept; further lines
// are ignored. A line is cut to 63 characters (the rest of it is ignored),
// and empty lines are skipped, since an empty menu item chooses nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

namespace alternate_path_id {
inline constexpr int kVhfNone = 20100;     // "-None-": the destination alone
inline constexpr int kVhfDefault = 20101;  // "Default": the unproto path setting
inline constexpr int kVhfOther = 20102;    // "Other...": typed by the operator
inline constexpr int kVhfFirstListed = 20103;
inline constexpr int kHfNone = 20200;
inline constexpr int kHfDefault = 20201;
inline constexpr int kHfOther = 20202;
inline constexpr int kHfFirstListed = 20203;
}  // namespace alternate_path_id

inline constexpr std::string_view kAlternatePathFileName = "AltPath.txt";
inline constexpr std::size_t kMaxAlternatePathEntries =
    alternate_path_id::kHfNone - alternate_path_id::kVhfFirstListed;  // 97
inline constexpr std::size_t kMaxAlternatePathLength = 63;

struct AlternatePathEntry {
  int vhfCommandId = 0;
  int hfCommandId = 0;
  std::string path;
  bool operator==(const AlternatePathEntry&) const = default;
};

struct AlternatePathTable {
  std::vector<AlternatePathEntry> entries;
  // The item of each menu that carries the check mark.
  int vhfChecked = alternate_path_id::kVhfDefault;
  int hfChecked = alternate_path_id::kHfDefault;
  bool operator==(const AlternatePathTable&) const = default;
};

// The table of a file's text.
AlternatePathTable AlternatePathTableFromText(std::string_view text);

// Reads "AltPath.txt" from the program folder. A missing file gives an empty
// table and file_error::kNotFound.
[[nodiscard]] FileError LoadAlternatePaths(const ProgramFolder& folder, AlternatePathTable& table);

}  // namespace korvane
