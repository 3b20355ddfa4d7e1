// The TNC Commands menu items of the TNC control: re-initialisation and the
// escapes from KISS and host modes.
#pragma once

#include "tx/transmit_context.hpp"

namespace korvane {

namespace tnc_command_id {
inline constexpr int kHfReinitialise = 3514;   // "HF-Re-Initialize TNC"
inline constexpr int kVhfReinitialise = 3515;  // "VHF-Re-Initialize TNC"
inline constexpr int kHfExitKiss = 3516;       // "HF-Exit KISS Mode"
inline constexpr int kVhfExitKiss = 3517;      // "VHF-Exit KISS Mode"
inline constexpr int kHfExitAeaHost = 3518;    // "HF-Exit AEA Host Mode"
inline constexpr int kVhfExitAeaHost = 3519;   // "VHF-Exit AEA Host Mode"
inline constexpr int kHfExitKantronicsHost = 3520;   // "HF-Exit Kantronics Host Mode"
inline constexpr int kVhfExitKantronicsHost = 3521;  // "VHF-Exit Kantronics Host Mode"
}  // namespace tnc_command_id

// Runs one of the ids above; false for any other id.
bool HandleTncCommand(TransmitContext& context, int commandId);

}  // namespace korvane
