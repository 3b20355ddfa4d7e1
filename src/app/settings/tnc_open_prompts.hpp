// The prompts that protect the settings when a TNC port is opened: a missing
// own position is pointed out (the port still opens); an unusable call sign
// is asked for, and without a usable one the port stays closed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/settings/settings_record.hpp"

namespace korvane {

class SettingsPrompts {
 public:
  virtual ~SettingsPrompts() = default;
  // The alert box.
  virtual void Alert(std::string_view text) = 0;
  // An input dialog with this prompt; nullopt when cancelled.
  virtual std::optional<std::string> AskText(std::string_view prompt) = 0;
};

enum class TncOpen { Allowed, Refused };

struct TncOpenCheck {
  TncOpen open = TncOpen::Allowed;
  bool callSignChanged = false;  // a new call sign was stored (the caller saves the preferences)
};

TncOpenCheck CheckSettingsBeforeTncOpen(SettingsRecord& settings, SettingsPrompts& prompts);

}  // namespace korvane
