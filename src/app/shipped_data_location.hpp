// Where the data that Korvane ships (maps, sounds, the demo log, the TNC
// library, the user guide) is found at start-up.
#pragma once

#include <string>

namespace korvane {

// The installed data folder, `installedRelative` taken from the folder of
// the running program (e.g. "../share/korvane" beside "bin"), when it is
// there; else the checkout's data folder that the build names, when that
// is there; else an empty text (the program then starts with an empty
// program folder).
std::string FindShippedData(const std::string& programDirectory, const std::string& installedRelative,
                            const std::string& checkoutData);

}  // namespace korvane
