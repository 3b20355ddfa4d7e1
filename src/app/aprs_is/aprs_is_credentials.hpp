// The APRS-IS passcode, a credential: kept in its own file in the program
// folder, "Korvane.credentials", which only the user may read (mode 0600),
//   [APRSIS]
//   Passcode = 12345
// and nowhere else: not in Korvane.ini, the logs or the packet history.
// A file that others could read is made private when it is read.
#pragma once

#include <optional>
#include <string>

#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

inline constexpr std::string_view kCredentialsFileName = "Korvane.credentials";

// The passcode stored in the folder's credentials file; nullopt when there
// is no file or no valid passcode in it.
std::optional<int> LoadAprsIsPasscode(const ProgramFolder& folder);

// Stores the passcode (written to a new file of mode 0600 that is renamed
// over the old one); nullopt removes the file.
[[nodiscard]] FileError StoreAprsIsPasscode(const ProgramFolder& folder, std::optional<int> passcode);

}  // namespace korvane
