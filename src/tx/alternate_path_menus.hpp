// The two alternate-path menus of the Settings menu: each chooses the
// unproto path of one TNC ("-None-", "Default", "Other..." and the entries
// of "AltPath.txt") and carries its own check mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tx/alternate_path_table.hpp"
#include "tx/transmit_context.hpp"

namespace korvane {

inline constexpr std::string_view kAskVhfPathText = "Enter alternate path for VHF TNC";
inline constexpr std::string_view kAskHfPathText = "Enter alternate path for HF TNC";
inline constexpr std::string_view kAlternatePathDefaultText = "KVNDW via ";

// The input dialog of "Other...".
class AlternatePathPrompt {
 public:
  virtual ~AlternatePathPrompt() = default;
  // The typed text, or nothing when the operator cancelled.
  virtual std::optional<std::string> AskText(std::string_view prompt, std::string_view defaultText) = 0;
};

// Runs a command of either menu (20100 to 20102 and the listed VHF ids,
// 20200 to 20202 and the listed HF ids): the unproto change on that menu's
// TNC, then the menu's check mark moves to the chosen item. A cancelled
// "Other..." changes nothing. Returns false for any other id.
bool HandleAlternatePathCommand(TransmitContext& context, AlternatePathTable& table, AlternatePathPrompt& prompt,
                                int commandId);

}  // namespace korvane
