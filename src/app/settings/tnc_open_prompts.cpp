#include "app/settings/tnc_open_prompts.hpp"

#include <cctype>

#include "app/settings/own_position.hpp"
#include "app/settings/settings_checks.hpp"

namespace korvane {

TncOpenCheck CheckSettingsBeforeTncOpen(SettingsRecord& settings, SettingsPrompts& prompts) {
  TncOpenCheck result;
  if (!OwnPositionIsSet(settings)) prompts.Alert(kSetPositionPrompt);
  if (IsUsableCallSign(settings.callSign)) return result;
  if (std::optional<std::string> answer = prompts.AskText(kEnterCallSignPrompt)) {
    for (char& c : *answer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (answer->size() > kCallSignFieldSize - 1) answer->resize(kCallSignFieldSize - 1);
    if (IsUsableCallSign(*answer)) {
      settings.callSign = *answer;
      result.callSignChanged = true;
      return result;
    }
  }
  prompts.Alert(kInvalidCallSignText);
  result.open = TncOpen::Refused;
  return result;
}

}  // namespace korvane
